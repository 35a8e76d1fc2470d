#pragma once

#include "platform/imgui/UiSprites.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Quillon {

// Rect: an image or raw image; Wipe: an image drawn with the "ui/wipe" look; Text: a label.
enum class UiDrawKind { Rect, Wipe, Text };

// One thing the painter draws, in ImGui's display space: origin top left, y down.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Rect;
    glm::vec2 min{0.0f};   // top left
    glm::vec2 max{0.0f};   // bottom right
    glm::vec4 color{1.0f}; // material tint and the enclosing canvas groups' alpha already applied

    // Rect only.
    UiSprite sprite = UiSprite::Bar;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fill = 1.0f;         // Filled images: how much shows
    float cornerRadius = 0.0f; // the rounded sprite's corner, display units
    // Wipe only: the "_Transition" property, 0 (open) to 1 (covered).
    float transition = 0.0f;

    // Text only: the label's text, its size in display units after canvas scaling, its
    // alignments, and its lines laid out at that size (byte ranges into `text`).
    std::string text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    std::vector<TextMetrics::Line> lines;
    float linePitch = 0.0f;  // from one line's top to the next
    float lineHeight = 0.0f; // one line's own height
};

class Graphic;

// The retained interface as a list of draws, bottom first: every enabled graphic under an
// enabled Canvas, canvases by sorting order and graphics in tree order. Images carry their
// sprite, type and fill; an image that is not of the filled type but has a fill amount below 1 is
// cut from the left, as before types existed. Labels carry their lines from TextMetrics. Keeps its
// buffers from frame to frame.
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
