/*
 * Checks that asset validation finds routes and checkpoints that could not work in play.
 * SceneProblems writes a throwaway project with one scene, Level, runs ValidateAssets on it and
 * hands back the problem texts. HelicopterWith builds the scene for the tests that vary speed and
 * depth, while the others spell their objects out. The tests compare the whole list, or assert its
 * size first, so an extra problem fails them just as a missing one does.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

// `objects` is spliced between the brackets of the scene's object array, so it must be JSON
// objects separated by commas, without brackets of its own.
std::vector<std::string> SceneProblems(const std::string& objects) {
    TempDirectory root;
    std::filesystem::create_directories(root.path() / "scenes");
    // Each ofstream is a temporary that closes at the end of its statement, so both files are
    // fully written before ValidateAssets reads them. The directories are made first because
    // ofstream does not create them.
    std::ofstream(root.path() / "build.json") << R"({"scenes": ["Level"]})";
    std::ofstream(root.path() / "scenes" / "Level.json") << R"({"objects": [)" + objects + "]}";
    return ProblemsIn(ValidateAssets(root.path().string()), (root.path() / "scenes" / "Level.json").string());
}

// A helicopter flying +z from the origin at `speed`, and a checkpoint `depth` deep at z = 20.
std::string HelicopterWith(float speed, float depth, const std::string& checkpointProcessor) {
    // With isSpeedBased set, "duration" carries units per second, so `speed` goes there. autoPlay
    // is off because a route that starts by itself is a problem of its own. The checkpoint has a
    // parent, so problems name it "Route/Checkpoint".
    return R"({"name": "Helicopter", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHelicopterPathComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[0, 0, 100]], "duration": )" +
           std::to_string(speed) + R"(, "isSpeedBased": true, "autoPlay": false},
            {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
            {"type": "CollisionEventsDetector"}]},
        {"name": "Route", "children": [{"name": "Checkpoint", "position": [0, 0, 20], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": [")" +
           checkpointProcessor + R"("]},
            {"type": "BoxCollider", "size": [4, 4, )" +
           std::to_string(depth) + "]}]}]}";
}

// The empty list also shows that the scene from HelicopterWith has no other problem, so the next
// test can put its single problem down to the speed.
TEST(RouteValidation, ACompleteRouteWithDeepEnoughCheckpointsPasses) {
    // 10 units per second move 3.33 units in a slow frame; 3 deep plus the helicopter's 1 overlaps 4.
    EXPECT_EQ(SceneProblems(HelicopterWith(10, 3, "AddStopHelicopterCPComponent")),
              std::vector<std::string>{});
}

// At 30 units per second a slow frame of a third of a second covers 10 units, while the overlap is
// still 3 + 1 = 4. The helicopter could be before the checkpoint in one frame and beyond it in the
// next.
TEST(RouteValidation, ACheckpointThatOneSlowFrameCanJumpOverIsNamedWithTheDepthItNeeds) {
    for (const char* processor : {"AddStopHelicopterCPComponent", "AddStartStageHelicopterCPComponent"}) {
        const std::vector<std::string> problems = SceneProblems(HelicopterWith(30, 3, processor));
        // A fatal assertion, because problems[0] below must not be read from an empty list.
        ASSERT_EQ(problems.size(), 1u) << processor;
        EXPECT_EQ(problems[0],
                  R"(object "Route/Checkpoint": the helicopter route overlaps this checkpoint for 4 )"
                  R"(units, but one slow frame moves the helicopter up to 10 units: make it at least )"
                  R"(that deep along the route (the helicopter could pass it unseen))");
    }
}

// The marker moves along z at x = 0 and the checkpoint's centre lies 30 units to the side. The two
// radii reach only 5 + 0.5 = 5.5, so they cannot touch, although z = 50 is well within the route.
TEST(RouteValidation, ACheckpointOffTheRouteIsNeverPassed) {
    const std::string scene = R"({"name": "Marker", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerLookAtComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[0, 0, 100]], "duration": 5, "autoPlay": false},
            {"type": "SphereCollider", "radius": 0.5, "isTrigger": true},
            {"type": "CollisionEventsDetector"}]},
        {"name": "Aside", "position": [30, 0, 50], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddStopLookAtCPComponent"]},
            {"type": "SphereCollider", "radius": 5}]})";
    EXPECT_EQ(SceneProblems(scene),
              std::vector<std::string>{
                  R"(object "Aside": the look-at marker route never passes through this checkpoint)"});
}

// The player is held to less than the other two: it has neither collider nor detector, yet only
// its path is reported. Marker does have a BoxCollider, but without isTrigger it counts as no
// trigger collider.
TEST(RouteValidation, RouteObjectsAndCheckpointsLackingWhatTheSystemsReadAreNamed) {
    const std::string scene = R"(
        {"name": "Helicopter", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHelicopterPathComponent"]},
            {"type": "AddAutoPathComponent"}]},
        {"name": "Player", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "duration": 0}]},
        {"name": "Marker", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerLookAtComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[0, 0, 1]]},
            {"type": "BoxCollider"}]},
        {"name": "Stop", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddStopHelicopterCPComponent"]}]},
        {"name": "Marker2", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerLookAtComponent"]}]})";
    // Problems come in the order of the objects in the scene, and the duplicate marker is reported
    // on the later one. The extra parentheses round the vector keep the macro from splitting its
    // arguments at the commas inside the braces.
    EXPECT_EQ(
        SceneProblems(scene),
        (std::vector<std::string>{
            R"(object "Helicopter": helicopter has no path: add a PathAnimation to the object of its AddAutoPathComponent (the route systems cannot move it))",
            R"(object "Helicopter": helicopter has no trigger collider (it never reaches a checkpoint))",
            R"(object "Helicopter": helicopter has no CollisionEventsDetector (it never reaches a checkpoint))",
            R"(object "Player": player's PathAnimation: field "waypoints" is empty (it goes nowhere))",
            R"(object "Player": player's PathAnimation: field "duration" is 0; it must be above 0)",
            R"(object "Marker": look-at marker's PathAnimation: field "autoPlay" is true; the route must wait for Gameplay (it would set off in the main menu))",
            R"(object "Marker": look-at marker has no trigger collider (it never reaches a checkpoint))",
            R"(object "Marker": look-at marker has no CollisionEventsDetector (it never reaches a checkpoint))",
            R"(object "Stop": checkpoint has no collider (no route can reach it))",
            R"(object "Marker2": look-at marker has no AutoPath: add an AddAutoPathComponent (the route systems cannot move it))",
            R"(object "Marker2": look-at marker has no trigger collider (it never reaches a checkpoint))",
            R"(object "Marker2": look-at marker has no CollisionEventsDetector (it never reaches a checkpoint))",
            R"(object "Marker2": a second look-at marker in the scene, after "Marker" (there is only one))",
        }));
}

} // namespace
} // namespace Quillon::Testing
