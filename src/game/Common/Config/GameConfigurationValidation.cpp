/*
 * Finds empty and repeated entries in a game configuration and feeds them to the asset validator.
 * The check itself returns plain messages and can be called directly; the rule registered below
 * adds the file name to each.
 */
#include "game/Common/Config/GameConfigurationValidation.h"

#include "game/Common/Config/GameConfiguration.h"
#include "platform/scene/AssetValidator.h"

#include <typeinfo>

namespace Quillon {

std::vector<std::string> GameConfigurationProblems(const GameConfiguration& configuration) {
    std::vector<std::string> problems;
    const auto& configs = configuration.configs;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const ConfigAsset* entry = configs[i].get();
        const std::string field = "field \"configs[" + std::to_string(i) + "]\"";
        if (entry == nullptr) {
            problems.push_back(field + " is empty");
            continue;
        }
        // Looks at earlier entries alone and stops at the first match. With one kind at 0, 2 and
        // 5, entries 2 and 5 are each reported once, both against 0.
        for (std::size_t j = 0; j < i; ++j) {
            const ConfigAsset* earlier = configs[j].get();
            if (earlier != nullptr && typeid(*earlier) == typeid(*entry)) {
                problems.push_back(field + " (\"" + entry->assetName() +
                                   "\") is of the same kind as configs[" + std::to_string(j) + "] (\"" +
                                   earlier->assetName() + "\"): each kind of tuning is listed once");
                break;
            }
        }
    }
    return problems;
}

namespace {
// The initializer runs the registration during static initialization; the value true is merely
// something to store.
const bool kRegistered = [] {
    AddConfigValidationRule(
        "game configuration entries",
        [](const std::string& file, ConfigAsset& config, AssetDatabase&, std::vector<std::string>& errors) {
            // The rule is handed configs as the base type, so other kinds fail the cast and are
            // passed over.
            if (const auto* configuration = dynamic_cast<const GameConfiguration*>(&config)) {
                for (const std::string& problem : GameConfigurationProblems(*configuration)) {
                    errors.push_back(file + ": " + problem);
                }
            }
        });
    return true;
}();
} // namespace

} // namespace Quillon
