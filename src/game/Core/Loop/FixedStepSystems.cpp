#include "game/Core/Loop/FixedStepSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Features/GameState/GameStateSystem.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Resources/ResourceSystems.h"
#include "game/Features/Save/SaveSystem.h"
#include "game/Features/Timer/TimerSystem.h"

namespace Quillon {

FixedStepSystems::FixedStepSystems(Contexts& contexts) : InjectableFeature("FixedStepSystems") {
    Add<GameStateSystem>(contexts);
    Add<TimerSystem>(contexts);
    Add<PhysicsSystem>(contexts);
    Add<ResourceSystems>(contexts);
    Add<SaveSystem>(contexts);
    Add<InputCleanupSystems>(contexts);
}

} // namespace Quillon
