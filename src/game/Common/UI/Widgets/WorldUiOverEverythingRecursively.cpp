/*
 * On Awake, walks the object's subtree and hands each image found to WorldUiExtensions with the
 * same comparison. This happens once: images added later, or a later change of comparison, are not
 * picked up.
 */
#include "game/Common/UI/Widgets/WorldUiOverEverythingRecursively.h"

#include "game/Common/UI/Widgets/WorldUiExtensions.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Quillon {

QUILLON_REFLECT(WorldUiOverEverythingRecursively,
                field("comparison", &WorldUiOverEverythingRecursively::comparison))

void WorldUiOverEverythingRecursively::Awake() {
    // Passing true takes in inactive objects, so a panel hidden now already has the depth test
    // when it is shown.
    for (Image* image : sceneObject().GetComponentsInChildren<Image>(true)) {
        WorldUiExtensions::SetOnTop(*image, comparison);
    }
    for (RawImage* image : sceneObject().GetComponentsInChildren<RawImage>(true)) {
        WorldUiExtensions::SetOnTop(*image, comparison);
    }
}

} // namespace Quillon
