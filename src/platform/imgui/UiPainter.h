#pragma once

#include "platform/imgui/UiLayout.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace Quillon {

// Emits laid-out interface draws into an ImGui draw list: rectangles filled in their colour, text
// measured with `font` and placed by its alignment, centred vertically in its rectangle.
void PaintUi(ImDrawList& drawList, ImFont& font, const std::vector<UiDrawItem>& items);

// Draws the retained interface under every ImGui window each frame (ImGui's background list).
// Call Paint() between ImGui's NewFrame and Render, e.g. as an ImGuiLayer panel.
class UiPainter {
public:
    // `font`: the interface's text font; ImGui's current font when null.
    explicit UiPainter(ImFont* font = nullptr) : _font(font) {}

    void Paint();

private:
    ImFont* _font;
    UiLayout _layout;
};

} // namespace Quillon
