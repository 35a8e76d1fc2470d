/*
 * Writes a small asset folder to disk, runs the asset validator over it and compares the problems
 * reported for each localization file with the exact messages expected.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillon {
namespace {

TEST(LocalizationValidation, UnreachableEntriesMissingDefaultTextsAndAnUnsetTableAreReported) {
    Testing::TempDirectory folder;
    for (const char* dir : {"scenes", "templates", "config"}) {
        std::filesystem::create_directories(folder.path() / dir);
    }
    // One scene in the build list and its empty file complete the folder; the faults under test
    // all lie in config.
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    // Entry 1 has no code, entry 2 repeats the code of entry 0, and shop has German text only.
    Testing::WriteFile(folder.path() / "config/Texts.json",
                       R"({"type": "LocalizationStorage", "localizations": [
        {"code": "play", "textEN_US": "Play"}, {"code": "", "textEN_US": "Lost"},
        {"code": "play", "textEN_US": "Again"}, {"code": "shop", "textDE": "Laden"}]})");
    // en_US is the default yet only DE is supported, which gives the first message for this file;
    // shop, lacking English, gives the second.
    Testing::WriteFile(folder.path() / "config/Languages.json", R"({"type": "LocalizationInstaller",
        "defaultLanguage": "en_US", "supportedLanguages": ["DE"], "localizationStorage": {"config": "Texts"}})");
    Testing::WriteFile(folder.path() / "config/NoTable.json", R"({"type": "LocalizationInstaller"})");
    const auto errors = ValidateAssets(folder.path().string());
    // ProblemsIn picks out one file's errors by its path, so the prefix is built from the same
    // folder string that the validator was given.
    const std::string config = folder.path().string() + "/config/";
    EXPECT_EQ(
        Testing::ProblemsIn(errors, config + "Texts.json"),
        (std::vector<std::string>{
            R"(field "localizations[1].code" is empty; no lookup reaches the entry)",
            R"(field "localizations[2].code" "play" is already the code of localizations[0], which every lookup finds first)"}));
    EXPECT_EQ(Testing::ProblemsIn(errors, config + "Languages.json"),
              (std::vector<std::string>{
                  R"(the default language is not among "supportedLanguages")",
                  R"("shop" has no text in the default language; it would show as its code)"}));
    EXPECT_EQ(Testing::ProblemsIn(errors, config + "NoTable.json"),
              std::vector<std::string>{
                  R"(field "localizationStorage" is not set (start-up would stop at this installer))"});
}

} // namespace
} // namespace Quillon
