/*
 * Maps a device language code to a SystemLanguage through one fixed table. The code is split into
 * a language and an optional region, both are lowered and checked for form, and only then is the
 * language looked up. The region changes the result for Chinese alone. The same table supplies the
 * list of known codes, so the two cannot drift apart.
 */
#include "game/Common/Localization/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Quillon {

namespace {

// Keys must be lower case, since the lookup compares them with lowered input. Several codes may
// share a language: "no", "nb" and "nn" are all Norwegian, and "iw" and "in" are the older codes
// for Hebrew and Indonesian. Keep the array size equal to the number of entries, because a larger
// size would add entries with an empty code.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kSystemLanguageCodes{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},         {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"iw", SystemLanguage::Hebrew},
    {"in", SystemLanguage::Indonesian},
}};

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool AllAsciiLetters(std::string_view text) {
    // True for an empty text as well, so the caller checks the length separately.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool AllAsciiAlphanumeric(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

std::optional<SystemLanguage> SystemLanguageFromCode(std::string_view code) {
    if (code.empty()) {
        return SystemLanguage::Unknown;
    }
    // Only the first separator splits: "zh-Hant-TW" leaves the region "hant-tw", which is too long
    // and gives nullopt.
    const std::size_t split = code.find_first_of("-_");
    const std::string language = LowerAscii(code.substr(0, split));
    const std::string region =
        split == std::string_view::npos ? std::string() : LowerAscii(code.substr(split + 1));
    // Three letters pass as a valid form, but the table holds two-letter codes only, so "deu"
    // still ends in nullopt at the lookup.
    if (language.size() < 2 || language.size() > 3 || !AllAsciiLetters(language)) {
        return std::nullopt;
    }
    // Testing split rather than the region catches a trailing separator: "de-" has an empty region
    // and is refused, while "de" passes. Digits are allowed, as in "es-419".
    if (split != std::string_view::npos &&
        (region.size() < 2 || region.size() > 4 || !AllAsciiAlphanumeric(region))) {
        return std::nullopt;
    }
    const auto found = std::find_if(kSystemLanguageCodes.begin(), kSystemLanguageCodes.end(),
                                    [&](const auto& entry) { return entry.first == language; });
    if (found == kSystemLanguageCodes.end()) {
        return std::nullopt;
    }
    // "zh" alone, or with a region not named here, stays plain Chinese.
    if (found->second == SystemLanguage::Chinese) {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        if (region == "cn" || region == "sg" || region == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
    }
    return found->second;
}

std::string KnownSystemLanguageCodes() {
    std::string out;
    for (const auto& [code, language] : kSystemLanguageCodes) {
        out += out.empty() ? "" : ", ";
        out += code;
    }
    return out;
}

} // namespace Quillon
