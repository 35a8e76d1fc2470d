/*
 * Assembles the level feature from its systems, all built on the same contexts. Keep the order of
 * the Add calls: a load is requested before it is watched, and the progress is updated before
 * FinishLevelSystem judges it.
 */
#include "game/Features/Level/LevelSystems.h"

#include "game/Features/Level/FinishLevelSystem.h"
#include "game/Features/Level/LoadLevelSystem.h"
#include "game/Features/Level/ResetLevelProgressSystem.h"
#include "game/Features/Level/SaveLevelSystem.h"
#include "game/Features/Level/UpdateLevelProgressSystem.h"
#include "game/Features/Level/WaitForLevelLoadSystem.h"

namespace Quillon {

LevelSystems::LevelSystems(Contexts& contexts) : InjectableFeature("LevelSystems") {
    Add<LoadLevelSystem>(contexts);
    Add<WaitForLevelLoadSystem>(contexts);
    Add<UpdateLevelProgressSystem>(contexts);
    Add<FinishLevelSystem>(contexts);
    Add<ResetLevelProgressSystem>(contexts);
    Add<SaveLevelSystem>(contexts);
}

} // namespace Quillon
