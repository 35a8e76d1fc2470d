#pragma once

#include <string>
#include <vector>

namespace Quillon {

class SceneObjectEntity;

// What an explosive's or a degradable prop's binding lacks of what the explosion and degradation
// systems need, each naming the extender to add; empty for other bindings. --validate reports these
// for every scene and template.
std::vector<std::string> ExplosiveBindingProblems(const SceneObjectEntity& binding);

} // namespace Quillon
