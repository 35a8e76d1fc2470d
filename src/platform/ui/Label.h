#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Quillon {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// UTF-8 text drawn inside its RectTransform in `color`; `fontSize` is in reference pixels (canvas
// scaling applies). Lines break at line feeds and, with `wrap`, at the rectangle's width.
// Not a raycast target unless asked.
class Label final : public Graphic {
public:
    // One laid-out line, in screen pixels with the origin bottom left.
    struct Line {
        std::string text;
        // Byte range of the line in the label's text.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Upper-left corner of the line's box, which is `width` wide and `lineHeight` tall.
        glm::vec2 topLeft{0.0f};
        float width = 0.0f;
    };
    struct TextLayout {
        std::vector<Line> lines;
        // Screen pixels: the font size after canvas scaling, and one line's height at it.
        float fontSize = 0.0f;
        float lineHeight = 0.0f;
    };

    Label() { _raycastTarget = false; }

    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    // At least 1; a size that is not a number reads as the default.
    float fontSize() const;
    void fontSize(float value) { _fontSize = value; }
    TextAlignment alignment() const { return _alignment; }
    void alignment(TextAlignment value) { _alignment = value; }
    VerticalAlignment verticalAlignment() const { return _verticalAlignment; }
    void verticalAlignment(VerticalAlignment value) { _verticalAlignment = value; }
    bool wrap() const { return _wrap; }
    void wrap(bool value) { _wrap = value; }
    // Distance between lines over the line height (at least 0; not a number reads as 1).
    float lineSpacing() const;
    void lineSpacing(float value) { _lineSpacing = value; }

    // Where every line goes on the screen now: what the painter draws and what layout measures.
    // Text too big for the rectangle overflows it around the alignment point.
    TextLayout Layout() const;

    // The size the text needs, in canvas units (reference pixels): the width unwrapped, the height
    // wrapped at the rectangle's current width when `wrap` is on.
    glm::vec2 preferredSize() const;

    std::string _text;
    float _fontSize = 32.0f;
    TextAlignment _alignment = TextAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    // Breaks lines at the rectangle's width.
    bool _wrap = false;
    float _lineSpacing = 1.0f;
};

} // namespace Quillon
