#pragma once

#include "game/Common/Localization/Language.h"
#include "game/Common/Localization/SystemLanguage.h"
#include "game/Common/Logging/CompositeFormat.h"
#include "game/Common/Utilities/BetterEvent.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Quillon {

class DiContainer;
class IStorageService;
class LocalizationStorage;
struct LocalizationElement;

// Looks texts up by code in the current language and announces changes of language. The player's
// choice is stored under saveKey; on the first run it is taken from the device.
class LocalizationService {
public:
    using Language = Quillon::Language;
    static constexpr const char* saveKey = "qln.language.current";

    LocalizationService();
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // Takes the bound language list and default language (when bound), then runs Initialize.
    void Inject(DiContainer& container);
    void Initialize(IStorageService& storageService, LocalizationStorage& localizationStorage);

    Language ManualLanguage() const;
    void ManualLanguage(Language value);
    Language CurrentLanguage() const;
    // Stores the language, then runs OnLanguageChange.
    void CurrentLanguage(Language value);

    Language SupportedLanguage(Language language) const;
    static Language MapSystemLanguage(SystemLanguage systemLanguage);
    // The device's language (DeviceLanguage), Unknown when it names none the game knows.
    static SystemLanguage DeviceSystemLanguage();
    static std::string GetLanguageText(Language language);

    std::string GetLocalizedText(std::string_view code);
    std::string GetLocalizedText(std::string_view code, std::string_view defaultText);
    std::string GetLocalizedText(std::string_view code, Language language);
    std::string GetLocalizedText(std::string_view code, Language language, std::string_view defaultText);
    // The text used as a composite format ("{0}", "{1}", ...). A text whose placeholders do not
    // fit the arguments comes back as written, with one warning per code.
    std::string GetLocalizedTextFormatted(std::string_view code,
                                          std::span<const CompositeFormat::Argument> arguments);

    // Every code of the table, in table order (the first of equal codes only).
    std::vector<std::string> Tags() const;
    void RecalculateLocalizationDictionary();

    BetterEvent<> OnLanguageChange{10};
    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;

    // Expires with the service, so listeners that may outlive it know not to unsubscribe.
    std::weak_ptr<void> lifetime() const { return _lifetime; }

private:
    IStorageService* _storageService = nullptr;
    LocalizationStorage* _localizationStorage = nullptr;
    std::unordered_map<std::string, const LocalizationElement*> _localizations;
    std::vector<std::string> _tags;
    bool _built = false;
    std::unordered_set<std::string> _reportedFormats;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Quillon
