/*
 * Follows the localization service from start-up to a displayed text. At start it takes the
 * language from storage or, on a first run, from the device, and builds its lookup from the table;
 * texts are then found by code in the current language, with the default language and finally the
 * code itself as fallbacks. Tests of this path set the device language, fill a fixture, call Start
 * and read texts back, so whatever start-up depends on has to be in place before that call.
 * Formatting, language names and glyph requests are checked as well.
 */
#include "LocalizationFixture.h"

#include "game/Common/Localization/CommonLocalizationKeys.h"
#include "game/Common/UI/ModalWindowParams.h"
#include "platform/ui/TextMetrics.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// Storage key of the language, kept as the number of a Language value; here 1 reads as Polish, 2
// as German and 12 as None. Reads pass -1 as the default, so a missing key differs from these
// three.
constexpr const char* kKey = "qln.language.current";
}

TEST(LocalizationServiceFirstRun, AGermanDeviceStoresGermanAndReadsGerman) {
    DeviceLanguageScope device("de-AT");
    LocalizationFixture fixture({Element("play", "Play", "Spielen")});
    fixture.Start();
    EXPECT_EQ(fixture.storage.GetInt(kKey, -1), 2);
    EXPECT_EQ(fixture.service.CurrentLanguage(), Language::DE);
    EXPECT_EQ(fixture.service.GetLocalizedText("play"), "Spielen");
}

TEST(LocalizationServiceFirstRun, ASwedishDeviceStoresNoneAndReadsTheDefaultLanguage) {
    DeviceLanguageScope device("sv");
    LocalizationFixture fixture({Element("play", "Play", "Spielen")});
    fixture.Start();
    // No Language stands for Swedish, so 12 is stored, not the default language; CurrentLanguage
    // then turns it into en_US on reading.
    EXPECT_EQ(fixture.storage.GetInt(kKey, -1), 12);
    EXPECT_EQ(fixture.service.CurrentLanguage(), Language::en_US);
    EXPECT_EQ(fixture.service.GetLocalizedText("play"), "Play");
}

TEST(LocalizationServiceFirstRun, AStoredLanguageIsKeptWhateverTheDeviceSays) {
    DeviceLanguageScope device("de");
    LocalizationFixture fixture({Element("play", "Play", "Spielen", "Graj")});
    fixture.storage.SetInt(kKey, 1);
    fixture.Start();
    EXPECT_EQ(fixture.storage.GetInt(kKey, -1), 1);
    EXPECT_EQ(fixture.service.GetLocalizedText("play"), "Graj");
}

TEST(LocalizationServiceLanguage, AStoredLanguageTheBuildDoesNotSupportReadsAsTheDefault) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("play", "Play", "Spielen")});
    struct Case {
        int stored;
        Language expected;
    };
    // 5 is PTBR (not supported), 99 and -1 are no language at all.
    for (const Case c : {Case{5, Language::en_US}, Case{99, Language::en_US}, Case{-1, Language::en_US},
                         Case{2, Language::DE}}) {
        // Start is repeated on the same fixture, so it has to take up the stored language again
        // each time; the last case, 2, shows that a supported value still gets through after the
        // refused ones.
        fixture.storage.SetInt(kKey, c.stored);
        fixture.Start();
        EXPECT_EQ(fixture.service.CurrentLanguage(), c.expected) << "stored " << c.stored;
    }
}

TEST(LocalizationServiceLanguage, SettingTheCurrentLanguageStoresItAndRunsTheChangeCallbacksAfter) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("play", "Play", "Spielen")});
    fixture.Start();
    // The listener reads a text from inside the callback: seeing Spielen shows that the new
    // language was already in force when it ran, and a single entry shows that it ran once.
    struct Listener {
        LocalizationFixture* fixture;
        std::vector<std::string> seen;
        void Changed() { seen.push_back(fixture->service.GetLocalizedText("play")); }
    } listener{&fixture, {}};
    fixture.service.OnLanguageChange.Add(&listener, &Listener::Changed);
    fixture.service.CurrentLanguage(Language::DE);
    EXPECT_EQ(fixture.storage.GetInt(kKey, -1), 2);
    EXPECT_EQ(listener.seen, std::vector<std::string>{"Spielen"});
    EXPECT_EQ(fixture.storage.saveCount, 0) << "setting the language does not write the store out";
}

