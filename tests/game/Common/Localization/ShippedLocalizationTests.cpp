/*
 * Checks the localization assets that ship with the game, loaded through SceneManager from the
 * source tree's assets folder. The first test indexes the table by code and asks each needed code
 * for its text in four languages. The second checks that the installer's config points to that
 * table and supports the same languages. A failure here usually means that the data needs an edit,
 * not the code.
 */
#include "game/Common/Localization/CommonLocalizationKeys.h"
#include "game/Common/Localization/LocalizationInstaller.h"
#include "game/Common/Localization/LocalizationStorage.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Quillon {
namespace {

TEST(ShippedLocalization, EveryCommonAndGameCodeHasItsTextInEnglishGermanPolishAndJapanese) {
    SceneManager scenes(QUILLON_SOURCE_DIR "/assets");
    auto table =
        std::dynamic_pointer_cast<LocalizationStorage>(scenes.assets().GetConfig("LocalizationStorage"));
    ASSERT_NE(table, nullptr);
    // The map points into table->localizations, so the table must stay alive and unchanged while
    // the map is in use. emplace refuses a code that is already present, which is how duplicates
    // are found.
    std::map<std::string, const LocalizationElement*> byCode;
    for (const LocalizationElement& element : table->localizations) {
        EXPECT_TRUE(byCode.emplace(element.code, &element).second) << "\"" << element.code << "\" twice";
    }
    std::vector<std::string> codes(CommonLocalizationKeys::all.begin(), CommonLocalizationKeys::all.end());
    for (const char* own : {"zone", "level_complete", "level_failed", "loading", "paused", "resume",
                            "restart", "main_menu", "game_title", "quit_header", "quit_content"}) {
        codes.emplace_back(own);
    }
    // Pins the number of shared keys, so adding or removing one means changing this number too.
    // With the 11 game codes above, 91 codes are checked in 4 languages.
    EXPECT_EQ(CommonLocalizationKeys::all.size(), 80u);
    for (const std::string& code : codes) {
        const auto found = byCode.find(code);
        // Stops the test here, because the loop below would otherwise dereference the end
        // iterator.
        ASSERT_NE(found, byCode.end()) << "\"" << code << "\" is not in the table";
        for (Language language : {Language::en_US, Language::DE, Language::PL, Language::JA}) {
            EXPECT_FALSE(found->second->Localize(language).empty())
                << "\"" << code << "\" has no text in language " << static_cast<int>(language);
        }
    }
    EXPECT_EQ(byCode.at("quit_content")->textEN_US, "Do you want to quit game?");
}

TEST(ShippedLocalization, TheInstallerNamesTheTableAndEnglishFirst) {
    SceneManager scenes(QUILLON_SOURCE_DIR "/assets");
    auto installer =
        std::dynamic_pointer_cast<LocalizationInstaller>(scenes.assets().GetConfig("LocalizationInstaller"));
    ASSERT_NE(installer, nullptr);
    EXPECT_EQ(installer->defaultLanguage, Language::en_US);
    ASSERT_TRUE(installer->localizationStorage);
    EXPECT_EQ(installer->localizationStorage->assetName(), "LocalizationStorage");
    // Looks for presence in any order and lets further languages pass. The default language is
    // what the check above fixes to English.
    for (Language language : {Language::en_US, Language::PL, Language::DE, Language::JA}) {
        EXPECT_NE(
            std::find(installer->supportedLanguages.begin(), installer->supportedLanguages.end(), language),
            installer->supportedLanguages.end())
            << static_cast<int>(language);
    }
}

} // namespace
} // namespace Quillon
