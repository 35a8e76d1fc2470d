#pragma once

#include "game/Common/Config/ConfigVariant.h"
#include "game/Common/Config/GameConfiguration.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class PrefsStore;

// The default configuration and its A/B variants. The cohort (the variant's name) is read from
// the player-settings store and passed in, so the map itself holds no global state.
class ABTestConfigMap : public ConfigAsset {
public:
    // `defaultConfig` when `forceDefault` is set, otherwise the default merged with the cohort's variant.
    std::shared_ptr<GameConfiguration> GetGameConfig(std::string_view cohort) const;
    // The merge for the cohort, ignoring `forceDefault`.
    std::shared_ptr<GameConfiguration> GetGameConfiguration(std::string_view cohort) const;
    // The first variant named `cohort`; null when the cohort is empty or no name matches.
    const ConfigVariant* CurrentVariant(std::string_view cohort) const;
    // No variant: `defaultConfig` itself. Otherwise a copy named after the variant whose entries of
    // the same exact type as an override are replaced by it; overrides of other types are ignored.
    std::shared_ptr<GameConfiguration> MergeVariant(const ConfigVariant* variant) const;

    // The stored cohort ("qln.debugCohort"); empty when none is stored.
    static std::string GetCohortName(const PrefsStore& prefs);
    // True when the name contains "Control" (case-sensitive).
    static bool IsControlGroup(std::string_view cohortName);

    bool forceDefault = false;
    ConfigRef<GameConfiguration> defaultConfig;
    std::vector<ConfigRef<ConfigVariant>> variants;
};

} // namespace Quillon
