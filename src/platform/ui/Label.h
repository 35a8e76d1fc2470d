#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Quillon {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A line of UTF-8 text drawn inside its RectTransform in `color`; `fontSize` is in reference
// pixels (canvas scaling applies). Not a raycast target unless asked.
class Label final : public Graphic {
public:
    Label() { _raycastTarget = false; }

    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    float fontSize() const { return _fontSize; }
    void fontSize(float value) { _fontSize = value > 1.0f ? value : 1.0f; }
    TextAlignment alignment() const { return _alignment; }
    void alignment(TextAlignment value) { _alignment = value; }
    VerticalAlignment verticalAlignment() const { return _verticalAlignment; }
    void verticalAlignment(VerticalAlignment value) { _verticalAlignment = value; }
    bool wrap() const { return _wrap; }
    void wrap(bool value) { _wrap = value; }

    std::string _text;
    float _fontSize = 32.0f;
    TextAlignment _alignment = TextAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    // Breaks lines at the rectangle's width.
    bool _wrap = false;
    float _lineSpacing = 1.0f;
};

} // namespace Quillon
