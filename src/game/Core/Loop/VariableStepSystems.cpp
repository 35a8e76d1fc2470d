#include "game/Core/Loop/VariableStepSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/Explosives/DegradeSystem.h"
#include "game/Features/Player/PlayerVariableStepSystems.h"

namespace Quillon {

VariableStepSystems::VariableStepSystems(Contexts& contexts) : InjectableFeature("VariableStepSystems") {
    Add<PlayerVariableStepSystems>(contexts);
    Add<DegradeSystem>(contexts);
    Add<GameEventSystems>(contexts);
    Add<InputEventSystems>(contexts);
    Add<MetaEventSystems>(contexts);
    Add<MetaCleanupSystems>(contexts);
    Add<GameCleanupSystems>(contexts);
}

} // namespace Quillon
