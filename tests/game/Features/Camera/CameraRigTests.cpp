/*
 * Runs the camera rig and checks which virtual camera leads, how the field of view changes and
 * where the zoom target goes. Tests drive it through shared state, such as the game state, the
 * loading flag, drag input and config values, and then read priorities, lenses and positions back.
 * The systems turn a drag into a steered position on the zoom entity, and while zoomed in the
 * target glides toward it. Frame runs the whole chain; tests that measure steering call
 * systems.Execute by itself, so the target and the lens stay where the test put them.
 */
#include "CameraRigWorld.h"

#include "game/Features/Camera/ZoomTargetGeometry.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Quillon {
namespace {

using Testing::CameraRigWorld;

class CameraRig : public CameraRigWorld {
protected:
    // The rig in play, with the player's entity.
    GameEntity& Play() {
        LoadRig();
        GameEntity& player = LoadLevelWithPlayer({0, 0, 0});
        // Each state gets its own frame, so the menu's change is delivered before the change to
        // play replaces it.
        SetState(GameState::MainMenu);
        Frame();
        SetState(GameState::Gameplay);
        Frame();
        return player;
    }

    int priority(const char* name) { return vcam(name).priority(); }
};

TEST_F(CameraRig, TheCameraEntitiesAreRegisteredAndGoWithTheirBehaviours) {
    LoadRig();
    ASSERT_TRUE(contexts.meta->hasMainCamera());
    EXPECT_EQ(contexts.meta->mainCamera().camera, &mainCamera());
    ASSERT_NE(contexts.meta->zoomLookAtEntity(), nullptr);
    EXPECT_EQ(zoomEntity().transform().instance, &zoomTarget());
    EXPECT_FLOAT_EQ(vcam("MainVcam").fieldOfView(), 60.0f) << "lens from mainCameraFov";
    EXPECT_FLOAT_EQ(vcam("ZoomVcam").fieldOfView(), 30.0f) << "lens from zoomCameraFov";

    world.scenes().UnloadScene(*world.scenes().GetSceneByName("Core"));
    EXPECT_FALSE(contexts.meta->hasMainCamera());
    EXPECT_EQ(contexts.meta->zoomLookAtEntity(), nullptr);
    EXPECT_EQ(contexts.meta->count(), 0) << "every listener entity of the rig is gone too";
}

TEST_F(CameraRig, WithZoomInputTheMainCameraLeadsAndThePlayerLoadingAShotZooms) {
    GameEntity& player = Play();
    EXPECT_EQ(priority("MainVcam"), 10);
    EXPECT_EQ(priority("FreeVcam"), 0);

    player.isLoadShooting(true);
    Frame(2);
    EXPECT_EQ(priority("ZoomVcam"), 10);
    EXPECT_EQ(priority("MainVcam"), 0);
    EXPECT_FLOAT_EQ(mainCamera().fieldOfView(), 30.0f);

    player.isLoadShooting(false);
    Frame(2);
    EXPECT_EQ(priority("MainVcam"), 10);
    EXPECT_EQ(priority("ZoomVcam"), 0);
    EXPECT_FLOAT_EQ(mainCamera().fieldOfView(), 60.0f);
}

TEST_F(CameraRig, WithoutZoomInputTheFreeCameraStaysAndDragsDoNotSteer) {
    cameraConfig.isZoomInput = false;
    GameEntity& player = Play();
    EXPECT_EQ(priority("FreeVcam"), 10);
    EXPECT_EQ(priority("MainVcam"), 0);

    player.isLoadShooting(true);
    Frame(2);
    EXPECT_EQ(priority("FreeVcam"), 10);
    EXPECT_EQ(priority("ZoomVcam"), 0);

    Drag({1, 1});
    Frame();
    EXPECT_FALSE(zoomEntity().hasPosition());
}

TEST_F(CameraRig, ANonPlayerLoadingAShotSwitchesNoCameraButNarrowsTheGunCamera) {
    cameraConfig.blendDuration = 1.0f;
    Play();
    Frame(70); // the wide view's tween of the state change is done
    ASSERT_FLOAT_EQ(gunCamera().fieldOfView(), 60.0f);
    // This entity lacks the player flag. The virtual camera priorities must ignore it, while the
    // gun camera still narrows for it.
    GameEntity* other = contexts.game->CreateEntity();
    other->isLoadShooting(true);
    Frame(61);
    EXPECT_EQ(priority("MainVcam"), 10);
    EXPECT_EQ(priority("ZoomVcam"), 0);
    EXPECT_NEAR(gunCamera().fieldOfView(), 40.0f, 1e-3f);

    other->isLoadShooting(false);
    Frame(61);
    EXPECT_NEAR(gunCamera().fieldOfView(), 60.0f, 1e-3f);
}

TEST_F(CameraRig, ListenersOfEveryMainMenuEntryAreNotStackedUp) {
    LoadRig();
    LoadLevelWithPlayer({0, 0, 0});
    // Counted before the first state change, so listeners made on entry are part of the
    // difference. Three entries that each left two behind would give before + 6 instead of before
    // + 2.
    const int before = contexts.game->count();
    for (int i = 0; i < 3; ++i) {
        SetState(GameState::MainMenu);
        Frame();
        SetState(GameState::Gameplay);
        Frame();
    }
    EXPECT_EQ(contexts.game->count(), before + 2)
        << "one listener entity each for the manager and the gun camera";
}

// The speed of a drag of one inch along the camera's right in one pass of the system.
struct ZoomSpeedCase {
    float mainFov;
    float zoomFov;
    float currentFov;
    float speed;
};

TEST_F(CameraRig, TheSteeringSpeedFollowsTheFieldOfViewBetweenZoomedInAndOut) {
    // The speed runs linearly from zoomInspeed 10 at the zoomed-in field of view to zoomOutspeed
    // 30 at the wide one. At 45 between 30 and 60 the share is (45 - 30) / 30 = 0.5, so the speed
    // is 10 + 0.5 * 20 = 20; at 90 the share of 2 is held at 1, which gives 30.
    const ZoomSpeedCase cases[] = {
        {60, 30, 45, 20}, // halfway
        {60, 30, 30, 10}, // zoomed in
        {60, 30, 60, 30}, // zoomed out
        {60, 30, 90, 30}, // beyond: clamped
        {40, 40, 40, 10}, // equal fields of view: zoomed in, no division by zero
    };
    Play();
    for (const ZoomSpeedCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "fov " << c.currentFov << " between " << c.mainFov << " and " << c.zoomFov);
        cameraConfig.mainCameraFov = c.mainFov;
        cameraConfig.zoomCameraFov = c.zoomFov;
        zoomTarget().position({0, 0, 100});
        mainCamera().fieldOfView(c.currentFov);
        Drag({1, 0});
        // Just the systems run: a full frame would also update the cameras, which could replace
        // the field of view set above.
        systems.Execute();
        ASSERT_TRUE(zoomEntity().hasPosition());
        const glm::vec3 moved = zoomEntity().position().value - glm::vec3(0, 0, 100);
        EXPECT_NEAR(moved.x, timer.FixedStep() * c.speed, 1e-4f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    }
}

TEST_F(CameraRig, SteeringOnlyHappensInPlay) {
    LoadRig();
    SetState(GameState::MainMenu);
    Frame();
    Drag({1, 1});
    Frame();
    EXPECT_FALSE(zoomEntity().hasPosition());
}

TEST_F(CameraRig, ALongDragKeepsTheSteeredTargetInsideTheConeAroundTheCameraForward) {
    Play();
    cameraConfig.mainCameraFov = 60.0f;
    const float cone = ZoomSteeringConeDegrees(cameraConfig.mainCameraFov);
    EXPECT_FLOAT_EQ(cone, 30.0f);
    // At 100 units ahead the edge of a 30 degree cone lies about 57.7 units to the side (100 * tan
    // 30). These drags to the right, down and along the diagonal are long enough to go far past
    // it.
    for (glm::vec2 drag : {glm::vec2(1e4f, 0), glm::vec2(0, -1e4f), glm::vec2(3e3f, 3e3f)}) {
        zoomTarget().position({0, 0, 100});
        Drag(drag);
        systems.Execute();
        const glm::vec3 steered = zoomEntity().position().value;
        const glm::vec3 fromCamera = steered - mainCamera().transform().position();
        const float degrees =
            glm::degrees(std::acos(glm::dot(glm::normalize(fromCamera), mainCamera().transform().forward())));
        EXPECT_NEAR(degrees, cone, 1e-2f) << "on the cone's edge";
        EXPECT_GT(fromCamera.z, 0.0f);
    }
    zoomTarget().position({0, 0, 100});
    Drag({1, 0});
    systems.Execute();
    EXPECT_NEAR(zoomEntity().position().value.x, timer.FixedStep() * 30.0f, 1e-4f)
        << "a short drag is not clamped";
}

TEST_F(CameraRig, ZoomedInTheTargetGlidesTowardTheSteeredDirection) {
    GameEntity& player = Play();
    player.isLoadShooting(true);
    Frame(2);
    ASSERT_FLOAT_EQ(mainCamera().fieldOfView(), 30.0f);
    zoomTarget().position({0, 0, 100});
    zoomEntity().ReplacePosition({50, 0, 50}); // 45 degrees to the right
    Frame();
    // The steered position counts as a direction: it is pushed out to the target's distance of
    // 100, giving about (70.7, 0, 70.7). One frame covers 0.6 of the gap, so the target lands near
    // (42.4, 0, 82.4).
    const glm::vec3 goal = glm::normalize(glm::vec3(1, 0, 1)) * 100.0f;
    const glm::vec3 expected = glm::vec3(0, 0, 100) + (goal - glm::vec3(0, 0, 100)) * 0.6f;
    EXPECT_NEAR(glm::distance(zoomTarget().position(), expected), 0.0f, 1e-3f);
}

TEST_F(CameraRig, ATargetOrSteeredPositionBehindTheCameraIsDroppedAndTheTargetRecentred) {
    GameEntity& player = Play();
    player.isLoadShooting(true);
    Frame(2);
    zoomTarget().position({30, 0, 90});
    // The camera is at the origin looking along +z, so z = -5 lies behind it, although the target
    // itself is still in front.
    zoomEntity().ReplacePosition({10, 0, -5});
    Frame();
    EXPECT_FALSE(zoomEntity().hasPosition());
    EXPECT_NEAR(glm::distance(zoomTarget().position(), glm::vec3(0, 0, 100)), 0.0f, 1e-4f);

    player.isLoadShooting(false);
    Frame(2);
    zoomTarget().position({0, 5, -50}); // the camera turned away, zoomed out
    Frame();
    EXPECT_NEAR(glm::distance(zoomTarget().position(), glm::vec3(0, 0, 100)), 0.0f, 1e-4f);
}

TEST_F(CameraRig, AnyStateChangeRecentresTheTargetAndDropsTheSteeredPosition) {
    // One rig serves all three rounds: it is loaded in the first and then goes from play to game
    // over, to the menu and to play again, so each round is a real change of state.
    for (GameState next : {GameState::GameOver, GameState::MainMenu, GameState::Gameplay}) {
        SCOPED_TRACE(static_cast<int>(next));
        if (!contexts.meta->hasMainCamera()) {
            Play();
        }
        zoomTarget().position({40, 10, 60});
        zoomEntity().ReplacePosition({40, 10, 60});
        SetState(next);
        Frame();
        EXPECT_FALSE(zoomEntity().hasPosition());
        EXPECT_NEAR(glm::distance(zoomTarget().position(), ZoomTargetRestPoint(mainCamera().transform())),
                    0.0f, 1e-4f);
    }
}

TEST_F(CameraRig, OutOfZoomTheTargetRestsAheadOnlyWithRecenterOnZoomOut) {
    Play();
    zoomTarget().position({40, 0, 60});
    Frame();
    EXPECT_NEAR(zoomTarget().position().x, 40.0f, 1e-5f) << "recenterOnZoomOut off: left alone";

    // Switched on while the rig is running, and the next frame must already follow it, so the
    // value cannot be one kept from setup.
    playerConfig.crosshairConfig.recenterOnZoomOut = true;
    zoomEntity().ReplacePosition({40, 0, 60});
    Frame();
    EXPECT_FALSE(zoomEntity().hasPosition());
    EXPECT_NEAR(glm::distance(zoomTarget().position(), glm::vec3(0, 0, 100)), 0.0f, 1e-4f);
}

TEST_F(CameraRig, TheMainCameraFollowsThePlayerAndALevelUnloadLeavesItInPlace) {
    LoadRig();
    LoadLevelWithPlayer({5, 2, -3});
    SetState(GameState::MainMenu);
    Frame(2);
    EXPECT_EQ(vcam("MainVcam").follow(), &world.Find("Player").transform());
    EXPECT_NEAR(glm::distance(mainCamera().transform().position(), glm::vec3(5, 2, -3)), 0.0f, 1e-5f);

    world.Find("Player").transform().position({6, 2, -3});
    Frame();
    EXPECT_NEAR(mainCamera().transform().position().x, 6.0f, 1e-5f);

    world.scenes().UnloadScene(*world.scenes().GetSceneByName("Level"));
    // The player's entity was made by the fixture, so unloading the level does not remove it; the
    // reset does, before a frame could use its pointer to the destroyed transform.
    contexts.game->Reset();
    Frame(3);
    EXPECT_EQ(vcam("MainVcam").follow(), nullptr);
    EXPECT_NEAR(glm::distance(mainCamera().transform().position(), glm::vec3(6, 2, -3)), 0.0f, 1e-5f);

    LoadLevelWithPlayer({-4, 1, 0});
    SetState(GameState::MainMenu);
    Frame(2);
    EXPECT_NEAR(glm::distance(mainCamera().transform().position(), glm::vec3(-4, 1, 0)), 0.0f, 1e-5f)
        << "the next level's player is followed";
}

} // namespace
} // namespace Quillon
