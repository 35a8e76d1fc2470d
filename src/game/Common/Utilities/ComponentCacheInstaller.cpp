/*
 * Registers ComponentCache as a single binding, so classes resolving it from this container share
 * one cache.
 */
#include "game/Common/Utilities/ComponentCacheInstaller.h"

#include "game/Common/Utilities/ComponentCache.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void ComponentCacheInstaller::InstallBindings(DiContainer& container) {
    container.Bind<ComponentCache>().AsSingle();
}

} // namespace Quillon
