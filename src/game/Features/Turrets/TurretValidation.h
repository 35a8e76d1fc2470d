#pragma once

#include <string>
#include <vector>

namespace Quillon {

class SceneObjectEntity;
class TurretConfig;

// What a turret's binding lacks of what the turret systems need, each naming the extender to add;
// empty for a binding that is no turret. --validate reports these for every scene and template.
std::vector<std::string> TurretBindingProblems(const SceneObjectEntity& binding);

// Values of the turret tuning that cannot work.
std::vector<std::string> TurretConfigProblems(const TurretConfig& config);

} // namespace Quillon
