#pragma once

#include <glm/vec3.hpp>

#include <optional>

namespace Quillon {

class Camera;
class Contexts;

// Where the zoom look-at object is on the main camera's screen (pixels, origin bottom left, z the
// depth); none without a main camera or a zoom look-at object.
std::optional<glm::vec3> ZoomTargetScreenPoint(Contexts& contexts, const Camera& camera);

} // namespace Quillon
