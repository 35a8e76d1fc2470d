#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// Text measuring and line breaking for the interface, the same headless and windowed: layout,
// hit-testing and drawing agree on where every line goes. The font owner installs the glyph
// advances of the font it draws with; until then a fixed-width estimate serves.
class TextMetrics {
public:
    // Advance in pixels of one code point at a font size.
    using AdvanceFunction = std::function<float(char32_t codepoint, float fontSize)>;

    struct Line {
        std::size_t begin = 0; // byte offsets into the text
        std::size_t end = 0;
        float width = 0.0f;
    };
    struct Block {
        std::vector<Line> lines;
        glm::vec2 size{0.0f}; // widest line by the lines' total height
        float lineHeight = 0.0f;
    };

    // The code point at byte `offset`, moving `offset` past it; malformed UTF-8 reads as U+FFFD one
    // byte at a time (as layout measures it). At or past the end: U+FFFD, `offset` at the end.
    static char32_t DecodeNext(std::string_view utf8, std::size_t& offset);

    // Breaks at line feeds ("\r\n" counts as one), and at spaces (or anywhere in a word longer than the
    // width) when `wrapWidth` > 0.
    static Block Layout(std::string_view utf8, float fontSize, float wrapWidth = 0.0f);
    static glm::vec2 Measure(std::string_view utf8, float fontSize, float wrapWidth = 0.0f);

    // `lineHeightFactor`: a line's height over the font size.
    static void InstallFont(AdvanceFunction advance, float lineHeightFactor);
    static void UninstallFont();

    // Text whose letters the font must carry (the localization table): the font owner reads the
    // collected code points when it builds its atlas. Control characters are not collected.
    static void RequestGlyphs(std::string_view utf8);
    static const std::vector<char32_t>& requestedGlyphs();
};

} // namespace Quillon