TEST(LocalizationServiceLookup, TheFirstOfTwoElementsWithTheSameCodeWinsAndEmptyCodesAreSkipped) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("", "nameless"), Element("play", "First"), Element("play", "Second"),
                                 Element("shop", "Shop")});
    fixture.Start();
    EXPECT_EQ(fixture.service.GetLocalizedText("play"), "First");
    // Tags follow the table's order, with a repeated code listed once and an empty one left out.
    EXPECT_EQ(fixture.service.Tags(), (std::vector<std::string>{"play", "shop"}));
}

TEST(LocalizationServiceLookup, BackslashNBecomesALineBreak) {
    DeviceLanguageScope device("en");
    // In the raw string each \n is two characters, a backslash and an n, which the lookup has to
    // turn into one.
    LocalizationFixture fixture({Element("two_lines", R"(First\nSecond\n)")});
    fixture.Start();
    EXPECT_EQ(fixture.service.GetLocalizedText("two_lines"), "First\nSecond\n");
}

TEST(LocalizationServiceLookup, MissingAndEmptyCodesFollowTheirForms) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("play", "Play")});
    fixture.Start();
    LocalizationService& service = fixture.service;
    EXPECT_EQ(service.GetLocalizedText("nothing"), "[no code]nothing");
    EXPECT_EQ(service.GetLocalizedText("nothing", Language::DE), "[no code]nothing");
    // A caller's fallback replaces the [no code] form for an unknown code, but an empty code gives
    // empty text even then.
    EXPECT_EQ(service.GetLocalizedText("nothing", std::string_view("fallback")), "fallback");
    EXPECT_EQ(service.GetLocalizedText(""), "");
    EXPECT_EQ(service.GetLocalizedText("", std::string_view("fallback")), "");
}

TEST(LocalizationServiceLookup, AnEmptyTranslationReadsInTheDefaultLanguageThenAsTheCode) {
    DeviceLanguageScope device("de");
    // Neither row has German. english_only falls back to its English text; blank has no English
    // either and shows its own code.
    LocalizationFixture fixture({Element("english_only", "Only English"), Element("blank", "")});
    fixture.Start();
    ASSERT_EQ(fixture.service.CurrentLanguage(), Language::DE);
    EXPECT_EQ(fixture.service.GetLocalizedText("english_only"), "Only English");
    EXPECT_EQ(fixture.service.GetLocalizedText("blank"), "blank");
}

TEST(LocalizationServiceLookup, TheMapIsRebuiltOnlyWhenAsked) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("play", "Play")});
    fixture.Start();
    // Inserting at the front moves play from index 0 to 1, so looking up both codes checks that
    // the rebuild covers the old row as well as the new one.
    fixture.table.localizations.insert(fixture.table.localizations.begin(), Element("shop", "Shop"));
    fixture.service.RecalculateLocalizationDictionary();
    EXPECT_EQ(fixture.service.GetLocalizedText("shop"), "Shop");
    EXPECT_EQ(fixture.service.GetLocalizedText("play"), "Play");
}

TEST(LocalizationServiceFormatting, PlaceholdersAreFilledFromTheArguments) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("reward", "You got {0} coins and {1}!")});
    fixture.Start();
    const std::array args{CompositeFormat::Argument::Int(25), CompositeFormat::Argument::Text("a key")};
    EXPECT_EQ(fixture.service.GetLocalizedTextFormatted("reward", args), "You got 25 coins and a key!");
    EXPECT_EQ(fixture.service.GetLocalizedTextFormatted("", args), "");
}

