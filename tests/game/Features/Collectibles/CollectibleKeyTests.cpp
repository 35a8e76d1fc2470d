/*
 * Pins down the text of a collectible's key, which is built from zone, level and position with
 * coordinates written to three decimals. One test fixes whole keys, one the rounding and sign of a
 * single coordinate, and one that the text stays the same under a locale with a decimal comma.
 */
#include "game/Features/Collectibles/CollectibleKey.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace Quillon::Testing {
namespace {

TEST(CollectibleKey, NamesTheZoneTheLevelAndThePositionWithThreeDecimals) {
    EXPECT_EQ(CollectibleKey(2, 5, {1.5f, 0.0f, -12.25f}), "qln.collectible_2_5_(1.500, 0.000, -12.250)");
    EXPECT_EQ(CollectibleKey(1, 3, {0.0f, 1.0f, 2.0f}), "qln.collectible_1_3_(0.000, 1.000, 2.000)");
    EXPECT_EQ(CollectibleKey(12, 140, {-0.25f, 1000.0f, 3.0f}),
              "qln.collectible_12_140_(-0.250, 1000.000, 3.000)");
}

TEST(CollectibleKey, RoundsEachCoordinateAndSignsOnlyWhatDoesNotRoundToZero) {
    struct Case {
        float value;
        const char* text;
    };
    // The sign depends on the rounded value: -0.0004 becomes 0.000 with no minus, while -0.0006
    // reaches -0.001 and keeps it. 2.9996 shows the carry into the whole part, to 3.000.
    for (const Case& c : {
             Case{-0.0f, "0.000"},
             {-0.0004f, "0.000"},
             {0.0004f, "0.000"},
             {-0.0006f, "-0.001"},
             {0.0006f, "0.001"},
             {-3.14159f, "-3.142"},
             {1234.5678f, "1234.568"},
             {2.9996f, "3.000"},
             {-2.9996f, "-3.000"},
             {0.12345f, "0.123"},
             {-1000000.0f, "-1000000.000"},
         }) {
        EXPECT_EQ(CollectibleCoordinate(c.value), c.text) << c.value;
    }
}

// A locale that writes numbers with a decimal comma, as many players' devices do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CollectibleKey, WritesADecimalPointWhateverTheLocale) {
    // std::locale takes ownership of the facet, so the bare new needs no delete.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Any of these that the system has also switches the C library's separator.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    const char* cLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if ((cLocale = std::setlocale(LC_ALL, name)) != nullptr) {
            break;
        }
    }
    // A stream takes the global locale when it is built, so this one must come after the switch to
    // prove the comma is active.
    std::ostringstream streamed;
    streamed << 1.5;
    const std::string key = CollectibleKey(2, 5, {1.5f, 0.0f, -12.25f});
    // Both locales go back before the checks, so later tests in the process run under the old
    // ones.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);

    EXPECT_EQ(streamed.str(), "1,5") << "the comma locale is in force";
    EXPECT_EQ(key, "qln.collectible_2_5_(1.500, 0.000, -12.250)")
        << "C library locale: " << (cLocale != nullptr ? cLocale : "none installed besides C");
}

} // namespace
} // namespace Quillon::Testing
