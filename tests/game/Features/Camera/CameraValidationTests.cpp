/*
 * Writes a small asset folder holding a faulty camera rig and a faulty camera config, validates it
 * and compares the problems reported with the exact texts expected. The scene and the config are
 * checked separately, by filtering the errors on the file they belong to. Sound parts are mixed
 * in, so the test also shows what must not be reported.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

TEST(CameraValidation, ReportsARigMissingWhatItReadsAndTuningThatCannotWork) {
    TempDirectory root;
    std::filesystem::create_directories(root.path() / "config");
    std::filesystem::create_directories(root.path() / "scenes");
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before validation reads it.
    std::ofstream(root.path() / "build.json") << R"({"scenes": ["Core"]})";
    // Main is the sound object here: its CameraFollowPlayer sits beside a VirtualCamera and adds
    // no entry, while Follower has the same component without one.
    std::ofstream(root.path() / "scenes" / "Core.json") << R"({"objects": [
        {"name": "Eye", "components": [{"type": "AddMainCameraEntity"},
            {"type": "VirtualCameraManager", "mainVcam": {"ref": "main", "component": "VirtualCamera"}}]},
        {"name": "Main", "id": "main", "components": [{"type": "VirtualCamera"}, {"type": "CameraFollowPlayer"}]},
        {"name": "Rig", "children": [
            {"name": "Gun", "components": [{"type": "GunCameraBehaviour"}]},
            {"name": "Follower", "components": [{"type": "CameraFollowPlayer"}]},
            {"name": "Target", "components": [{"type": "ZoomLookAtBehaviour"}]}]}]})";
    // mainCameraFov 60 and gunCameraZoomFov 40 are in range and must stay unreported.
    std::ofstream(root.path() / "config" / "CameraConfig.json")
        << R"({"type": "CameraConfig", "blendDuration": -1, "mainCameraFov": 60, "zoomCameraFov": 0,
               "gunCameraFov": 200, "gunCameraZoomFov": 40})";

    const std::vector<std::string> errors = ValidateAssets(root.path().string());
    // Whole lists are compared, so a missing, extra or reordered message fails.
    EXPECT_EQ(ProblemsIn(errors, (root.path() / "scenes" / "Core.json").string()),
              (std::vector<std::string>{
                  R"(object "Eye": AddMainCameraEntity: the object has no Camera)",
                  R"(object "Eye": VirtualCameraManager: field "zoomVcam" is not set)",
                  R"(object "Eye": VirtualCameraManager: field "freeVcam" is not set)",
                  R"(object "Rig/Gun": GunCameraBehaviour: the object has no Camera)",
                  R"(object "Rig/Follower": CameraFollowPlayer: the object has no VirtualCamera)",
                  R"(object "Rig/Target": ZoomLookAtBehaviour: field "mainCamera" is not set)",
              }));
    EXPECT_EQ(ProblemsIn(errors, (root.path() / "config" / "CameraConfig.json").string()),
              (std::vector<std::string>{
                  R"(field "blendDuration" is -1; it must be 0 or more)",
                  R"(field "zoomCameraFov" is 0; a field of view must lie between 0 and 180 degrees)",
                  R"(field "gunCameraFov" is 200; a field of view must lie between 0 and 180 degrees)",
              }));
}

} // namespace
} // namespace Quillon::Testing
