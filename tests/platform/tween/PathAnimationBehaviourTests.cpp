/*
 * Tests the route component as a scene uses it: loaded from JSON, bound to its object's transform
 * and driven by the shared tween manager. A test loads a scene, fetches the component, and then
 * advances the tweens by hand in fixed steps, so positions can be worked out from speed and
 * elapsed time. Since that manager is shared between tests, counts of active tweens are compared
 * with a count taken at the start.
 */
#include "platform/scene/Transform.h"
#include "platform/tween/PathAnimation.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneLoop.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

// The game's tweens advance once per frame after the behaviours; SceneLoop has no tween pass.
void RunTweenFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        // The same step is passed as scaled and as unscaled time, so tweens advance alike
        // whichever of the two they follow.
        Tween::manager().Update(deltaTime, deltaTime);
    }
}

// From (0, 5, 0) the route runs 10 units along X and then 10 along Z. Being speed based, its
// "duration" of 2 is read as units per second.
constexpr const char* kHelicopterScene = R"({"objects": [
    {"name": "Helicopter", "position": [0, 5, 0], "components": [
        {"type": "PathAnimation", "waypoints": [[10, 5, 0], [10, 5, 10]], "duration": 2,
         "isSpeedBased": true, "pathType": "Linear", "ease": "Linear", "loops": 1, "loopType": "Restart",
         "autoPlay": false, "id": "helicopter"}]}]})";

TEST(PathAnimationBehaviour, TheDesignerRouteMovesItsObjectOnlyWhilePlaying) {
    SceneLoop world;
    world.LoadScene("Level", kHelicopterScene);
    auto& route = world.Get<PathAnimation>("Helicopter");
    Transform& helicopter = world.Find("Helicopter").transform();
    EXPECT_EQ(route.id, "helicopter");
    ASSERT_TRUE(route.tween().IsActive()) << "made when the object awakes";

    RunTweenFrames(10, 0.1f);
    EXPECT_EQ(helicopter.position(), glm::vec3(0, 5, 0)) << "autoPlay off waits for Play";

    route.Play();
    RunTweenFrames(10, 0.1f); // 2 units per second from where the object stands
    EXPECT_NEAR(glm::distance(helicopter.position(), glm::vec3(2, 5, 0)), 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(route.tween().Duration(), 10.f) << "20 units at 2 per second";

    route.Pause();
    RunTweenFrames(10, 0.1f);
    // A second passed while paused, which would otherwise have carried the object on to 4.
    EXPECT_NEAR(helicopter.position().x, 2.f, 1e-4f);
    // The id from the scene file finds the tween in the manager, and pausing does not remove it.
    EXPECT_EQ(Tween::manager().TweensById("helicopter").size(), 1u);
}

TEST(PathAnimationBehaviour, TheTimeScaleGlidesToItsValueAndTheNewestAnimationWins) {
    SceneLoop world;
    world.LoadScene("Level", kHelicopterScene);
    auto& route = world.Get<PathAnimation>("Helicopter");
    route.timeScale(0.f);
    // The glide is a tween of its own, so it advances although the route it acts on stands at time
    // scale 0.
    route.AnimateTimeScale(1.f, 1.f);
    route.Play();
    RunTweenFrames(5, 0.1f);
    EXPECT_NEAR(route.timeScale(), EvaluateEase(kDefaultEase, 0.5f), 1e-4f) << "the tween platform's ease";
    const float halfway = world.Find("Helicopter").transform().position().x;
    EXPECT_GT(halfway, 0.f);
    // At full speed the route would have covered 1 unit in this half second.
    EXPECT_LT(halfway, 0.5f) << "slower than full speed while gliding in";

    // A stop that comes while still speeding up takes over from there.
    const Tween stop = route.AnimateTimeScale(0.f, 1.f);
    RunTweenFrames(5, 0.1f);
    const float from = EvaluateEase(kDefaultEase, 0.5f);
    // Half way through the stop, the reached scale has shrunk by the eased half: from minus from
    // times ease(0.5).
    EXPECT_NEAR(route.timeScale(), from * (1.f - EvaluateEase(kDefaultEase, 0.5f)), 1e-4f);
    // Five more frames would make up the full second; the sixth covers rounding in the summed
    // steps.
    RunTweenFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(route.timeScale(), 0.f);
    EXPECT_FALSE(stop.IsActive()) << "done and gone";
    const float stopped = world.Find("Helicopter").transform().position().x;
    RunTweenFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(world.Find("Helicopter").transform().position().x, stopped);
}

TEST(PathAnimationBehaviour, DestroyingTheObjectKillsTheRouteAndItsTimeScaleAnimation) {
    SceneLoop world;
    const int before = Tween::manager().activeCount();
    world.LoadScene("Level", kHelicopterScene);
    auto& route = world.Get<PathAnimation>("Helicopter");
    // Copies of the handles are kept because the component, and the reference to it, are gone
    // after the destroy.
    const Tween tween = route.tween();
    // Five seconds long, so it is certain to be still running when the object goes.
    const Tween glide = route.AnimateTimeScale(0.f, 5.f);
    EXPECT_EQ(Tween::manager().activeCount(), before + 2);
    world.scenes().Destroy(world.Find("Helicopter"));
    // A whole frame passes before the checks, so they hold even if destruction waits for the end
    // of the frame.
    world.RunFrame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(glide.IsActive());
    EXPECT_EQ(Tween::manager().activeCount(), before);
    RunTweenFrames(3, 0.1f); // nothing left that writes to the destroyed transform
}

TEST(PathAnimationBehaviour, ALocalRouteRidesOnItsMovingParent) {
    SceneLoop world;
    // The waypoint is in the parent's space and autoPlay is left out, so the route starts without
    // a call to Play.
    world.LoadScene("Level", R"({"objects": [
        {"name": "Helicopter", "position": [100, 0, 0], "children": [
            {"name": "Player", "position": [0, 2, 0], "components": [
                {"type": "PathAnimation", "waypoints": [[0, 2, 4]], "duration": 1, "isLocal": true}]}]}]})");
    Transform& helicopter = world.Find("Helicopter").transform();
    Transform& player = world.Find("Helicopter/Player").transform();
    RunTweenFrames(5, 0.1f);
    // Moved half way through the ride. The local end point stays (0, 2, 4), and the world position
    // follows the parent to (200, 2, 4).
    helicopter.position({200, 0, 0});
    RunTweenFrames(5, 0.1f);
    EXPECT_NEAR(glm::distance(player.localPosition(), glm::vec3(0, 2, 4)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(player.position(), glm::vec3(200, 2, 4)), 0.f, 1e-4f);
}

TEST(PathAnimationBehaviour, AnimatingTheTimeScaleOfARouteWithoutTweenDoesNothing) {
    // Made outside any scene, so no tween was created; the call hands back an inactive handle
    // instead of throwing.
    PathAnimation route;
    const Tween glide = route.AnimateTimeScale(1.f, 1.f);
    EXPECT_FALSE(glide.IsActive());
}

} // namespace
