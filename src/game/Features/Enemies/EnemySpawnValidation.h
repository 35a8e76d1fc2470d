#pragma once

#include <string>
#include <vector>

namespace Quillon {

class EnemyConfig;
class SceneObject;

// --validate's checks of the spawning data the systems read without checking.

// Every stage under `root` (an object with AddStageKillTargetComponent): it lists its spawn points
// through AddEnemySpawnPointsComponent, each of them has AddSpawnCountComponent with a limit of at
// least 0, its big zombie waves (AddSpawnableEnemiesComponent) have sensible ranges, and, for every
// EnemyConfig asset there is, its kill target is no more than the enemies it can deploy. Appends
// errors of the form "<file>: object "<path>": <problem>".
void CheckStageSpawning(const std::string& file, SceneObject& root, std::vector<std::string>& errors);

// The spawning fields of an EnemyConfig asset; errors of the form "<file>: field "<name>": ...".
void CheckEnemyConfigSpawning(const std::string& file, const EnemyConfig& config,
                              std::vector<std::string>& errors);

} // namespace Quillon
