/*
 * Layers are bit positions in an int mask, and CheckLayer guards the range before a layer is used
 * as an index.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Quillon {

constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kAllLayers = ~0;
// Every bit except bit 2.
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// Throws std::out_of_range for a layer outside 0..kLayerCount - 1.
inline void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("physics layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(kLayerCount - 1));
    }
}

} // namespace Quillon
