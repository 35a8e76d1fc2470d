#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Quillon {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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

// Decodes one code point at `i` and moves past it. A malformed sequence (a stray continuation byte,
// a truncated or overlong sequence, a surrogate, a value past U+10FFFF) reads as U+FFFD and consumes
// one byte, so decoding never reads past the end and resynchronises at the next byte.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t codepoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (length > text.size() - i) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    if (codepoint < smallest || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return codepoint;
}

// A usable size: negative, infinite or NaN sizes measure as nothing rather than poisoning layout.
float SaneSize(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

float AdvanceOf(char32_t codepoint, float fontSize) {
    const FontState& state = State();
    if (!state.advance) {
        return 0.55f * fontSize;
    }
    return SaneSize(state.advance(codepoint, fontSize));
}

} // namespace

TextMetrics::Block TextMetrics::Layout(std::string_view utf8, float fontSize, float wrapWidth) {
    fontSize = SaneSize(fontSize);
    wrapWidth = SaneSize(wrapWidth);
    Block block;
    block.lineHeight = fontSize * State().lineHeightFactor;
    Line line;
    // The last break opportunity in the line: a run of spaces from `breakEnd` to `breakAt`, with
    // the widths before and after it. A wrapped line drops the run; the next starts after it.
    std::size_t breakAt = std::string_view::npos;
    std::size_t breakEnd = 0;
    float widthBeforeSpaces = 0.0f;
    float widthAfterSpaces = 0.0f;
    bool inSpaces = false;
    const auto finish = [&](std::size_t end, float width) {
        line.end = end;
        line.width = width;
        block.lines.push_back(line);
        line = Line{};
        breakAt = std::string_view::npos;
        inSpaces = false;
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t at = i;
        const char32_t codepoint = Decode(utf8, i);
        if (codepoint == U'\n' || (codepoint == U'\r' && i < utf8.size() && utf8[i] == '\n')) {
            if (codepoint == U'\r') {
                ++i;
            }
            finish(at, line.width);
            line.begin = i;
            continue;
        }
        const float advance = AdvanceOf(codepoint, fontSize);
        if (codepoint == U' ') {
            if (!inSpaces) {
                breakEnd = at;
                widthBeforeSpaces = line.width;
                inSpaces = true;
            }
            line.width += advance;
            breakAt = i;
            widthAfterSpaces = line.width;
            continue;
        }
        inSpaces = false;
        if (wrapWidth > 0.0f && line.width + advance > wrapWidth && at > line.begin) {
            if (breakAt != std::string_view::npos && breakEnd > line.begin) {
                const float restWidth = line.width - widthAfterSpaces;
                const std::size_t restBegin = breakAt;
                finish(breakEnd, widthBeforeSpaces);
                line.begin = restBegin;
                line.width = restWidth;
            }
            // Still too wide (a word longer than the line): break inside it.
            if (line.width + advance > wrapWidth && at > line.begin) {
                finish(at, line.width);
                line.begin = at;
            }
        }
        line.width += advance;
    }
    finish(utf8.size(), line.width);
    for (const Line& each : block.lines) {
        block.size.x = std::max(block.size.x, each.width);
    }
    block.size.y = block.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

char32_t TextMetrics::DecodeNext(std::string_view utf8, std::size_t& offset) {
    if (offset >= utf8.size()) {
        offset = utf8.size();
        return kReplacement;
    }
    return Decode(utf8, offset);
}

glm::vec2 TextMetrics::Measure(std::string_view utf8, float fontSize, float wrapWidth) {
    return Layout(utf8, fontSize, wrapWidth).size;
}

void TextMetrics::InstallFont(AdvanceFunction advance, float lineHeightFactor) {
    State().advance = std::move(advance);
    State().lineHeightFactor =
        std::isfinite(lineHeightFactor) && lineHeightFactor > 0.0f ? lineHeightFactor : 1.2f;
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
        // Line breaks and other controls are never drawn.
        if (codepoint < 0x20) {
            continue;
        }
        if (state.requestedSet.insert(codepoint).second) {
            state.requested.push_back(codepoint);
        }
    }
}

const std::vector<char32_t>& TextMetrics::requestedGlyphs() {
    return State().requested;
}

} // namespace Quillon
