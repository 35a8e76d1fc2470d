#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <unordered_set>

namespace Quillon {

namespace {

struct FontState {
    TextMetrics::AdvanceFunction advance;
    float lineHeightFactor = 1.2f;
    std::vector<char32_t> requested;
    std::unordered_set<char32_t> requestedSet;
};

FontState& State() {
    static FontState state;
    return state;
}

// Decodes one code point at `i` and moves past it; a malformed sequence reads as U+FFFD and
// consumes one byte, so decoding never reads past the end.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t codepoint = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return codepoint;
}

float AdvanceOf(char32_t codepoint, float fontSize) {
    const FontState& state = State();
    return state.advance ? state.advance(codepoint, fontSize) : 0.55f * fontSize;
}

} // namespace

TextMetrics::Block TextMetrics::Layout(std::string_view utf8, float fontSize, float wrapWidth) {
    Block block;
    block.lineHeight = fontSize * State().lineHeightFactor;
    Line line;
    // The last break opportunity in the current line: the byte after a space and the width up to it.
    std::size_t breakAt = std::string_view::npos;
    float widthAtBreak = 0.0f;
    std::size_t i = 0;
    const auto finish = [&](std::size_t end, float width) {
        line.end = end;
        line.width = width;
        block.lines.push_back(line);
        line = Line{};
        breakAt = std::string_view::npos;
    };
    while (i < utf8.size()) {
        const std::size_t at = i;
        const char32_t codepoint = Decode(utf8, i);
        if (codepoint == U'\n') {
            finish(at, line.width);
            line.begin = i;
            continue;
        }
        const float advance = AdvanceOf(codepoint, fontSize);
        if (wrapWidth > 0.0f && codepoint != U' ' && line.width + advance > wrapWidth && at > line.begin) {
            if (breakAt != std::string_view::npos) {
                const float restWidth = line.width - widthAtBreak;
                const std::size_t restBegin = breakAt;
                finish(restBegin - 1, widthAtBreak);
                line.begin = restBegin;
                line.width = restWidth;
            } else {
                finish(at, line.width);
                line.begin = at;
            }
        }
        line.width += advance;
        if (codepoint == U' ') {
            breakAt = i;
            widthAtBreak = line.width - advance;
        }
    }
    finish(utf8.size(), line.width);
    for (const Line& each : block.lines) {
        block.size.x = std::max(block.size.x, each.width);
    }
    block.size.y = block.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

glm::vec2 TextMetrics::Measure(std::string_view utf8, float fontSize, float wrapWidth) {
    return Layout(utf8, fontSize, wrapWidth).size;
}

void TextMetrics::InstallFont(AdvanceFunction advance, float lineHeightFactor) {
    State().advance = std::move(advance);
    State().lineHeightFactor = lineHeightFactor > 0.0f ? lineHeightFactor : 1.2f;
}

void TextMetrics::UninstallFont() {
    State().advance = nullptr;
    State().lineHeightFactor = 1.2f;
}

void TextMetrics::RequestGlyphs(std::string_view utf8) {
    FontState& state = State();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t codepoint = Decode(utf8, i);
        if (state.requestedSet.insert(codepoint).second) {
            state.requested.push_back(codepoint);
        }
    }
}

const std::vector<char32_t>& TextMetrics::requestedGlyphs() {
    return State().requested;
}

} // namespace Quillon
