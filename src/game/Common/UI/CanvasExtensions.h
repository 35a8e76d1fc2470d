#pragma once

namespace Quillon {

class CanvasGroup;

struct CanvasExtensions {
    // Alpha above 0.
    static bool IsVisible(const CanvasGroup& group);
};

} // namespace Quillon
