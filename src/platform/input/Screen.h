#pragma once

namespace Quillon {

// The drawable area in pixels and its density. Headless it keeps a phone-like default, so
// everything that measures the screen (aiming, gestures, layout) works without a window.
class Screen {
public:
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;
    static constexpr float kHeadlessDpi = 160.0f;

    Screen() = delete;

    static int width();
    static int height();
    // 0 when the platform does not know it.
    static float dpi();

    // Set by the window front on resize, by tests and the harness; sizes below 1 become 1.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Back to the headless defaults.
    static void Reset();
};

} // namespace Quillon
