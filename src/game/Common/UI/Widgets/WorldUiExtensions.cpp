/*
 * Writes the given depth comparison into the image's own material instance, so other images that
 * share the material keep their depth test.
 */
#include "game/Common/UI/Widgets/WorldUiExtensions.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Quillon {

void WorldUiExtensions::SetOnTop(Image& image, CompareFunction comparison) {
    image.InstanceMaterial().zTest = comparison;
}

void WorldUiExtensions::SetOnTop(RawImage& image, CompareFunction comparison) {
    image.InstanceMaterial().zTest = comparison;
}

} // namespace Quillon
