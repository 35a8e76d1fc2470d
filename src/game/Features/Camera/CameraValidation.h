#pragma once

#include <string>
#include <vector>

namespace Quillon {

class CameraConfig;
class SceneObject;

// Values of the camera tuning that cannot work. --validate reports these.
std::vector<std::string> CameraConfigProblems(const CameraConfig& config);

// What the rig's behaviours under `root` lack (a camera on the object, the fields they read), each
// as "object "<path>": <problem>". --validate reports these for every scene and template.
std::vector<std::string> CameraRigProblems(SceneObject& root);

} // namespace Quillon
