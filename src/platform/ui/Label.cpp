/*
 * Places a label's lines on the screen and reports the size its text needs. Layout works in screen
 * pixels, with the font size already scaled by the canvas, while preferredSize works in reference
 * pixels, so each converts the rectangle's width to its own unit before wrapping. Both measure
 * through TextMetrics and share BlockHeight, so drawing and layout agree on line spacing.
 */
#include "platform/ui/Label.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT_ENUM(TextAlignment, Left, Center, Right)
QUILLON_REFLECT_ENUM(VerticalAlignment, Top, Middle, Bottom)
QUILLON_REFLECT(Label, field("text", &Label::_text), field("fontSize", &Label::_fontSize),
                field("alignment", &Label::_alignment), field("color", &Label::_color),
                field("raycastTarget", &Label::_raycastTarget),
                field("verticalAlignment", &Label::_verticalAlignment), field("wrap", &Label::_wrap),
                field("lineSpacing", &Label::_lineSpacing))

namespace {

// The height of `lines` lines: the first full, each further one a spaced step below.
float BlockHeight(std::size_t lines, float lineHeight, float spacing) {
    // Without this check, lines - 1 would wrap round to a huge unsigned number. Three lines of 20
    // at spacing 1.5 give 20 + 2 * 20 * 1.5 = 80.
    if (lines == 0) {
        return 0.0f;
    }
    return lineHeight + static_cast<float>(lines - 1) * lineHeight * spacing;
}

// The share of the free space that goes before the text: none, half or all of it.
float AlignFactor(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return 0.0f;
    case TextAlignment::Right:
        return 1.0f;
    case TextAlignment::Center:
        break;
    }
    return 0.5f;
}

float AlignFactor(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Top:
        return 0.0f;
    case VerticalAlignment::Bottom:
        return 1.0f;
    case VerticalAlignment::Middle:
        break;
    }
    return 0.5f;
}

} // namespace

float Label::fontSize() const {
    if (std::isnan(_fontSize)) {
        return 32.0f;
    }
    // Infinite sizes also end up inside the range, so only not a number needs the default above.
    return std::clamp(_fontSize, 1.0f, 4096.0f);
}

float Label::lineSpacing() const {
    if (!std::isfinite(_lineSpacing)) {
        return 1.0f;
    }
    return std::max(_lineSpacing, 0.0f);
}

Label::TextLayout Label::Layout() const {
    TextLayout layout;
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return layout;
    }
    const glm::vec2 corner = rect->min();
    const glm::vec2 extent = rect->size();
    // A rectangle with a negative size is the same box drawn the other way.
    const glm::vec2 low = glm::min(corner, corner + extent);
    const glm::vec2 size = glm::abs(extent);
    const float scale = rect->scaleFactor();
    layout.fontSize = fontSize() * scale;
    const TextMetrics::Block block = TextMetrics::Layout(_text, layout.fontSize, _wrap ? size.x : 0.0f);
    layout.lineHeight = block.lineHeight;
    const float step = block.lineHeight * lineSpacing();
    const float height = BlockHeight(block.lines.size(), block.lineHeight, lineSpacing());
    // In a box from 0 to 100, a middle-aligned block of 40 starts at 100 - 60 * 0.5 = 70 and ends
    // at 30. A block of 140 has -40 to spare, so it starts at 120 and sticks out by 20 at both
    // ends.
    const float top = low.y + size.y - (size.y - height) * AlignFactor(_verticalAlignment);
    const float across = AlignFactor(_alignment);
    layout.lines.reserve(block.lines.size());
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextMetrics::Line& source = block.lines[i];
        Line line;
        line.text = _text.substr(source.begin, source.end - source.begin);
        line.begin = source.begin;
        line.end = source.end;
        line.width = source.width;
        // Each line is aligned by its own width, and y points up, so later lines subtract more
        // steps.
        line.topLeft = {low.x + (size.x - source.width) * across, top - static_cast<float>(i) * step};
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

glm::vec2 Label::preferredSize() const {
    const float size = fontSize();
    float wrapWidth = 0.0f;
    if (_wrap) {
        if (const RectTransform* rect = rectTransform()) {
            const float scale = rect->scaleFactor();
            // Back to reference pixels, to match the unscaled font size measured below. A scale
            // that isn't positive leaves the width at 0, which falls back to the unwrapped text.
            wrapWidth = scale > 0.0f ? std::abs(rect->size().x) / scale : 0.0f;
        }
    }
    const TextMetrics::Block unwrapped = TextMetrics::Layout(_text, size);
    const TextMetrics::Block wrapped =
        wrapWidth > 0.0f ? TextMetrics::Layout(_text, size, wrapWidth) : unwrapped;
    // The width comes from the unwrapped text so that it doesn't depend on the rectangle's current
    // width; only the height does.
    return {unwrapped.size.x, BlockHeight(wrapped.lines.size(), wrapped.lineHeight, lineSpacing())};
}

} // namespace Quillon
