/*
 * Builds the tree that GameController runs on each rendered frame. Input is added first, then
 * player, camera, degrading and sound; the event systems follow, and cleanup closes the list.
 */
#include "game/Core/Loop/VariableStepSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/Camera/CameraSystems.h"
#include "game/Features/Explosives/DegradeSystem.h"
#include "game/Features/Input/InputSystems.h"
#include "game/Features/Player/PlayerVariableStepSystems.h"
#include "game/Features/Sound/SoundSystems.h"

namespace Quillon {

VariableStepSystems::VariableStepSystems(Contexts& contexts) : InjectableFeature("VariableStepSystems") {
    Add<InputSystems>(contexts);
    Add<PlayerVariableStepSystems>(contexts);
    Add<CameraSystems>(contexts);
    Add<DegradeSystem>(contexts);
    Add<SoundSystems>(contexts);
    // Placed after the systems above so that listeners hear of a change in the frame that made it.
    // An event system moved higher up would report later changes a frame late.
    Add<GameEventSystems>(contexts);
    Add<InputEventSystems>(contexts);
    Add<MetaEventSystems>(contexts);
    Add<MetaCleanupSystems>(contexts);
    Add<GameCleanupSystems>(contexts);
}

} // namespace Quillon
