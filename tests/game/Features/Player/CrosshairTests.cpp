/*
 * Checks how the crosshair moves, shows and hides, in a GunWorld whose input, camera and
 * configuration the tests set by hand. A test starts the rig, changes a drag, press, field of view
 * or game state, runs a frame and reads the crosshair back. In free aim, drags move it; in zoom
 * mode it is tied to the projected position of a look-at target instead. The last test follows the
 * position into the gun, where it decides what a shot hits.
 */
#include "GunWorld.h"

#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// A drag as the touch input reports one: inches moved this frame.
void Drag(GunWorld& gun, glm::vec2 inches) {
    // Each call makes an entity of its own, so two calls before a frame put two drags into that
    // frame.
    gun.contexts.input->CreateEntity()->AddDragInput(inches);
}

std::vector<std::string> RigWithZoomTarget() {
    std::vector<std::string> objects = RigObjects();
    objects.push_back(R"({"name": "ZoomTarget", "position": [2, 1, 10]})");
    return objects;
}

// The zoom look-at entity the camera rig makes, here on the test's object.
void AddZoomLookAt(GunWorld& gun) {
    // Call after Start: the look-at takes a pointer to the transform of an object that must
    // already be loaded.
    MetaEntity* lookAt = gun.contexts.meta->CreateEntity();
    lookAt->isZoomLookAt(true);
    lookAt->AddTransform(&gun.world.Find("ZoomTarget").transform());
}

// Projects with the camera's field of view at the time of the call, so take the value while the
// camera and target stand as they do in the frame under test.
glm::vec2 ZoomTargetOnScreen(GunWorld& gun) {
    const glm::vec3 point =
        gun.camera().WorldToScreenPoint(gun.world.Find("ZoomTarget").transform().position());
    return {point.x, point.y};
}

TEST(Crosshair, AFreeAimDragMovesByDragTimesSpeedTimesFrameTimeAndStopsExactlyAtTheScreenEdge) {
    struct Case {
        glm::vec2 start;
        glm::vec2 drag;
        bool clamped;
        glm::vec2 edge;
    };
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // One drag ends inside the screen and three end past a corner. With a frame time of 0.02 s the
    // first would move by 0.3 * 1000 * 0.02 = 6 pixels in x and -12 in y. The edge field is read
    // only for clamped cases.
    for (Case c : {Case{{640, 360}, {0.3f, -0.6f}, false, {}}, Case{{1200, 700}, {10, 10}, true, {w, h}},
                   Case{{50, 30}, {-10, -10}, true, {0, 0}}, Case{{50, 700}, {-10, 10}, true, {0, h}}}) {
        GunWorld gun;
        gun.Start(RigObjects());
        gun.crosshair().position(c.start);
        Drag(gun, c.drag);
        gun.world.RunFrame();
        // The comparison below is exact, so reordering these multiplications could change the last
        // bits and fail the case.
        const glm::vec2 expected = c.clamped ? c.edge
                                             : c.start + c.drag * gun.playerConfig.crosshairConfig.freeSpeed *
                                                             gun.frameTimer.DeltaTime();
        EXPECT_EQ(gun.crosshair().position(), expected) << "from " << c.start.x << ", " << c.start.y;
    }
}

TEST(Crosshair, OnlyTheFirstDragOfAFrameCountsAndDragsOutsidePlayOrInZoomModeLeaveTheCrosshairAlone) {
    {
        GunWorld gun;
        gun.Start(RigObjects());
        Drag(gun, {0.1f, 0.0f});
        // If this drag counted too, y would leave 360 and x would move much further.
        Drag(gun, {5.0f, 5.0f});
        gun.world.RunFrame();
        const float moved = 0.1f * gun.playerConfig.crosshairConfig.freeSpeed * gun.frameTimer.DeltaTime();
        EXPECT_EQ(gun.crosshair().position(), glm::vec2(640.0f + moved, 360.0f));
    }
    {
        GunWorld gun;
        gun.Start(RigObjects(), GameState::MainMenu);
        Drag(gun, {1.0f, 1.0f});
        gun.world.RunFrame();
        EXPECT_EQ(gun.crosshair().position(), glm::vec2(640.0f, 360.0f)) << "outside play";
    }
    {
        GunWorld gun;
        gun.cameraConfig.isZoomInput = true;
        gun.Start(RigObjects());
        Drag(gun, {1.0f, 1.0f});
        gun.world.RunFrame();
        EXPECT_EQ(gun.crosshair().position(), glm::vec2(640.0f, 360.0f)) << "zoom mode";
    }
}

