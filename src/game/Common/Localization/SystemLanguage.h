#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

// The languages a device can be set to, as far as the game tells them apart.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// A device language code ("de", "pt-BR", "zh_TW", "zh-Hant"): the language part case-blind, then an
// optional region or script after "-" or "_". Empty gives Unknown; a code that is not of that form,
// or names a language outside the list, gives nullopt.
std::optional<SystemLanguage> SystemLanguageFromCode(std::string_view code);

// The language parts SystemLanguageFromCode knows, comma separated, for error messages.
std::string KnownSystemLanguageCodes();

} // namespace Quillon
