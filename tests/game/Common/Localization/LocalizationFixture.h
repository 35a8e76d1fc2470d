/*
 * Supplies test helpers for localization: a scope that overrides the device language, a builder
 * for table rows, and a fixture joining storage, table and service, started by hand once the test
 * has set them up.
 */
#pragma once

#include "game/Common/Localization/LocalizationService.h"
#include "game/Common/Localization/LocalizationStorage.h"
#include "platform/app/DeviceLanguage.h"
#include "support/InMemoryStorage.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillon::Testing {

// A device set to one language for the test's length.
class DeviceLanguageScope {
public:
    explicit DeviceLanguageScope(std::string code) { DeviceLanguage::SetOverride(std::move(code)); }
    // Clears the override instead of putting back an earlier one, so scopes must not be nested.
    ~DeviceLanguageScope() { DeviceLanguage::SetOverride(std::nullopt); }
    // A copy's destructor would clear the override while the original still needs it.
    DeviceLanguageScope(const DeviceLanguageScope&) = delete;
    DeviceLanguageScope& operator=(const DeviceLanguageScope&) = delete;
};

inline LocalizationElement Element(std::string code, std::string en, std::string de = {},
                                   std::string pl = {}) {
    LocalizationElement element;
    element.code = std::move(code);
    element.textEN_US = std::move(en);
    element.textDE = std::move(de);
    element.textPL = std::move(pl);
    return element;
}

// A service over a small table, English by default with English, Polish and German supported.
struct LocalizationFixture {
    InMemoryStorage storage;
    LocalizationStorage table;
    LocalizationService service;

    explicit LocalizationFixture(std::vector<LocalizationElement> elements,
                                 std::vector<Language> supported = {Language::en_US, Language::PL,
                                                                    Language::DE}) {
        table.localizations = std::move(elements);
        service.defaultLanguage = Language::en_US;
        service.supportedLanguages = std::move(supported);
    }
    // Kept apart from the constructor so that a test can first store a language or change the
    // table.
    void Start() { service.Initialize(storage, table); }
};

} // namespace Quillon::Testing
