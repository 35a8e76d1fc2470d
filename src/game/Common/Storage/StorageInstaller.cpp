/*
 * Registers the store behind IStorageService and AutoSaveSystem under its own type, each as one
 * shared instance, so users of the store depend on the interface and not on PlayerSettingsStorage.
 */
#include "game/Common/Storage/StorageInstaller.h"

#include "game/Common/Storage/AutoSaveSystem.h"
#include "game/Common/Storage/IApplicationEventService.h"
#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PrefsStore.h"

namespace Quillon {

void StorageInstaller::InstallBindings(DiContainer& container) {
    container.Bind<IStorageService>().To<PlayerSettingsStorage>().AsSingle().NonLazy();
    container.Bind<AutoSaveSystem>().AsSingle().NonLazy();
}

} // namespace Quillon
