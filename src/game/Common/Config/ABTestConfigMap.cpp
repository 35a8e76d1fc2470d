/*
 * Turns a cohort name into the configuration the game runs with. The name is looked up among the
 * variants, and the match is merged over the default. An unknown or empty name gives no variant,
 * and the merge then hands back the default itself. Without a default the result is a null
 * pointer, which callers have to check.
 */
#include "game/Common/Config/ABTestConfigMap.h"

#include "game/Common/Storage/SaveKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflect.h"

#include <typeinfo>

namespace Quillon {

QUILLON_REFLECT(GameConfiguration, field("configs", &GameConfiguration::configs))
QUILLON_REFLECT(ConfigVariant, field("overrides", &ConfigVariant::overrides))
QUILLON_REFLECT(ABTestConfigMap, field("forceDefault", &ABTestConfigMap::forceDefault),
                field("defaultConfig", &ABTestConfigMap::defaultConfig),
                field("variants", &ABTestConfigMap::variants))

std::shared_ptr<GameConfiguration> ABTestConfigMap::GetGameConfig(std::string_view cohort) const {
    if (forceDefault) {
        return defaultConfig.shared();
    }
    return MergeVariant(CurrentVariant(cohort));
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::GetGameConfiguration(std::string_view cohort) const {
    return MergeVariant(CurrentVariant(cohort));
}

const ConfigVariant* ABTestConfigMap::CurrentVariant(std::string_view cohort) const {
    // Without this test an empty cohort would match a variant whose name is empty.
    if (cohort.empty()) {
        return nullptr;
    }
    for (const ConfigRef<ConfigVariant>& variant : variants) {
        if (variant && variant->assetName() == cohort) {
            return variant.get();
        }
    }
    return nullptr;
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::MergeVariant(const ConfigVariant* variant) const {
    if (variant == nullptr || !defaultConfig) {
        return defaultConfig.shared();
    }
    // Replacements go into this copy's list, so the default's own list stays as it was for later
    // calls.
    auto merged = std::make_shared<GameConfiguration>(*defaultConfig);
    merged->assetName(variant->assetName());
    for (const ConfigRef<ConfigAsset>& override : variant->overrides) {
        if (!override) {
            continue;
        }
        for (ConfigRef<ConfigAsset>& entry : merged->configs) {
            // Both pointers are tested before this, since typeid on a dereferenced null throws
            // std::bad_typeid. The break limits an override to the first match, and of two
            // overrides of one type the later wins.
            if (entry && typeid(*entry.get()) == typeid(*override.get())) {
                entry = override;
                break;
            }
        }
    }
    return merged;
}

std::string ABTestConfigMap::GetCohortName(const PrefsStore& prefs) {
    return prefs.GetString(SaveKeys::debugCohort, "");
}

bool ABTestConfigMap::IsControlGroup(std::string_view cohortName) {
    // Matches anywhere in the name: "NewControl2" counts, "control" and an empty name don't.
    return cohortName.find("Control") != std::string_view::npos;
}

} // namespace Quillon
