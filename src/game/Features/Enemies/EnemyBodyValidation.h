#pragma once

#include <string>
#include <vector>

namespace Quillon {

class EnemyConfig;
class SceneObject;

// What the body behaviours and the death read without checking at run time, for `root` and
// everything below it: each problem as "object "<path>": component "<Type>": <problem>". The
// animator controllers named are read from `assetRoot`.
std::vector<std::string> EnemyBodyProblems(SceneObject& root, const std::string& assetRoot);

// The corpse fields of an enemy configuration, each as "field "<name>": <problem>".
std::vector<std::string> EnemyCorpseConfigProblems(const EnemyConfig& config);

} // namespace Quillon
