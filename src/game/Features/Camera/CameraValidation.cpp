/*
 * Finds camera settings and rig objects that cannot work and describes them as text. The two
 * problem functions gather their findings in a list instead of stopping at the first, and an empty
 * list means nothing was found. The static initializer at the end registers both as validation
 * rules, which put the file name in front of each message.
 */
#include "game/Features/Camera/CameraValidation.h"

#include "game/Features/Camera/AddMainCameraEntity.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/CameraFollowPlayer.h"
#include "game/Features/Camera/GunCameraBehaviour.h"
#include "game/Features/Camera/VirtualCameraManager.h"
#include "game/Features/Camera/ZoomLookAtBehaviour.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <sstream>

namespace Quillon {

namespace {

// Stream output drops trailing zeros: 60.0f becomes "60", where std::to_string would give
// "60.000000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void CheckFieldOfView(const char* name, float value, std::vector<std::string>& problems) {
    // The range is tested in negated form so that NaN, which fails both comparisons, is reported
    // too. Both ends are excluded: 0 and 180 are reported, 179.5 passes.
    if (!(value > 0.0f && value < 180.0f)) {
        problems.push_back(std::string("field \"") + name + "\" is " + Number(value) +
                           "; a field of view must lie between 0 and 180 degrees");
    }
}

template <class T>
void ForEachOnObject(SceneObject& root, auto&& check) {
    for (T* behaviour : root.GetComponentsInChildren<T>(true)) {
        check(*behaviour);
    }
}

} // namespace

std::vector<std::string> CameraConfigProblems(const CameraConfig& config) {
    std::vector<std::string> problems;
    // The negated test catches negative values and NaN; isfinite is needed for infinity, which
    // would pass as 0 or more. Exactly 0 is allowed.
    if (!(config.blendDuration >= 0.0f) || !std::isfinite(config.blendDuration)) {
        problems.push_back("field \"blendDuration\" is " + Number(config.blendDuration) +
                           "; it must be 0 or more");
    }
    CheckFieldOfView("mainCameraFov", config.mainCameraFov, problems);
    CheckFieldOfView("zoomCameraFov", config.zoomCameraFov, problems);
    CheckFieldOfView("gunCameraFov", config.gunCameraFov, problems);
    CheckFieldOfView("gunCameraZoomFov", config.gunCameraZoomFov, problems);
    return problems;
}

std::vector<std::string> CameraRigProblems(SceneObject& root) {
    std::vector<std::string> problems;
    auto report = [&](const Behaviour& behaviour, const std::string& problem) {
        problems.push_back("object \"" + behaviour.sceneObject().path() + "\": " + behaviour.typeName() +
                           ": " + problem);
    };
    // Shared by the two behaviours whose Init throws when the Camera is missing, so the fault
    // shows up in validation before a run hits it.
    auto needsCamera = [&](const Behaviour& behaviour) {
        if (behaviour.sceneObject().GetComponent<Camera>() == nullptr) {
            report(behaviour, "the object has no Camera");
        }
    };
    ForEachOnObject<AddMainCameraEntity>(root, needsCamera);
    ForEachOnObject<GunCameraBehaviour>(root, needsCamera);
    ForEachOnObject<VirtualCameraManager>(root, [&](VirtualCameraManager& manager) {
        // The pairs hold pointers to the manager's own fields, so `*camera` is the reference
        // itself and the test asks whether it is set.
        for (auto [name, camera] :
             {std::pair{"mainVcam", &manager.mainVcam}, std::pair{"zoomVcam", &manager.zoomVcam},
              std::pair{"freeVcam", &manager.freeVcam}}) {
            if (!*camera) {
                report(manager, std::string("field \"") + name + "\" is not set");
            }
        }
    });
    ForEachOnObject<CameraFollowPlayer>(root, [&](CameraFollowPlayer& follow) {
        if (follow.sceneObject().GetComponent<VirtualCamera>() == nullptr) {
            report(follow, "the object has no VirtualCamera");
        }
    });
    ForEachOnObject<ZoomLookAtBehaviour>(root, [&](ZoomLookAtBehaviour& zoom) {
        // Without this field ZoomLookAtBehaviour neither recenters nor steers its object, and it
        // logs nothing about it at run time.
        if (!zoom.mainCamera) {
            report(zoom, "field \"mainCamera\" is not set");
        }
    });
    return problems;
}

namespace {
// The constant exists to run the lambda during static initialization, which registers the rules
// without a call from elsewhere.
const bool cameraValidationRegistered = [] {
    AddValidationRule("the camera rig has what it reads",
                      [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
                          for (const std::string& problem : CameraRigProblems(root)) {
                              errors.push_back(file + ": " + problem);
                          }
                      });
    AddConfigValidationRule("camera tuning", [](const std::string& file, ConfigAsset& config, AssetDatabase&,
                                                std::vector<std::string>& errors) {
        // Configs of other types fail the cast and are passed over.
        if (const auto* cameraConfig = dynamic_cast<const CameraConfig*>(&config)) {
            for (const std::string& problem : CameraConfigProblems(*cameraConfig)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
