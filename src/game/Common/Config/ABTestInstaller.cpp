/*
 * Chooses the configuration once, while bindings are installed, from the cohort stored at that
 * moment. The map, the chosen configuration and then its entries are bound in turn, and a missing
 * piece stops the installation with an error that names the asset and field.
 */
#include "game/Common/Config/ABTestInstaller.h"

#include "game/Common/Config/ABTestConsoleCommands.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ABTestInstaller, field("configMap", &ABTestInstaller::configMap))

void ABTestInstaller::InstallBindings(DiContainer& container) {
    const std::string where = "ABTestInstaller \"" + assetName() + "\"";
    if (!configMap) {
        throw std::runtime_error(where + ": field \"configMap\" is not set");
    }
    container.BindInstance(configMap.shared());

    const std::string cohort = ABTestConfigMap::GetCohortName(container.Resolve<PrefsStore>());
    std::shared_ptr<GameConfiguration> config = configMap->GetGameConfig(cohort);
    // Null means the map has no default: both the forced and the merged path then return the empty
    // reference.
    if (!config) {
        throw std::runtime_error(where + ": ABTestConfigMap \"" + configMap->assetName() +
                                 "\": field \"defaultConfig\" is not set");
    }
    container.BindInstance(config);

    for (std::size_t i = 0; i < config->configs.size(); ++i) {
        ConfigAsset* entry = config->configs[i].get();
        if (entry == nullptr) {
            throw std::runtime_error(where + ": GameConfiguration \"" + config->assetName() +
                                     "\": field \"configs[" + std::to_string(i) + "]\" is empty");
        }
        // The static type here is ConfigAsset for all entries, so binding by dynamic type is what
        // tells them apart.
        container.BindInstanceAsDynamicType(*entry);
        container.QueueForInject(*entry);
    }

    // NonLazy creates the object though nothing asks for it; its constructor is what registers the
    // commands.
    container.Bind<ABTestConsoleCommands>().AsSingle().NonLazy();
}

} // namespace Quillon