TEST(Crosshair, ReEnteringGameplayReturnsTheCrosshairToWhereItStoodOnTheFirstEntry) {
    GunWorld gun;
    gun.Start(RigObjects());
    Drag(gun, {0.5f, 0.25f});
    gun.world.RunFrame();
    // Makes sure the crosshair really left the middle; otherwise the return checked below would
    // prove nothing.
    ASSERT_NE(gun.crosshair().position(), glm::vec2(640.0f, 360.0f));
    for (GameState state : {GameState::GameOver, GameState::MainMenu}) {
        gun.State(state);
        gun.world.RunFrame();
        EXPECT_FALSE(gun.CrosshairShown());
    }
    gun.State(GameState::Gameplay);
    gun.world.RunFrame();
    EXPECT_EQ(gun.crosshair().position(), glm::vec2(640.0f, 360.0f));
    EXPECT_FALSE(gun.CrosshairShown()) << "hidden until pressed";
}

TEST(Crosshair, InFreeAimAPressShowsTheCrosshairWhereItIsAndAReleaseHidesIt) {
    GunWorld gun;
    gun.Start(RigWithZoomTarget());
    // The look-at exists here as well, which shows that a free-aim press ignores it.
    AddZoomLookAt(gun);
    gun.crosshair().position({100.0f, 200.0f});
    gun.Press();
    gun.world.RunFrame();
    EXPECT_TRUE(gun.CrosshairShown());
    EXPECT_EQ(gun.crosshair().position(), glm::vec2(100.0f, 200.0f))
        << "a press never moves it off its target";
    gun.Release();
    gun.world.RunFrame();
    EXPECT_FALSE(gun.CrosshairShown());
}

TEST(Crosshair, InZoomModeAPressPutsTheCrosshairOnTheZoomTarget) {
    GunWorld gun;
    gun.cameraConfig.isZoomInput = true;
    gun.Start(RigWithZoomTarget());
    gun.camera().fieldOfView(60.0f);
    AddZoomLookAt(gun);
    gun.crosshair().position({100.0f, 200.0f});
    gun.Press();
    gun.world.RunFrame();
    EXPECT_EQ(gun.crosshair().position(), ZoomTargetOnScreen(gun));
}

// The three fields of view stand for the three phases: 60 is the main camera's value, 30 the
// zoomed one, and 45 lies on the way between them.
TEST(Crosshair, InZoomModeItSitsOnTheTargetWhileZoomingInAndTrailsByDumpingOnceZoomedIn) {
    GunWorld gun;
    gun.cameraConfig.isZoomInput = true;
    gun.Start(RigWithZoomTarget());
    AddZoomLookAt(gun);

    gun.camera().fieldOfView(60.0f); // not zoomed: follows, hidden
    gun.world.RunFrame();
    EXPECT_EQ(gun.crosshair().position(), ZoomTargetOnScreen(gun));
    EXPECT_FALSE(gun.CrosshairShown());

    gun.camera().fieldOfView(45.0f); // zooming in: exactly on the target, shown
    gun.world.RunFrame();
    const glm::vec2 first = ZoomTargetOnScreen(gun);
    EXPECT_EQ(gun.crosshair().position(), first);
    EXPECT_TRUE(gun.CrosshairShown());

    gun.camera().fieldOfView(30.0f); // zoomed in: half the remaining way per frame
    gun.world.Find("ZoomTarget").transform().position({-2.0f, -1.0f, 10.0f});
    // Taken after both the field of view and the target have changed but before the frame, as this
    // is the point the crosshair heads for. With dumping at 0.5, a gap of 200 pixels shrinks to
    // 100 after one frame and to 50 after two.
    const glm::vec2 second = ZoomTargetOnScreen(gun);
    gun.world.RunFrame();
    const glm::vec2 half = first + 0.5f * (second - first);
    EXPECT_NEAR(gun.crosshair().position().x, half.x, 1e-3f);
    EXPECT_NEAR(gun.crosshair().position().y, half.y, 1e-3f);
    gun.world.RunFrame();
    const glm::vec2 threeQuarters = half + 0.5f * (second - half);
    EXPECT_NEAR(gun.crosshair().position().x, threeQuarters.x, 1e-3f);
    EXPECT_NEAR(gun.crosshair().position().y, threeQuarters.y, 1e-3f);
    EXPECT_TRUE(gun.CrosshairShown());
}

TEST(Crosshair, TheShotGoesThroughTheCrosshairsScreenPosition) {
    // The target is off the middle of the screen: a shot finds it only with the crosshair on it.
    GunWorld gun;
    std::vector<std::string> objects = RigObjects();
    objects.push_back(TargetObject("Target", {3.0f, 2.0f, 12.0f}, 1000.0f));
    gun.Start(objects);
    gun.FireOneShot();
    EXPECT_EQ(gun.Health("Target"), 1000.0f) << "aimed at the middle";
    // FireOneShot waits only for isShooting, so a shooting state left over from the first shot
    // would end its second wait at once.
    gun.world.RunFixedSteps(40); // the barrel at rest again
    const glm::vec3 aim = gun.camera().WorldToScreenPoint({3.0f, 2.0f, 12.0f});
    gun.crosshair().position({aim.x, aim.y});
    gun.FireOneShot();
    EXPECT_EQ(gun.Health("Target"), 1000.0f - gun.playerConfig.weaponConfig.damage) << "aimed at the target";
}

} // namespace
} // namespace Quillon::Testing
