#pragma once

namespace Quillon {

class RectTransform;

// The interface's layout pass: every enabled layout group and content size fitter, parents before
// children (a fitter before the group on its own object). The Application runs it once per frame
// before pointer dispatch, so hits test against the laid-out rectangles.
class UiLayoutPass {
public:
    UiLayoutPass() = delete;

    static void Run();
};

// Lays out one subtree now (after code changed it, before it is measured in the same frame).
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace Quillon
