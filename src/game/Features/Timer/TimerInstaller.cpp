/*
 * Gives the container its one binding for timers, so classes that resolve TimerService share a
 * single object.
 */
#include "game/Features/Timer/TimerInstaller.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void TimerInstaller::InstallBindings(DiContainer& container) {
    container.Bind<TimerService>().AsSingle();
}

} // namespace Quillon
