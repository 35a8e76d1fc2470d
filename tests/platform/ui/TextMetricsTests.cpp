/*
 * Checks the text measuring that labels rely on: decoding UTF-8, breaking text into lines and
 * adding up glyph widths. The fixture installs a simple font before each test and removes it
 * afterwards, since the font is shared state. Helpers turn a layout into plain strings and a byte
 * string into code points, so that the cases can be written as tables. Bad bytes, sizes and font
 * values must still give finite results.
 */
#include "platform/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// Every glyph 10 pixels wide at size 10 (the default is 0.55 x size): widths read as glyph counts.
class TextMetricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextMetrics::InstallFont([](char32_t, float size) { return size; }, 1.5f);
    }
    void TearDown() override { TextMetrics::UninstallFont(); }

    static std::vector<std::string> Lines(const std::string& text, float wrapWidth) {
        const TextMetrics::Block block = TextMetrics::Layout(text, 10.0f, wrapWidth);
        std::vector<std::string> lines;
        for (const TextMetrics::Line& line : block.lines) {
            // Lines hold byte offsets into the original text, with `end` one past the last byte,
            // so the text must still exist when they are used.
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }

    static std::vector<char32_t> Decoded(const std::string& text) {
        std::vector<char32_t> out;
        std::size_t at = 0;
        while (at < text.size()) {
            // DecodeNext moves `at` forward itself. The loop ends only because even a malformed
            // byte advances it.
            out.push_back(TextMetrics::DecodeNext(text, at));
        }
        return out;
    }
};

using TextWrap = TextMetricsTest;
using Utf8 = TextMetricsTest;
using TextSizes = TextMetricsTest;

TEST_F(TextWrap, BreaksAtLineFeedsAndAtSpacesAndInsideWordsLongerThanTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        float wrapWidth;
        std::vector<std::string> lines;
    };
    // At 10 a glyph, "one two" needs 70 and fits in 75, while adding " three" needs 130. A line
    // may fill the width exactly, so "abcde" stays whole at 50. A wrap width of 0 turns wrapping
    // off, and a line feed at the end opens one more, empty line.
    const Case cases[] = {
        {"no wrap keeps one line", "one two three", 0.0f, {"one two three"}},
        {"line feeds always break", "one\ntwo\n", 0.0f, {"one", "two", ""}},
        {"carriage return and line feed are one break", "one\r\ntwo", 0.0f, {"one", "two"}},
        {"words move to the next line at the last space", "one two three", 75.0f, {"one two", "three"}},
        {"a word exactly filling the width stays", "abcde fg", 50.0f, {"abcde", "fg"}},
        {"a run of spaces is dropped at the break", "ab   cd", 40.0f, {"ab", "cd"}},
        {"a long word breaks inside", "abcdefghij", 40.0f, {"abcd", "efgh", "ij"}},
        {"a long word after a short one breaks after the space then inside",
         "ab cdefgh",
         40.0f,
         {"ab", "cdef", "gh"}},
        {"leading spaces are not a break", "  abcdef", 40.0f, {"  ab", "cdef"}},
        {"a width narrower than a glyph still takes one glyph a line", "abc", 5.0f, {"a", "b", "c"}},
        {"the empty text is one empty line", "", 40.0f, {""}},
        {"wrap and line feeds together", "aa bb\ncc dd", 30.0f, {"aa", "bb", "cc", "dd"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, c.wrapWidth), c.lines) << c.what;
    }
}

TEST_F(TextWrap, WrappedLinesMeasureWithoutTheSpacesDroppedAtTheBreak) {
    const TextMetrics::Block block = TextMetrics::Layout("one two three", 10.0f, 75.0f);
    ASSERT_EQ(block.lines.size(), 2u);
    // Seven glyphs give 70; counting the space at the break would give 80. The block is as wide as
    // its widest line.
    EXPECT_FLOAT_EQ(block.lines[0].width, 70.0f);
    EXPECT_FLOAT_EQ(block.lines[1].width, 50.0f);
    EXPECT_EQ(block.size, glm::vec2(70.0f, 30.0f)); // two lines of 1.5 x 10
    EXPECT_FLOAT_EQ(block.lineHeight, 15.0f);
}

