/*
 * Follows a sprite dictionary from its JSON config through lookup, binding and validation. The
 * fixture loads the configs into a test world, and the installer tests add their own config on top
 * before installing it into a container. The validation test works on files in a temporary folder
 * instead, because ValidateAssets takes the path of a project. Together they show that a repeated
 * id is tolerated at run time, where the first entry wins, but reported by validation.
 */
#include "game/Common/Utilities/SpriteDictionary.h"
#include "game/Common/Utilities/SpriteDictionaryInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/AssetValidator.h"
#include "support/SceneTestWorld.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Quillon {
namespace {

class SpriteDictionaryTest : public ::testing::Test {
protected:
    // Coin is listed twice with different sprites, so a lookup shows which entry wins.
    SpriteDictionaryTest() {
        world.AddConfig("Icons", R"({"type": "SpriteDictionary", "_list": [
            {"id": "Coin", "sprite": "icon_coin"},
            {"id": "Gem", "sprite": "icon_gem"},
            {"id": "Coin", "sprite": "icon_coin_old"},
            {"id": "", "sprite": "icon_blank"}]})");
    }
    // The cast gives null when the config is of another type. Repeated calls return the same
    // loaded object, which the installer test relies on when it compares addresses.
    std::shared_ptr<SpriteDictionary> Icons() {
        return std::dynamic_pointer_cast<SpriteDictionary>(world.assets().GetConfig("Icons"));
    }

    // The test framework builds a new fixture for each test, so configs added by one test are not
    // visible to the next.
    Testing::SceneTestWorld world;
};

TEST_F(SpriteDictionaryTest, LooksUpTheFirstEntryOfAnIdAndNothingForAnAbsentOne) {
    const std::shared_ptr<SpriteDictionary> icons = Icons();
    ASSERT_NE(icons, nullptr);
    struct Case {
        const char* id;
        const char* expected; // null: none
    };
    // Key is absent altogether, while coin differs from a listed id only in case and must not
    // match.
    for (auto [id, expected] : {Case{"Coin", "icon_coin"},
                                {"Gem", "icon_gem"},
                                {"", "icon_blank"},
                                {"Key", nullptr},
                                {"coin", nullptr}}) {
        const std::string* sprite = icons->GetById(id);
        if (expected == nullptr) {
            EXPECT_EQ(sprite, nullptr) << id;
        } else {
            // Must be an assertion, since the next line dereferences the pointer. A failure ends
            // the test and skips the remaining cases.
            ASSERT_NE(sprite, nullptr) << id;
            EXPECT_EQ(*sprite, expected) << id;
        }
    }
}

TEST_F(SpriteDictionaryTest, InstallerBindsItsDictionaryAsTheInstanceViewsGet) {
    world.AddConfig("IconsInstaller",
                    R"({"type": "SpriteDictionaryInstaller", "dictionary": {"config": "Icons"}})");
    auto installer =
        std::dynamic_pointer_cast<SpriteDictionaryInstaller>(world.assets().GetConfig("IconsInstaller"));
    ASSERT_NE(installer, nullptr);
    DiContainer container;
    container.Install(*installer);
    // Comparing addresses shows that the container hands out the loaded config itself and not a
    // copy.
    EXPECT_EQ(&container.Resolve<SpriteDictionary>(), Icons().get());
}

TEST_F(SpriteDictionaryTest, InstallerWithoutDictionarySaysWhichFieldIsMissing) {
    // The config loads without its dictionary; the error comes later, when the installer runs.
    world.AddConfig("Empty", R"({"type": "SpriteDictionaryInstaller"})");
    auto installer = std::dynamic_pointer_cast<SpriteDictionaryInstaller>(world.assets().GetConfig("Empty"));
    ASSERT_NE(installer, nullptr);
    DiContainer container;
    try {
        container.Install(*installer);
        FAIL() << "installed without a dictionary";
    } catch (const std::runtime_error& error) {
        // The message has to name the installer type, the config and the field, so that the faulty
        // asset can be found from the text alone.
        EXPECT_NE(std::string(error.what()).find("SpriteDictionaryInstaller \"Empty\": field \"dictionary\""),
                  std::string::npos)
            << error.what();
    }
}

TEST(SpriteDictionaryValidation, EntriesThatNoLookupReachesOrThatNameNothingAreReported) {
    Testing::TempDirectory folder;
    for (const char* dir : {"scenes", "config"}) {
        std::filesystem::create_directories(folder.path() / dir);
    }
    // A small project on disk: a build list with one scene, and that scene without objects. The
    // problems checked below come from the two config files.
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    // Entry 0 is valid. Entry 1 has no id, entry 2 repeats the id of entry 0, and entry 3 names no
    // sprite.
    Testing::WriteFile(folder.path() / "config/Icons.json", R"({"type": "SpriteDictionary", "_list": [
        {"id": "Coin", "sprite": "icon_coin"},
        {"id": "", "sprite": "icon_blank"},
        {"id": "Coin", "sprite": "icon_coin_2"},
        {"id": "Gem", "sprite": ""}]})");
    Testing::WriteFile(folder.path() / "config/IconsInstaller.json",
                       R"({"type": "SpriteDictionaryInstaller"})");
    EXPECT_EQ(
        Testing::ProblemsIn(ValidateAssets(folder.path().string()),
                            folder.path().string() + "/config/IconsInstaller.json"),
        std::vector<std::string>{"field \"dictionary\" is not set (start-up would stop at this installer)"});
    // The whole list is compared, so an extra problem or another order fails too. The outer
    // parentheses around the vector keep the commas in its braces from splitting the macro
    // arguments.
    EXPECT_EQ(
        Testing::ProblemsIn(ValidateAssets(folder.path().string()),
                            folder.path().string() + "/config/Icons.json"),
        (std::vector<std::string>{
            "field \"_list[1].id\" is empty",
            "field \"_list[2].id\" \"Coin\" is already the id of _list[0], which every lookup finds first",
            "field \"_list[3].sprite\" is empty",
        }));
}

} // namespace
} // namespace Quillon
