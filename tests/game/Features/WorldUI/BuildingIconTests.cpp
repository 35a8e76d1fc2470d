/*
 * Runs the building icons in a small world and checks where they are placed, what they show as
 * health changes, and when they are built or cleared. Changes made to entities reach the icons
 * while frames run, so the tests change a component, advance the world and then look. Health is
 * passed on only at intervals, which is why those tests wait 0.4 s, while placement, sector
 * changes and game states are read after single frames. IconWorld supplies the entities, the
 * overlay and the lookups.
 */
#include "IconWorld.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <set>

namespace Quillon {
namespace {

using Testing::IconBuilding;
using Testing::IconWorld;

// Ahead at 10 m projects to the screen centre (640, 360); far left leaves the screen.
std::vector<IconBuilding> Ahead() {
    // Both buildings share one point, so the two kinds of icon can be compared under the same
    // projection: Home is a hideout with an image icon, Wall a structure with a slider icon.
    return {{"Home", {0, 0, 10}, false}, {"Wall", {0, 0, 10}, true}};
}

// Left and Wall stand at the same far point, so the difference in isOutside comes from the kind of
// icon alone. On screen the y goes from 360 to 460; at the edge it keeps 360, and x stops at 20.
TEST(BuildingIcons, AnIconAheadFloatsAboveItsBuildingAndOneOffScreenSticksToTheEdge) {
    IconWorld icons(
        {{"Home", {0, 0, 10}, false}, {"Left", {-100, 0, 10}, false}, {"Wall", {-100, 0, 10}, true}});
    icons.Enter(GameState::Gameplay);
    icons.world.RunFrame();
    EXPECT_EQ(icons.IconPosition("Home"), glm::vec2(640, 460)) << "100 pixels above the screen point";
    EXPECT_EQ(icons.IconPosition("Left"), glm::vec2(20, 360)) << "half the danger marker in, no raise";
    EXPECT_FALSE(icons.IconOf("Left").isOutside()) << "image icons never count as outside";
    EXPECT_TRUE(icons.IconOf("Wall").isOutside());
}

// With a margin of 20, icons stay within x 20 to 1260 and y 20 to 700, so (-50, 900) becomes (20,
// 700). The point at y 10 is on the screen but inside the margin, and still counts as outside. A
// negative z means behind the camera: (1000, 300) mirrors to (280, 420) and is then pinned to the
// left edge as (20, 420), while (640, 700) mirrors to (640, 20) and keeps its central x.
TEST(BuildingIcons, PlacementHoldsIconsInsideTheScreenAndPinsBuildingsBehindTheCamera) {
    struct Case {
        glm::vec3 point;
        glm::vec2 placed;
        bool outside;
    };
    const glm::vec2 screen(1280, 720);
    for (const Case& c : {Case{{640, 360, 5}, {640, 460}, false}, Case{{-50, 900, 5}, {20, 700}, true},
                          Case{{2000, 360, 5}, {1260, 360}, true}, Case{{640, 10, 5}, {640, 20}, true},
                          // Behind: the mirrored projection of a point left of centre lands right.
                          Case{{1000, 300, -5}, {20, 420}, true}, Case{{640, 700, -5}, {640, 20}, true}}) {
        bool outside = false;
        const glm::vec2 placed = IconManager::PlaceIcon(c.point, screen, 20.0f, outside);
        EXPECT_EQ(placed, c.placed) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_EQ(outside, c.outside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

// Danger depends on a drop between two refreshes, not on low health: 60 of 100 shows it once, and
// the same 60 at the following refresh takes it away. Each wait of 0.4 s is longer than the third
// of a second or so between refreshes, so at least one falls into it.
TEST(BuildingIcons, ASliderIconLosingHealthOffScreenShowsDangerUntilTheHealthStopsDropping) {
    IconWorld icons({{"Wall", {-100, 0, 10}, true}});
    icons.Enter(GameState::Gameplay);
    icons.world.RunFor(0.5);
    BuildingIcon& icon = icons.IconOf("Wall");
    ASSERT_TRUE(icon.isOutside());
    EXPECT_FALSE(IconWorld::Shown(icon.dangerIcon));

    icons.Entity("Wall").ReplaceHealth(60.0f);
    icons.world.RunFor(0.4);
    EXPECT_TRUE(IconWorld::Shown(icon.dangerIcon));
    EXPECT_FALSE(icon.slider->sceneObject().activeSelf());
    // The value follows the health, 60 / 100, even though the slider is hidden, so it is right as
    // soon as the icon comes back on screen.
    EXPECT_FLOAT_EQ(icon.slider->value(), 0.6f);
    EXPECT_TRUE(icon.GetComponent<TweenAnimation>()->IsPlaying()) << "the danger pulse";

    icons.world.RunFor(0.4); // the next refresh sees the same health
    EXPECT_FALSE(IconWorld::Shown(icon.dangerIcon));
    EXPECT_FALSE(icon.slider->sceneObject().activeSelf()) << "still off screen";
    EXPECT_FALSE(icon.GetComponent<TweenAnimation>()->IsPlaying());
}

// Covers both kinds of icon, each on and off the screen. FarWall is the case to watch: its health
// has just dropped off screen, which would normally show danger, but at zero neither marker may
// appear.
TEST(BuildingIcons, ADestroyedBuildingShowsTheDeadMarkerOnScreenAndNothingOffScreen) {
    IconWorld icons({{"Home", {0, 0, 10}, false},
                     {"Wall", {0, 0, 10}, true},
                     {"FarWall", {-100, 0, 10}, true},
                     {"FarHome", {-100, 0, 10}, false}});
    icons.Enter(GameState::Gameplay);
    icons.world.RunFor(0.4);
    for (const char* name : {"Home", "Wall", "FarWall", "FarHome"}) {
        icons.Entity(name).ReplaceHealth(0.0f);
    }
    icons.world.RunFor(0.4);
    EXPECT_TRUE(IconWorld::Shown(icons.IconOf("Home").deadIcon));
    EXPECT_TRUE(IconWorld::Shown(icons.IconOf("FarHome").deadIcon)) << "image icons always show it";
    // In an image icon the fill is the Image on the first child of the foreground object, so the
    // test reads it there.
    EXPECT_FLOAT_EQ(icons.IconOf("Home")
                        .foregroundIcon->transform()
                        .GetChild(0)
                        ->sceneObject()
                        .GetComponent<Image>()
                        ->fillAmount(),
                    0.0f);
    BuildingIcon& wall = icons.IconOf("Wall");
    EXPECT_TRUE(IconWorld::Shown(wall.deadIcon));
    EXPECT_FALSE(wall.slider->sceneObject().activeSelf());
    BuildingIcon& far = icons.IconOf("FarWall");
    EXPECT_FALSE(IconWorld::Shown(far.deadIcon));
    EXPECT_FALSE(IconWorld::Shown(far.dangerIcon));
    EXPECT_FALSE(far.slider->sceneObject().activeSelf());
}

// The set keeps each distinct slider value once. Passing on every change would give about 180
// values in 180 frames; roughly three refreshes a second for three seconds, plus the starting
// value, give about ten, and the bounds leave one either way.
TEST(BuildingIcons, HealthChangingEveryFrameReachesTheIconsAboutThreeTimesASecond) {
    IconWorld icons(Ahead());
    icons.Enter(GameState::Gameplay);
    std::set<float> shown;
    float health = 100.0f;
    for (int frame = 0; frame < 180; ++frame) { // three seconds
        health -= 0.1f;
        icons.Entity("Wall").ReplaceHealth(health);
        icons.world.RunFrame();
        shown.insert(icons.IconOf("Wall").slider->value());
    }
    EXPECT_GE(shown.size(), 9u);
    EXPECT_LE(shown.size(), 11u);
}

// The limits hold for the value read back: 1.7 gives 1 and -0.5 gives 0. A maximum of zero must be
// caught before health is divided by it; the icon then counts as empty and shows the dead marker,
// although the health itself is still 100.
TEST(BuildingIcons, FillIsClampedForReadingAndAMissingMaxHealthGivesAnEmptyIcon) {
    IconWorld icons(Ahead());
    icons.Enter(GameState::Gameplay);
    icons.world.RunFor(0.4);
    BuildingIcon& wall = icons.IconOf("Wall");
    wall.Fill(1.7f);
    EXPECT_FLOAT_EQ(wall.Fill(), 1.0f);
    wall.Fill(-0.5f);
    EXPECT_FLOAT_EQ(wall.Fill(), 0.0f);

    icons.Entity("Home").ReplaceMaxHealth(0.0f);
    icons.world.RunFor(0.4);
    EXPECT_FLOAT_EQ(icons.IconOf("Home").Fill(), 0.0f) << "no division by zero";
    EXPECT_TRUE(IconWorld::Shown(icons.IconOf("Home").deadIcon));
}

// B2 loses health before it has an icon, so its 40 of 100 can only come from the icon's first
// setup and not from a change seen later. The child counts at the end show that the old icon
// objects are gone from the scene, not just from the manager's lists.
TEST(BuildingIcons, ASectorChangeRebuildsTheIconsForThatSectorOnly) {
    IconWorld icons({{"A1", {0, 0, 10}, false, 0},
                     {"A2", {0, 0, 10}, true, 0},
                     {"B1", {5, 0, 10}, false, 1},
                     {"B2", {5, 0, 10}, false, 1},
                     {"B3", {5, 0, 10}, true, 1}},
                    2);
    icons.ActivateSector(0);
    icons.Enter(GameState::Gameplay);
    EXPECT_EQ(icons.manager().hideoutIconCount(), 1u);
    EXPECT_EQ(icons.manager().structureIconCount(), 1u);

    icons.Entity("B2").ReplaceHealth(40.0f);
    icons.ActivateSector(1);
    icons.world.RunFrame(); // the old icons go at the end of the frame
    EXPECT_EQ(icons.manager().hideoutIconCount(), 2u);
    EXPECT_EQ(icons.manager().structureIconCount(), 1u);
    // Asks the manager directly, because the IconOf of IconWorld throws when there is no icon.
    EXPECT_EQ(icons.manager().IconOf(icons.Entity("A1")), nullptr);
    ASSERT_NE(icons.manager().IconOf(icons.Entity("B2")), nullptr);
    EXPECT_FLOAT_EQ(icons.IconOf("B2").Fill(), 0.4f) << "new icons show their health at once";
    EXPECT_EQ(icons.world.Find("Icons/Hideouts").transform().childCount(), 2);
    EXPECT_EQ(icons.world.Find("Icons/Structures").transform().childCount(), 1);
}

// Three rounds show whether listeners pile up: an entry that added one each time would count 2 and
// then 3. The listener outlives the main menu, whereas the icons do not.
TEST(BuildingIcons, TheMainMenuClearsTheIconsAndEveryGameplayEntryHasOneSectorListener) {
    IconWorld icons(Ahead());
    icons.ActivateSector(0);
    // Counts over all Game entities, so a listener left on some forgotten entity is found as well.
    auto listeners = [&] {
        int count = 0;
        for (GameEntity* entity : icons.contexts.game->GetEntities()) {
            count += entity->hasAnyCurrentSectorListener() ? 1 : 0;
        }
        return count;
    };
    for (int round = 0; round < 3; ++round) {
        icons.Enter(GameState::Gameplay);
        EXPECT_EQ(listeners(), 1) << "round " << round;
        EXPECT_EQ(icons.manager().hideoutIconCount(), 1u);
        icons.Enter(GameState::GameOver);
        icons.world.RunFrame();
        EXPECT_EQ(icons.manager().hideoutIconCount(), 1u) << "kept over the result";
        icons.Enter(GameState::MainMenu);
        icons.world.RunFrame();
        EXPECT_EQ(icons.manager().hideoutIconCount(), 0u);
        EXPECT_EQ(icons.world.Find("Icons/Hideouts").transform().childCount(), 0);
        EXPECT_EQ(listeners(), 1);
    }
    // A level load that wipes the Game entities takes the listener; the next entry makes a new one.
    for (GameEntity* entity : icons.contexts.game->GetEntities()) {
        if (entity->hasAnyCurrentSectorListener()) {
            entity->Destroy();
        }
    }
    icons.Enter(GameState::Gameplay);
    EXPECT_EQ(listeners(), 1);
}

// The camera is moved before it is taken away, so an icon that was still being placed would end up
// somewhere else; an unchanged position proves the frame was skipped.
TEST(BuildingIcons, DeadEntriesAreDroppedAndAFrameWithoutACameraIsSkipped) {
    IconWorld icons(Ahead());
    icons.ActivateSector(0);
    icons.Enter(GameState::Gameplay);
    icons.world.RunFrame();
    const glm::vec2 before = icons.IconPosition("Home");

    icons.world.Get<Camera>("Cam").transform().position(glm::vec3(3, 0, 0));
    icons.contexts.meta->ReplaceMainCamera(nullptr);
    icons.world.RunFrame();
    EXPECT_EQ(icons.IconPosition("Home"), before) << "no camera: nothing moves, nothing breaks";

    // The main camera is still null here, so entries of destroyed buildings have to be dropped
    // even in frames that place nothing.
    icons.world.Get<SceneObjectEntity>("Wall").DestroyEntity();
    icons.world.RunFrame();
    EXPECT_EQ(icons.manager().structureIconCount(), 0u);
    EXPECT_EQ(icons.manager().hideoutIconCount(), 1u);
}

// The overlay uses PlainIcon, a template with nothing but a RectTransform, for the structures and
// a proper one for the hideouts. The faulty set must log one error, leave no object behind and not
// keep the other set from being built.
TEST(BuildingIcons, AnIconTemplateWithoutABuildingIconIsReportedByNameAndLeavesNoIcons) {
    IconWorld icons(Ahead(), 1, false, R"({"name": "Icons", "components": [{"type": "RectTransform"},
        {"type": "IconManager", "hideoutIconsRoot": {"ref": "hideouts"}, "hideoutIconTemplate": {"template": "HideoutIcon"},
         "structuresIconsRoot": {"ref": "structures"}, "structuresIconTemplate": {"template": "PlainIcon"}}],
        "children": [{"name": "Hideouts", "id": "hideouts", "components": [{"type": "RectTransform"}]},
                     {"name": "Structures", "id": "structures", "components": [{"type": "RectTransform"}]}]})");
    icons.Enter(GameState::Gameplay);
    icons.world.RunFrame();
    EXPECT_EQ(icons.manager().hideoutIconCount(), 1u) << "the other set is unaffected";
    EXPECT_EQ(icons.manager().structureIconCount(), 0u);
    EXPECT_EQ(icons.world.Find("Icons/Structures").transform().childCount(), 0)
        << "the wrong icon is removed";
    const auto errors = icons.world.log().errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"PlainIcon\" needs a BuildingIcon"), std::string::npos) << errors[0];
}

} // namespace
} // namespace Quillon
