/*
 * Applies the on-top drawing with the chosen comparison once, in Start, so later changes to the
 * field have no effect. An Image is preferred, a RawImage is tried only without one, and with
 * neither nothing happens.
 */
#include "game/Common/UI/Widgets/DrawImageOverEverything.h"

#include "game/Common/UI/Widgets/WorldUiExtensions.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Quillon {

QUILLON_REFLECT(DrawImageOverEverything, field("comparison", &DrawImageOverEverything::comparison))

void DrawImageOverEverything::Start() {
    if (auto* image = sceneObject().GetComponent<Image>()) {
        WorldUiExtensions::SetOnTop(*image, comparison);
    } else if (auto* raw = sceneObject().GetComponent<RawImage>()) {
        WorldUiExtensions::SetOnTop(*raw, comparison);
    }
}

} // namespace Quillon
