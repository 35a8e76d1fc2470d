/*
 * Binds the configured dictionary into the container. An unset field throws with the asset's name,
 * so the mistake shows at installation and not at some later lookup.
 */
#include "game/Common/Utilities/SpriteDictionaryInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SpriteDictionaryInstaller, field("dictionary", &SpriteDictionaryInstaller::dictionary))

void SpriteDictionaryInstaller::InstallBindings(DiContainer& container) {
    if (!dictionary) {
        throw std::runtime_error("SpriteDictionaryInstaller \"" + assetName() +
                                 "\": field \"dictionary\" is not set");
    }
    container.BindInstance(dictionary.shared());
}

} // namespace Quillon
