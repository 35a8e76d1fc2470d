/*
 * Builds the tree that GameController runs on each fixed step, Execute first and then Cleanup. The
 * order of the Add calls is the schedule: moving a line changes which systems see this step's
 * results and which still see those of the step before. Game state and level come first, and
 * saving comes after the gameplay systems.
 */
#include "game/Core/Loop/FixedStepSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Features/Buildings/BuildingSystems.h"
#include "game/Features/Enemies/EnemySystems.h"
#include "game/Features/Explosives/ExplosiveSystems.h"
#include "game/Features/GameState/GameStateSystem.h"
#include "game/Features/Health/HealthSystems.h"
#include "game/Features/Level/LevelSystems.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Player/PlayerFixedStepSystems.h"
#include "game/Features/Resources/ResourceSystems.h"
#include "game/Features/Save/SaveSystem.h"
#include "game/Features/Stage/SectorSystems.h"
#include "game/Features/Stage/StageSystems.h"
#include "game/Features/Timer/TimerSystem.h"
#include "game/Features/Turrets/TurretSystems.h"

namespace Quillon {

FixedStepSystems::FixedStepSystems(Contexts& contexts) : InjectableFeature("FixedStepSystems") {
    Add<GameStateSystem>(contexts);
    Add<LevelSystems>(contexts);
    Add<TimerSystem>(contexts);
    Add<PhysicsSystem>(contexts);
    Add<PlayerFixedStepSystems>(contexts);
    Add<TurretSystems>(contexts);
    Add<HealthSystems>(contexts);
    Add<ExplosiveSystems>(contexts);
    Add<BuildingSystems>(contexts);
    Add<StageSystems>(contexts);
    Add<SectorSystems>(contexts);
    Add<EnemySystems>(contexts);
    Add<ResourceSystems>(contexts);
    Add<SaveSystem>(contexts);
    // Input is cleaned up in this tree, not in VariableStepSystems, so a rendered frame with no
    // fixed step cleans up no input.
    Add<InputCleanupSystems>(contexts);
}

} // namespace Quillon
