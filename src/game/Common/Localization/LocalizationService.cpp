/*
 * Chooses the language and looks up texts for it. Initialize connects the storage and the table,
 * stores a language on the first run and builds an index from code to table element. A lookup then
 * reads the stored language, finds the element and falls back step by step when a text is absent.
 * Setting the current language stores it before listeners are told, so a listener that asks for
 * its text again gets the new one.
 */
#include "game/Common/Localization/LocalizationService.h"

#include "game/Common/Localization/LocalizationStorage.h"
#include "game/Common/Storage/IStorageService.h"
#include "platform/app/DeviceLanguage.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

namespace {
void NoLanguageChange() {}

// Turns a backslash followed by the letter n into a real line break. In a\nb the pair is found at
// 1, the text shrinks from four characters to three, and the search goes on at 2, just past the
// inserted break.
std::string ReplaceEscapedNewlines(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        ++at;
    }
    return text;
}
} // namespace

LocalizationService::LocalizationService() {
    OnLanguageChange.Add(&NoLanguageChange);
}

// The two language settings are optional: without them the default stays en_US and the list stays
// empty, in which case SupportedLanguage answers every question with the default. They are read
// through TryResolve, the storage service and the table through Resolve.
void LocalizationService::Inject(DiContainer& container) {
    if (const auto* language = container.TryResolve<DefaultLanguage>()) {
        defaultLanguage = language->value;
    }
    if (const auto* languages = container.TryResolve<std::vector<Language>>()) {
        supportedLanguages = *languages;
    }
    Initialize(container.Resolve<IStorageService>(), container.Resolve<LocalizationStorage>());
}

void LocalizationService::Initialize(IStorageService& storageService,
                                     LocalizationStorage& localizationStorage) {
    _storageService = &storageService;
    _localizationStorage = &localizationStorage;
    _storageService->SetDontSync(saveKey);
    // Only a missing key triggers the device lookup, so a stored choice survives later starts. A
    // device language without a mapping is stored as None (12).
    if (!_storageService->HasKey(saveKey)) {
        ManualLanguage(MapSystemLanguage(DeviceSystemLanguage()));
    }
    RecalculateLocalizationDictionary();
    // The font must carry every letter the table can show, and the language names.
    for (const LocalizationElement& element : _localizationStorage->localizations) {
        // None is left out here because it has no text in an element, but the loop below includes
        // it because GetLanguageText returns "NONE" for it.
        for (int language = 0; language < static_cast<int>(Language::None); ++language) {
            TextMetrics::RequestGlyphs(element.Localize(static_cast<Language>(language)));
        }
    }
    for (int language = 0; language <= static_cast<int>(Language::None); ++language) {
        TextMetrics::RequestGlyphs(GetLanguageText(static_cast<Language>(language)));
    }
}

// Filters what was stored, so a language dropped from the supported list reads as the default
// without the stored value being changed. With en_US and PL supported and en_US as default, a
// stored 3 (FR) gives en_US.
LocalizationService::Language LocalizationService::ManualLanguage() const {
    if (_storageService == nullptr) {
        return defaultLanguage;
    }
    return SupportedLanguage(
        static_cast<Language>(_storageService->GetInt(saveKey, static_cast<int>(defaultLanguage))));
}

// Stores the value as given, without checking support and without running OnLanguageChange; the
// getter does the filtering.
void LocalizationService::ManualLanguage(Language value) {
    if (_storageService == nullptr) {
        throw std::logic_error("LocalizationService: the language is set before Initialize");
    }
    _storageService->SetInt(saveKey, static_cast<int>(value));
}

LocalizationService::Language LocalizationService::CurrentLanguage() const {
    const Language manual = ManualLanguage();
    // A stored None becomes the default in ManualLanguage unless None is itself supported or the
    // default, so only in those cases does control go on to the device's language.
    if (manual != Language::None) {
        return manual;
    }
    const Language mapped = MapSystemLanguage(DeviceSystemLanguage());
    return SupportedLanguage(mapped == Language::None ? defaultLanguage : mapped);
}

void LocalizationService::CurrentLanguage(Language value) {
    ManualLanguage(value);
    OnLanguageChange.Invoke();
}

// The default is returned without being looked up in the list, so it need not be a member of it.
LocalizationService::Language LocalizationService::SupportedLanguage(Language language) const {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), language) !=
                   supportedLanguages.end()
               ? language
               : defaultLanguage;
}

