#pragma once

#include <span>
#include <string>
#include <vector>

namespace Quillon {

class SceneObject;
class SceneObjectEntity;

// What a route object (helicopter, look-at marker, player) or a checkpoint lacks of what the route
// systems read, each naming what to add; empty for a binding that is none of these.
std::vector<std::string> RouteBindingProblems(const SceneObjectEntity& binding);

// Problems of a scene's routes as a whole, each "object "<path>": <problem>": two route objects of
// one kind, and checkpoints that the route never passes or passes so briefly that one slow frame
// (the longest frame the game clock accepts) can carry the route object over them.
std::vector<std::string> RouteSceneProblems(std::span<SceneObject* const> roots);

// The longest frame of the game clock: the furthest a route moves at once is its speed times this.
float LongestFrameSeconds();

} // namespace Quillon
