#pragma once

#include <string>
#include <vector>

namespace Quillon {

class SceneObject;

// Starting health that damage could never bring to zero, or that is dead before any damage, for
// `root` and everything below it: each problem as "object "<path>": component "<Type>": <problem>".
std::vector<std::string> HealthProblems(SceneObject& root);

} // namespace Quillon
