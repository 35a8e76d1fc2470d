#include "game/Core/Loop/FixedStepSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Features/GameState/GameStateSystem.h"

namespace Quillon {

FixedStepSystems::FixedStepSystems(Contexts& contexts) : InjectableFeature("FixedStepSystems") {
    Add<GameStateSystem>(contexts);
    Add<InputCleanupSystems>(contexts);
}

} // namespace Quillon
