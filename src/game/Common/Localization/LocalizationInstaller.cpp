/*
 * Puts the localization set-up into the container: the language list, the default language, the
 * service and the table. The table reference is checked before the first binding, so an installer
 * without one throws and leaves nothing half bound.
 */
#include "game/Common/Localization/LocalizationInstaller.h"

#include "game/Common/Localization/LocalizationService.h"
#include "game/Common/Localization/LocalizationStorage.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <memory>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(LocalizationInstaller, field("defaultLanguage", &LocalizationInstaller::defaultLanguage),
                field("supportedLanguages", &LocalizationInstaller::supportedLanguages),
                field("localizationStorage", &LocalizationInstaller::localizationStorage))

void LocalizationInstaller::InstallBindings(DiContainer& container) {
    if (!localizationStorage) {
        throw std::runtime_error("LocalizationInstaller \"" + assetName() +
                                 "\": field \"localizationStorage\" is not set");
    }
    // The container gets its own copy of the list, so later changes to the installer's field do
    // not reach it.
    container.BindInstance(std::make_shared<std::vector<Language>>(supportedLanguages));
    container.BindInstance(std::make_shared<DefaultLanguage>(DefaultLanguage{defaultLanguage}));
    container.Bind<LocalizationService>().AsSingle().NonLazy();
    container.BindInstance(localizationStorage.shared());
}

} // namespace Quillon
