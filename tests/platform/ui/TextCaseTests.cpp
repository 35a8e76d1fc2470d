/*
 * Checks an upper-casing function that works on UTF-8 text one code point at a time, leaving alone
 * what it cannot map.
 */
#include "platform/ui/TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon {
namespace {

TEST(TextCase, UpperCasesLatinGreekAndCyrillicOneForOne) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case c : {
             Case{"français", "FRANÇAIS"},
             Case{"español", "ESPAÑOL"},
             Case{"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
             Case{"über straße", "ÜBER STRAßE"},
             Case{"ÿ œ ı ſ", "Ÿ Œ I S"},
             Case{"άλφα ωμέγα σς", "ΆΛΦΑ ΩΜΈΓΑ ΣΣ"},
             Case{"русский ёж ђ", "РУССКИЙ ЁЖ Ђ"},
             Case{"ӂ ӑ ҡ", "Ӂ Ӑ Ҡ"},
             Case{"already UPPER 123 !?", "ALREADY UPPER 123 !?"},
         }) {
        EXPECT_EQ(TextCase::ToUpper(c.text), c.expected) << c.text;
    }
}

TEST(TextCase, LeavesOtherScriptsAndTheSharpSAsTheyAre) {
    EXPECT_EQ(TextCase::ToUpper("日本語のレベル"), "日本語のレベル");
    EXPECT_EQ(TextCase::ToUpper("한국어 中文简体"), "한국어 中文简体");
    // The usual capital form of ß is two letters, which a one-for-one mapping cannot give, so it
    // stays.
    EXPECT_EQ(TextCase::ToUpper("ß"), "ß");
    EXPECT_EQ(TextCase::ToUpper("µ÷×"), "µ÷×");
}

TEST(TextCase, KeepsBytesThatAreNotUtf8AndGoesOnAfterThem) {
    // The literals are split because a hex escape takes in every hex digit after it: "\xFFb" would
    // be read as one escape, not as a byte and a letter.
    const std::string broken = std::string("a\xFF") + "b\xC3" + "\xE2\x82" + "c" + "\xC0\xAF" + "é";
    const std::string expected = std::string("A\xFF") + "B\xC3" + "\xE2\x82" + "C" + "\xC0\xAF" + "É";
    EXPECT_EQ(TextCase::ToUpper(broken), expected);
    EXPECT_EQ(TextCase::ToUpper(std::string("\xC3", 1)), std::string("\xC3", 1))
        << "a sequence cut at the end";
    EXPECT_EQ(TextCase::ToUpper(""), "");
}

} // namespace
} // namespace Quillon
