// Lets --validate report translation tables whose entries no lookup could reach or that show
// nothing in the default language, and installers without a table.
#include "game/Common/Localization/LocalizationInstaller.h"
#include "game/Common/Localization/LocalizationStorage.h"
#include "platform/scene/AssetValidator.h"

#include <algorithm>
#include <unordered_map>

namespace Quillon {
namespace {

// Registers one validation rule during static initialization; the rule picks a check by the
// asset's actual type and ignores other assets. The installer check covers what depends on the
// default language, namely its place in the supported list and a text for each coded element,
// while the table check needs only the table and looks for empty or repeated codes. Both append
// messages to the shared error list and carry on after a finding, except that an installer without
// a table has nothing more to examine.
void CheckLocalizationInstaller(const LocalizationInstaller& installer, const std::string& file,
                                std::vector<std::string>& errors) {
    if (!installer.localizationStorage) {
        errors.push_back(
            file + ": field \"localizationStorage\" is not set (start-up would stop at this installer)");
        return;
    }
    const bool defaultSupported =
        std::find(installer.supportedLanguages.begin(), installer.supportedLanguages.end(),
                  installer.defaultLanguage) != installer.supportedLanguages.end();
    if (!defaultSupported) {
        errors.push_back(file + ": the default language is not among \"supportedLanguages\"");
    }
    const LocalizationStorage& table = *installer.localizationStorage;
    for (std::size_t i = 0; i < table.localizations.size(); ++i) {
        const LocalizationElement& element = table.localizations[i];
        if (!element.code.empty() && element.Localize(installer.defaultLanguage).empty()) {
            errors.push_back(file + ": \"" + element.code +
                             "\" has no text in the default language; it would show as its code");
        }
    }
}

void CheckLocalizationTable(const LocalizationStorage& table, const std::string& file,
                            std::vector<std::string>& errors) {
    // Maps each code to the index where it first appeared.
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < table.localizations.size(); ++i) {
        const std::string& code = table.localizations[i].code;
        const std::string where = file + ": field \"localizations[" + std::to_string(i) + "].code\"";
        if (code.empty()) {
            errors.push_back(where + " is empty; no lookup reaches the entry");
            continue;
        }
        // emplace leaves an existing entry alone, so found keeps pointing at the first index. With
        // the same code at 2, 5 and 7, the messages for 5 and 7 both name localizations[2]. This
        // mirrors the service, which also keeps the first of equal codes.
        const auto [found, inserted] = first.emplace(code, i);
        if (!inserted) {
            errors.push_back(where + " \"" + code + "\" is already the code of localizations[" +
                             std::to_string(found->second) + "], which every lookup finds first");
        }
    }
}

// The constant exists for its initializer: running the lambda at start-up adds the rule, and the
// value true is only there to have something to store.
const bool kLocalizationValidationRegistered = [] {
    AddConfigValidationRule(
        "localization tables have reachable entries",
        [](const std::string& file, ConfigAsset& config, AssetDatabase&, std::vector<std::string>& errors) {
            // The casts tell the asset types apart at run time; an asset that is neither an
            // installer nor a table adds no errors.
            if (const auto* installer = dynamic_cast<const LocalizationInstaller*>(&config)) {
                CheckLocalizationInstaller(*installer, file, errors);
            } else if (const auto* table = dynamic_cast<const LocalizationStorage*>(&config)) {
                CheckLocalizationTable(*table, file, errors);
            }
        });
    return true;
}();

} // namespace
} // namespace Quillon