TEST(LocalizationServiceFormatting, ABrokenFormatIsShownAsWrittenAndReportedOncePerCode) {
    DeviceLanguageScope device("en");
    LogCapture log;
    // With one argument, {1} points past the end, and the braces of stray never pair up. Three
    // calls give two warnings, since the second failure of past is not reported again.
    LocalizationFixture fixture({Element("past", "Won {1}"), Element("stray", "Brace } here {")});
    fixture.Start();
    const std::array args{CompositeFormat::Argument::Int(3)};
    EXPECT_EQ(fixture.service.GetLocalizedTextFormatted("past", args), "Won {1}");
    EXPECT_EQ(fixture.service.GetLocalizedTextFormatted("past", args), "Won {1}");
    EXPECT_EQ(fixture.service.GetLocalizedTextFormatted("stray", args), "Brace } here {");
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"past\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"stray\""), std::string::npos) << warnings[1];
}

TEST(LocalizationServiceNames, LanguagesAndDeviceLanguagesMapAsDesigned) {
    EXPECT_EQ(LocalizationService::GetLanguageText(Language::ES), "ESPAŃOL");
    EXPECT_EQ(LocalizationService::GetLanguageText(Language::RU), "Русский");
    EXPECT_EQ(LocalizationService::GetLanguageText(Language::None), "NONE");
    EXPECT_EQ(LocalizationService::GetLanguageText(static_cast<Language>(40)), "NONE");
    struct Case {
        const char* code;
        Language expected;
    };
    for (const Case c :
         {Case{"en-GB", Language::en_US}, Case{"pt-BR", Language::PTBR}, Case{"zh", Language::ZHS},
          Case{"zh-CN", Language::ZHS}, Case{"zh_TW", Language::ZHT}, Case{"zh-Hant", Language::ZHT},
          Case{"JA", Language::JA}, Case{"sv", Language::None}, Case{"", Language::None}}) {
        // sv and the empty code are recognized and map to None, whereas the malformed or unknown
        // codes further down yield no value at all. Case and the separator, hyphen or underscore,
        // make no difference.
        const auto system = SystemLanguageFromCode(c.code);
        ASSERT_TRUE(system.has_value()) << c.code;
        EXPECT_EQ(LocalizationService::MapSystemLanguage(*system), c.expected) << c.code;
    }
    for (const char* bad : {"x", "deutsch", "d3", "de-", "xx", "de-TOOLONG"}) {
        EXPECT_FALSE(SystemLanguageFromCode(bad).has_value()) << bad;
    }
}

TEST(LocalizationServiceGlyphs, StartingRequestsTheLettersOfEveryTranslation) {
    DeviceLanguageScope device("en");
    LocalizationFixture fixture({Element("zone", "Zone", "Zone", "Strefa")});
    // Element has no parameter for Japanese, so the field is set directly, and before Start, which
    // requests the letters. Japanese is not among the fixture's supported languages, yet its
    // letters are expected too.
    fixture.table.localizations[0].textJA = "ゾーン";
    fixture.Start();
    const auto& glyphs = TextMetrics::requestedGlyphs();
    for (char32_t wanted : {U'ゾ', U'ー', U'ン', U'S'}) {
        EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), wanted), glyphs.end()) << static_cast<int>(wanted);
    }
}

TEST(LocalizationServiceLookup, TheDefaultDialogRequestTakesTheAttentionHeaderInTheCurrentLanguage) {
    DeviceLanguageScope device("de");
    LocalizationFixture fixture({Element(ModalWindowParams::ATTENTION_HEADER_CODE, "Attention", "Achtung")});
    fixture.Start();
    const ModalWindowParams params = ModalWindowParams::Default(fixture.service);
    EXPECT_EQ(params.Header, "Achtung");
    EXPECT_TRUE(params.Pause);
    EXPECT_TRUE(params.CloseEnable);
}
