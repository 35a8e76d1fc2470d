#pragma once

namespace Quillon {

class GameContext;
class GameEntity;
class PathAnimation;

// The path animation of a route object (its AutoPath); null when the object or its path is missing.
PathAnimation* RoutePath(GameEntity* routeObject);

// The route objects of the level; each null when the level has none.
PathAnimation* HelicopterRoute(GameContext& game);
PathAnimation* PlayerRoute(GameContext& game);
PathAnimation* LookAtRoute(GameContext& game);

// Every time-scale change of a route glides over this long.
inline constexpr float kRouteTimeScaleSeconds = 1.0f;

} // namespace Quillon