// Plain Chinese counts as simplified; system languages without a case give None.
LocalizationService::Language LocalizationService::MapSystemLanguage(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
    case SystemLanguage::English:
        return Language::en_US;
    case SystemLanguage::Polish:
        return Language::PL;
    case SystemLanguage::German:
        return Language::DE;
    case SystemLanguage::French:
        return Language::FR;
    case SystemLanguage::Spanish:
        return Language::ES;
    case SystemLanguage::Portuguese:
        return Language::PTBR;
    case SystemLanguage::ChineseTraditional:
        return Language::ZHT;
    case SystemLanguage::Korean:
        return Language::KO;
    case SystemLanguage::Russian:
        return Language::RU;
    case SystemLanguage::Japanese:
        return Language::JA;
    case SystemLanguage::Italian:
        return Language::IT;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return Language::ZHS;
    default:
        return Language::None;
    }
}

SystemLanguage LocalizationService::DeviceSystemLanguage() {
    return SystemLanguageFromCode(DeviceLanguage::Current()).value_or(SystemLanguage::Unknown);
}

std::string LocalizationService::GetLanguageText(Language language) {
    switch (language) {
    case Language::en_US:
        return "ENGLISH";
    case Language::PL:
        return "POLSKI";
    case Language::DE:
        return "DEUTSCH";
    case Language::FR:
        return "FRANÇAIS";
    case Language::ES:
        return "ESPAŃOL";
    case Language::PTBR:
        return "PORTUGUÊS";
    case Language::ZHT:
        return "中國傳統的";
    case Language::KO:
        return "한국어";
    case Language::RU:
        return "Русский";
    case Language::JA:
        return "日本語";
    case Language::IT:
        return "ITALIANO";
    case Language::ZHS:
        return "中文简体";
    case Language::None:
        break;
    }
    return "NONE";
}

// An empty code gives an empty text here, not the "[no code]" marker that the overload with a
// language would return.
std::string LocalizationService::GetLocalizedText(std::string_view code) {
    if (code.empty()) {
        return {};
    }
    return GetLocalizedText(code, CurrentLanguage());
}

std::string LocalizationService::GetLocalizedText(std::string_view code, std::string_view defaultText) {
    if (code.empty()) {
        return {};
    }
    return GetLocalizedText(code, CurrentLanguage(), defaultText);
}

// Makes an unknown code visible on screen: "menu.play" without an entry reads "[no
// code]menu.play".
std::string LocalizationService::GetLocalizedText(std::string_view code, Language language) {
    return GetLocalizedText(code, language, "[no code]" + std::string(code));
}

// The other overloads end here. defaultText is used only when the code has no entry, and it comes
// back as passed, with no newline replacement. An entry that exists but is empty goes through the
// language fallbacks instead.
std::string LocalizationService::GetLocalizedText(std::string_view code, Language language,
                                                  std::string_view defaultText) {
    // Builds the index on the first lookup if nothing has built it yet.
    if (!_built) {
        RecalculateLocalizationDictionary();
    }
    const auto found = _localizations.find(std::string(code));
    if (found == _localizations.end()) {
        return std::string(defaultText);
    }
    // An untranslated text reads in the default language, and as its code when that is missing too.
    std::string text = found->second->Localize(language);
    if (text.empty()) {
        text = found->second->Localize(defaultLanguage);
    }
    if (text.empty()) {
        text = std::string(code);
    }
    return ReplaceEscapedNewlines(std::move(text));
}

std::string
LocalizationService::GetLocalizedTextFormatted(std::string_view code,
                                               std::span<const CompositeFormat::Argument> arguments) {
    if (code.empty()) {
        return {};
    }
    std::string text = GetLocalizedText(code, CurrentLanguage());
    try {
        return CompositeFormat::Apply(text, arguments);
    } catch (const std::invalid_argument& error) {
        // insert reports true only the first time a code is added, so a label that refreshes often
        // does not repeat the warning.
        if (_reportedFormats.insert(std::string(code)).second) {
            Log::Warning("LocalizationService: the text of \"" + std::string(code) +
                         "\" is shown as written: " + error.what());
        }
        return text;
    }
}

std::vector<std::string> LocalizationService::Tags() const {
    return _tags;
}

// The index holds pointers into the table's vector, so this must run again after elements are
// added, removed or moved, before the next lookup. Clearing first makes repeated calls start
// afresh.
void LocalizationService::RecalculateLocalizationDictionary() {
    _localizations.clear();
    _tags.clear();
    // Set even when there is no table, so lookups before Initialize find an empty index without
    // rebuilding each time; Initialize rebuilds it once the table is known.
    _built = true;
    if (_localizationStorage == nullptr) {
        return;
    }
    for (const LocalizationElement& element : _localizationStorage->localizations) {
        // Entries without a code are skipped, and the first of equal codes wins, which keeps the
        // index and _tags in step.
        if (element.code.empty() || _localizations.contains(element.code)) {
            continue;
        }
        _localizations.emplace(element.code, &element);
        _tags.push_back(element.code);
    }
}

} // namespace Quillon