TEST_F(Utf8, DecodesValidSequencesAndReadsEveryMalformedByteAsOneReplacement) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> codepoints;
    };
    // A malformed sequence is not swallowed as a whole. After a bad byte, decoding resumes at the
    // very next one, so a cut three-byte sequence gives two replacements and the ASCII letter
    // after a lone lead byte survives. Some literals are split so that the letter is not taken as
    // another hex digit.
    const Case cases[] = {
        {"ascii", "Az", {U'A', U'z'}},
        {"two, three and four bytes",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         {U'\u00E9', U'\u20AC', U'\U0001F600'}},
        {"japanese", "\xE3\x81\x82", {U'\u3042'}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {U'a', 0xFFFD, U'b'}},
        {"a sequence cut by the end", "a\xE2\x82", {U'a', 0xFFFD, 0xFFFD}},
        {"a lead byte followed by ascii",
         "\xC3"
         "A",
         {0xFFFD, U'A'}},
        {"an overlong encoding of '/'", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"an overlong three-byte zero", "\xE0\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"a surrogate half", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"bytes that never lead", "\xFF\xFE", {0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decoded(c.bytes), c.codepoints) << c.what;
    }
    // Starts beyond the end of a two-byte text: the position is pulled back to the size instead of
    // moving on.
    std::size_t past = 5;
    EXPECT_EQ(TextMetrics::DecodeNext("ab", past), char32_t{0xFFFD});
    EXPECT_EQ(past, 2u) << "decoding at the end stays at the end";
}

TEST_F(Utf8, LayoutMeasuresMalformedTextGlyphByGlyphWithoutReadingPastTheEnd) {
    // A four-byte lead as the very last byte: one replacement glyph, then the end.
    const std::string text = "ab\xF0";
    const TextMetrics::Block block = TextMetrics::Layout(std::string_view(text.data(), text.size()), 10.0f);
    ASSERT_EQ(block.lines.size(), 1u);
    // The end counts bytes and the width counts glyphs; they agree here because the broken lead
    // byte is one byte and one replacement glyph.
    EXPECT_EQ(block.lines[0].end, 3u);
    EXPECT_FLOAT_EQ(block.lines[0].width, 30.0f);
    // Multi-byte letters count as one glyph each.
    EXPECT_FLOAT_EQ(TextMetrics::Measure("\xC3\xA9t\xC3\xA9", 10.0f).x, 30.0f);
}

TEST_F(TextSizes, FollowTheInstalledFontAndFallBackToTheFixedWidthEstimate) {
    // Replaces the font of the fixture. "Wi" is 10 + 5 = 15 wide and the widest line, and two
    // lines of 2 x 10 make 40.
    TextMetrics::InstallFont(
        [](char32_t codepoint, float size) { return codepoint == U'W' ? size : size / 2; }, 2.0f);
    EXPECT_EQ(TextMetrics::Measure("Wi\nii", 10.0f), glm::vec2(15.0f, 40.0f));

    // The fixture removes the font again after the test, so uninstalling must also work when none
    // is installed. The estimate then gives 4 x 0.55 x 20 = 44 by 1.2 x 20 = 24.
    TextMetrics::UninstallFont();
    EXPECT_EQ(TextMetrics::Measure("abcd", 20.0f), glm::vec2(44.0f, 24.0f)); // 0.55 and 1.2 x size
}

TEST_F(TextSizes, NonsenseSizesAndAdvancesMeasureAsNothingInsteadOfNotANumber) {
    for (const float size :
         {-5.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const glm::vec2 measured = TextMetrics::Measure("abc", size);
        EXPECT_EQ(measured, glm::vec2(0.0f)) << size;
    }
    // With every advance counted as 0 the text never reaches the wrap width of 20, so it stays on
    // one line of 1.2 x 10 = 12.
    TextMetrics::InstallFont([](char32_t, float) { return std::numeric_limits<float>::quiet_NaN(); },
                             std::numeric_limits<float>::quiet_NaN());
    const TextMetrics::Block block = TextMetrics::Layout("abc def", 10.0f, 20.0f);
    EXPECT_EQ(block.size, glm::vec2(0.0f, 12.0f)) << "a bad advance is 0 wide, a bad line factor is 1.2";
    // A NaN wrap width does not wrap.
    EXPECT_EQ(Lines("ab cd", std::numeric_limits<float>::quiet_NaN()).size(), 1u);
}

TEST_F(TextSizes, RequestedGlyphsAreCollectedOnceEachInFirstSeenOrderWithoutControls) {
    // The collected glyphs are shared and outlast a test, so the check compares with the count
    // before instead of expecting an empty list. It relies on these three letters not having been
    // requested earlier in the same run.
    const std::size_t before = TextMetrics::requestedGlyphs().size();
    TextMetrics::RequestGlyphs("\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x82\t");
    TextMetrics::RequestGlyphs("\xE3\x81\x84\xE3\x81\x86");
    const std::vector<char32_t>& all = TextMetrics::requestedGlyphs();
    ASSERT_EQ(all.size(), before + 3);
    EXPECT_EQ(std::vector<char32_t>(all.end() - 3, all.end()),
              (std::vector<char32_t>{U'\u3042', U'\u3044', U'\u3046'}));
}

} // namespace
} // namespace Quillon::Testing
