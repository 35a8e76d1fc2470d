/*
 * Loads flag configs and a scene with one switcher per case, then hands the active flags to each
 * switcher and reads whether its object is active. The cases cross both behaviors with lists that
 * do and do not share a flag, and add a switcher with no list.
 */
#include "game/Common/UI/Widgets/FlagSwitcher.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(FlagSwitcher, ShowsTheObjectByWhetherTheActiveFlagsShareAFlag) {
    Testing::SceneTestWorld world;
    world.AddConfig("Tutorial", R"({"type": "ScriptableFlag"})");
    world.AddConfig("Sale", R"({"type": "ScriptableFlag"})");
    world.AddConfig("Night", R"({"type": "ScriptableFlag"})");
    // Tutorial and Sale are active; Night exists as a config but is left out, so a switcher
    // listing only Night shares nothing.
    world.AddConfig("Flags",
                    R"({"type": "ActiveFlags", "list": [{"config": "Tutorial"}, {"config": "Sale"}]})");
    world.LoadScene("Test", R"({"objects": [
        {"name": "ShownIfShared", "components": [{"type": "FlagSwitcher", "behavior": "ActiveIfFlags",
            "flags": [{"config": "Night"}, {"config": "Sale"}]}]},
        {"name": "ShownIfNotShared", "components": [{"type": "FlagSwitcher", "behavior": "ActiveIfFlags",
            "flags": [{"config": "Night"}]}]},
        {"name": "HiddenIfShared", "components": [{"type": "FlagSwitcher", "behavior": "InactiveIfFlags",
            "flags": [{"config": "Tutorial"}]}]},
        {"name": "HiddenIfNotShared", "components": [{"type": "FlagSwitcher", "behavior": "InactiveIfFlags",
            "flags": [{"config": "Night"}]}]},
        {"name": "NoFlags", "components": [{"type": "FlagSwitcher", "behavior": "ActiveIfFlags"}]}
    ]})");
    auto flags = std::dynamic_pointer_cast<ActiveFlags>(world.assets().GetConfig("Flags"));
    ASSERT_NE(flags, nullptr);
    struct Case {
        const char* object;
        bool active;
    };
    for (const Case c :
         {Case{"ShownIfShared", true}, Case{"ShownIfNotShared", false}, Case{"HiddenIfShared", false},
          Case{"HiddenIfNotShared", true}, Case{"NoFlags", false}}) {
        // The state is read right after Init, with no frame between. One shared flag is enough:
        // Night and Sale match through Sale. Without a list nothing can be shared, so
        // ActiveIfFlags hides the object.
        world.Get<FlagSwitcher>(c.object).Init(*flags);
        EXPECT_EQ(world.Find(c.object).activeSelf(), c.active) << c.object;
    }
}

} // namespace
} // namespace Quillon
