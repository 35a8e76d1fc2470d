#pragma once

namespace Quillon {

class CanvasGroup;

struct CanvasGroupExtensions {
    // Visible (alpha 1), interactable and hit-testable together, or none of them.
    static void SetActive(CanvasGroup& group, bool isActive);
};

} // namespace Quillon
