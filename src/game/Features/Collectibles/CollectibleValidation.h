#pragma once

#include <string>
#include <vector>

namespace Quillon {

class AssetDatabase;
class CollectibleConfig;
class SceneObjectEntity;

// The pickup templates the levels place, one per kind; --validate requires each.
struct PickupTemplate {
    const char* name;
    const char* resourceType;
};
inline constexpr PickupTemplate kPickupTemplates[] = {
    {"CoinPickup", "Coin"}, {"GemPickup", "Gem"}, {"KeyPickup", "Key"}};

// What a pickup's binding lacks of what collecting, counting and showing it need; empty for other
// bindings. --validate reports these for every scene and template.
std::vector<std::string> CollectibleBindingProblems(const SceneObjectEntity& binding);

// Tuning that cannot work and missing or mismatched pickup templates.
std::vector<std::string> CollectibleConfigProblems(const CollectibleConfig& config, AssetDatabase& assets);

} // namespace Quillon
