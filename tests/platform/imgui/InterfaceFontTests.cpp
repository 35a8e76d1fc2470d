/*
 * Checks that text measured without a window is as wide as the text ImGui draws. Measuring starts
 * with an estimate; installing the interface font replaces it, and requesting glyphs adds letters
 * the font then measures at their own width. Several tests build a bare ImGui atlas and compare
 * its widths with the measured ones. The order matters: letters must be requested before that
 * atlas is built, because it loads only those asked for so far.
 */
#include "PaintRecording.h"
#include "platform/async/Log.h"
#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/InterfaceFontMetrics.h"
#include "platform/ui/TextMetrics.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// The installed font is process-wide: each test leaves the estimate behind.
class InterfaceFont : public ::testing::Test {
protected:
    ~InterfaceFont() override { TextMetrics::UninstallFont(); }
};

TEST_F(InterfaceFont, InstalledWithoutAnyWindowACjkStringMeasuresAtTheFontsFullWidthOnceRequested) {
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"; // three ideographs
    // Taken before the install, while Measure still uses the estimate, to prove later that the
    // font took over.
    const float estimate = TextMetrics::Measure(japanese, 40.0f).x;
    InstallInterfaceFontMetrics();
    TextMetrics::RequestGlyphs(japanese);
    const glm::vec2 size = TextMetrics::Measure(japanese, 40.0f);
    // Three letters at size 40 must measure between 90 and 126, close to one full 40 each.
    EXPECT_GT(size.x, 3 * 0.75f * 40.0f) << "ideographs are wide";
    EXPECT_LT(size.x, 3 * 1.05f * 40.0f);
    EXPECT_GT(std::abs(size.x - estimate), 20.0f) << "not the fixed-width estimate";
    EXPECT_FLOAT_EQ(TextMetrics::Measure("\xE6\x97\xA5", 40.0f).x * 3, size.x) << "all alike";
    // Built after the request on purpose: created earlier, its atlas would lack these ideographs
    // and draw a fallback glyph instead.
    BareImGui imgui; // the painter's atlas, with the requested letters
    const float drawn =
        imgui.fonts
            .interface->CalcTextSizeA(40.0f, FLT_MAX, 0.0f, japanese.data(),
                                      japanese.data() + japanese.size())
            .x;
    EXPECT_NEAR(size.x, drawn, 0.01f) << "what the painter draws";
    EXPECT_GT(size.y, 40.0f);
    EXPECT_LT(size.y, 56.0f);
}

TEST_F(InterfaceFont, MetricsMatchWhatThePainterDrawsWithForLatinPolishAndCyrillic) {
    InstallInterfaceFontMetrics();
    BareImGui imgui; // the painter's atlas, built from the same files
    for (const std::string text : {"Level 12",
                                   "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9B"
                                   "l\xC4\x85 ja\xC5\xBA\xC5\x84",
                                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "iiii WWWW"}) {
        SCOPED_TRACE(text);
        const float drawn =
            imgui.fonts.interface->CalcTextSizeA(32.0f, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
                .x;
        EXPECT_NEAR(TextMetrics::Measure(text, 32.0f).x, drawn, 0.01f);
    }
    // Both strings have four letters, so a fixed-width measure would make them equal and fail the
    // factor of 2.
    EXPECT_GT(TextMetrics::Measure("WWWW", 32.0f).x, 2.0f * TextMetrics::Measure("iiii", 32.0f).x)
        << "proportional, not fixed width";
}

TEST_F(InterfaceFont, GlyphsRequestedAfterInstallingAreMeasuredByTheRebuiltFont) {
    InstallInterfaceFontMetrics();
    const std::string korean = "\xED\x95\x9C\xEA\xB8\x80"; // two Hangul syllables
    // Measured before the request, so the syllables are not in the font yet and another glyph's
    // width stands in.
    const float before = TextMetrics::Measure(korean, 40.0f).x;
    TextMetrics::RequestGlyphs(korean);
    const float after = TextMetrics::Measure(korean, 40.0f).x;
    EXPECT_GT(after, 2 * 0.75f * 40.0f) << "Hangul syllables are wide";
    EXPECT_NE(before, after) << "before the request: the fallback glyph's width";
}

TEST_F(InterfaceFont, AMissingFallbackFontWarnsOnceAndLatinStillMeasures) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    InstallInterfaceFontMetrics(kDefaultFontPath, "/nonexistent/cjk.ttc");
    // The request forces a second build, which meets the missing file again. The single warning
    // expected below shows that it is not repeated.
    TextMetrics::RequestGlyphs("\xE6\x97\xA5");
    const float width = TextMetrics::Measure("WWWW", 32.0f).x; // builds again for the request
    Log::SetSink(std::move(previous));

    // The bound is 4 x 0.55 x 32 = 70.4.
    EXPECT_GT(width, 4 * 0.55f * 32.0f) << "DejaVu's wide W, not the estimate";
    EXPECT_EQ(warnings, std::vector<std::string>{"imgui: cannot read the fallback font /nonexistent/cjk.ttc; "
                                                 "Chinese, Japanese and Korean letters will not show"});
}

TEST(InterfaceGlyphRanges, CoverTheBaseScriptsAndTheRequestedLettersInOrderedPairs) {
    // Two neighbours, a letter beyond the 16 bits of a list entry, and one the base scripts
    // already cover, which must not produce an overlapping pair.
    const std::vector<unsigned short> ranges =
        InterfaceGlyphRanges({U'\u65E5', U'\u65E6', U'\U0001F600', U'A'});
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.back(), 0);
    // Pairs of first and last letter plus the closing 0 make the length odd.
    ASSERT_EQ(ranges.size() % 2, 1u);
    const auto has = [&](unsigned c) {
        for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
            if (c >= ranges[i] && c <= ranges[i + 1]) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 2; i + 1 < ranges.size(); i += 2) {
        // Compares a pair's start with the end of the pair before it and demands a gap. U+65E5 and
        // U+65E6 as two pairs would fail, since 0x65E6 is not above 0x65E5 + 1, so neighbours have
        // to share one pair.
        EXPECT_GT(ranges[i], ranges[i - 1] + 1u) << "ranges apart and ascending";
    }
    EXPECT_TRUE(has('A'));
    EXPECT_TRUE(has(0x0142)) << "Polish l with stroke";
    EXPECT_TRUE(has(0x0416)) << "Cyrillic";
    EXPECT_TRUE(has(0x65E5));
    EXPECT_TRUE(has(0x65E6));
    EXPECT_FALSE(has(0x65E7));
    EXPECT_FALSE(has(0x4E00)) << "only what was asked for";
}

} // namespace
} // namespace Quillon::Testing
