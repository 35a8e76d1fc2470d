/*
 * Sets its object active or inactive on waking, from the platform list and the enable flag.
 */
#include "game/Common/Utilities/PlatformEnable.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(PlatformEnable, field("platforms", &PlatformEnable::platforms),
                field("enable", &PlatformEnable::enable),
                field("enableAmazon", &PlatformEnable::enableAmazon),
                field("disableAmazon", &PlatformEnable::disableAmazon))

bool PlatformEnable::ActiveOn(const std::vector<RuntimePlatform>& platforms, bool enable,
                              RuntimePlatform platform) {
    const bool listed = std::find(platforms.begin(), platforms.end(), platform) != platforms.end();
    // With enable clear the list names the platforms to hide on, so an unlisted one gets true. An
    // empty list with enable set is inactive everywhere.
    return listed ? enable : !enable;
}

void PlatformEnable::Awake() {
    sceneObject().SetActive(ActiveOn(platforms, enable, Platform::Current()));
}

} // namespace Quillon
