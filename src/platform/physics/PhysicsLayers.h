#pragma once

namespace Quillon {

constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kAllLayers = ~0;
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

} // namespace Quillon
