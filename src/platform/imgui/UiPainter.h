#pragma once

#include "platform/imgui/UiLayout.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace Quillon {

struct ImGuiFonts;

// Emits laid-out interface draws into an ImGui draw list: images as their sprites in their
// colour (sliced, or filled horizontally, vertically or radially), the wipe look as diagonal
// bands covering the rectangle as the transition goes from 0 to 1, and text line by line, placed
// by its alignments and measured with `font`.
void PaintUi(ImDrawList& drawList, ImFont& font, const std::vector<UiDrawItem>& items);

// The diagonal bands of the wipe look over `min`..`max` at `transition` 0..1: nothing at 0, the
// whole rectangle at 1, the bands nearer the top left closing first. Hard-edged, so neighbouring
// bands never overlap.
void PaintWipe(ImDrawList& drawList, glm::vec2 min, glm::vec2 max, unsigned color, float transition);

// Draws the retained interface under every ImGui window each frame (ImGui's background list).
// Call Paint() between ImGui's NewFrame and Render, e.g. as an ImGuiLayer panel.
class UiPainter {
public:
    // `fonts`: whose interface font draws text (read every frame: the atlas may be rebuilt);
    // ImGui's current font when null.
    explicit UiPainter(const ImGuiFonts* fonts = nullptr) : _fonts(fonts) {}

    void Paint();

private:
    const ImGuiFonts* _fonts;
    UiLayout _layout;
};

} // namespace Quillon
