/*
 * Makes the enemy counter exist before anything asks for it, since it observes rounds only once
 * constructed.
 */
#include "game/Features/Enemies/EnemyTallyInstaller.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void EnemyTallyInstaller::InstallBindings(DiContainer& container) {
    container.Bind<EnemyTally>().AsSingle().NonLazy();
}

} // namespace Quillon
