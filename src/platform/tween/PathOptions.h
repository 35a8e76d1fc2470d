#pragma once

#include "platform/tween/TweenPath.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Quillon {

// How a path tween walks its waypoints. The path starts where the animated position is when the
// tween first plays and then passes every waypoint in order.
struct PathOptions {
    PathType type = PathType::Linear;
    bool closed = false; // come back to the start point at the end
    // The tween's duration argument is a speed in units per second; the duration follows from the
    // path's length when the tween first plays. Such a tween cannot go into a sequence.
    bool speedBased = false;
    // Receives the unit direction of travel after each move, for objects that face along the path.
    std::function<void(glm::vec3)> onDirection;
};

} // namespace Quillon
