#pragma once

#include "platform/ui/CompareFunction.h"

namespace Quillon {

class Image;
class RawImage;

// Keeps world-space interface images on top of 3D geometry: the image gets its own copy of its
// material with the depth test `comparison`.
struct WorldUiExtensions {
    static void SetOnTop(Image& image, CompareFunction comparison = CompareFunction::Always);
    static void SetOnTop(RawImage& image, CompareFunction comparison = CompareFunction::Always);
};

} // namespace Quillon
