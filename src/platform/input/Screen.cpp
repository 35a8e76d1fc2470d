/*
 * Keeps the screen's size and density in one function-local state that the static getters read and
 * the setters clamp. A width or height set through SetSize is never below 1, so callers can divide
 * by it.
 */
#include "platform/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {

struct ScreenState {
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
    float dpi = Screen::kHeadlessDpi;
};

ScreenState& TheScreen() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return TheScreen().width;
}

int Screen::height() {
    return TheScreen().height;
}

float Screen::dpi() {
    return TheScreen().dpi;
}

void Screen::SetSize(int width, int height) {
    TheScreen().width = std::max(1, width);
    TheScreen().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    // NaN, infinity, zero and negative values all end as 0.
    TheScreen().dpi = std::isfinite(dpi) && dpi > 0 ? dpi : 0.0f;
}

void Screen::Reset() {
    TheScreen() = ScreenState{};
}

} // namespace Quillon
