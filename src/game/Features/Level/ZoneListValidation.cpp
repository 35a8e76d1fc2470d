/*
 * Collects readable problems in a zone list instead of stopping at the first one. The loop check
 * stands apart because ZoneProgression needs it alone, without an asset database. The validation
 * rule registered at the end runs both checks and puts the file name before each message.
 */
#include "game/Features/Level/ZoneListValidation.h"

#include "game/Features/Level/ZoneList.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"

namespace Quillon {

std::optional<std::string> ZoneListLoopProblem(const ZoneList& zoneList) {
    const int zoneCount = static_cast<int>(zoneList.zones.size());
    // Tested first, since without zones no loopAgainFrom could be in range and the second message
    // would mislead.
    if (zoneCount == 0) {
        return "field \"zones\" is empty";
    }
    const int loopAgainFrom = zoneList.loopAgainFrom;
    // With 3 zones, 0 to 2 pass and 3 is refused. A value equal to the count would leave a loop of
    // length 0, which ZoneProgression divides by.
    if (loopAgainFrom < 0 || loopAgainFrom >= zoneCount) {
        return "field \"loopAgainFrom\" is " + std::to_string(loopAgainFrom) +
               "; it must be at least 0 and less than the " + std::to_string(zoneCount) + " zones";
    }
    return std::nullopt;
}

std::vector<std::string> ZoneListProblems(const ZoneList& zoneList, AssetDatabase& assets) {
    std::vector<std::string> problems;
    if (std::optional<std::string> loop = ZoneListLoopProblem(zoneList)) {
        problems.push_back(*loop);
    }
    for (std::size_t i = 0; i < zoneList.zones.size(); ++i) {
        const std::string zone = "zones[" + std::to_string(i) + "].levels";
        const std::vector<LevelConfig>& levels = zoneList.zones[i].levels;
        // The inner loop then has nothing to visit, and the check goes on with the next zone.
        if (levels.empty()) {
            problems.push_back("field \"" + zone + "\" is empty");
        }
        for (std::size_t j = 0; j < levels.size(); ++j) {
            const std::string field = zone + "[" + std::to_string(j) + "].sceneName";
            const std::string& scene = levels[j].sceneName;
            // An empty name is reported without a scene lookup, so a level adds at most one
            // problem.
            if (scene.empty()) {
                problems.push_back("field \"" + field + "\" is empty");
            } else if (!assets.HasScene(scene)) {
                problems.push_back("field \"" + field + "\": no scene \"" + scene + "\" (no file " +
                                   assets.ScenePath(scene) + ")");
            }
        }
    }
    return problems;
}

namespace {
// --validate checks every zone list it finds, not only the one a configuration binds.
const bool zoneListValidationRegistered = [] {
    // Runs during static initialization; the bool exists only to make that happen.
    AddConfigValidationRule("zone list", [](const std::string& file, ConfigAsset& config,
                                            AssetDatabase& assets, std::vector<std::string>& errors) {
        // Configurations of other types fail the cast and add no errors.
        if (const auto* zoneList = dynamic_cast<const ZoneList*>(&config)) {
            for (const std::string& problem : ZoneListProblems(*zoneList, assets)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
