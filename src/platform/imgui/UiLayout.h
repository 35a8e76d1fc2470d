#pragma once

#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Quillon {

enum class UiDrawKind { Rect, Text };

// One thing the painter draws, in ImGui's display space: origin top left, y down.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Rect;
    glm::vec2 min{0.0f};   // top left
    glm::vec2 max{0.0f};   // bottom right
    glm::vec4 color{1.0f}; // the enclosing canvas groups' alpha already applied
    // Text only: the label's text, its size in display units after canvas scaling, its alignment.
    std::string text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
};

class Graphic;

// The retained interface as a list of draws, bottom first: every enabled graphic under an
// enabled Canvas, canvases by sorting order and graphics in tree order. Images are their colour
// (their sprites are not drawn yet), filled from the left up to `fillAmount`; labels are their
// text. Keeps its buffers from frame to frame.
class UiLayout {
public:
    // `screenSize` is the pixel space the interface lays out in (origin bottom left) and
    // `displaySize` ImGui's display, which is smaller on a high-density screen. Valid until the
    // next call.
    const std::vector<UiDrawItem>& Build(glm::vec2 screenSize, glm::vec2 displaySize);

private:
    std::vector<std::pair<GraphicDrawKey, const Graphic*>> _graphics;
    std::vector<UiDrawItem> _items;
};

} // namespace Quillon
