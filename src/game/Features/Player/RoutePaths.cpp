/*
 * Finds the path animations that the route systems steer. The three named lookups share RoutePath,
 * which turns a missing entity and a missing path into the same null, so callers need one test.
 */
#include "game/Features/Player/RoutePaths.h"

#include "game/Core/Entities/Generated/Game/GameContext.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"

namespace Quillon {

PathAnimation* RoutePath(GameEntity* routeObject) {
    // The null test stands first, so the entity is not read through a null pointer.
    return routeObject != nullptr && routeObject->hasAutoPath() ? routeObject->autoPath().instance : nullptr;
}

PathAnimation* HelicopterRoute(GameContext& game) {
    return RoutePath(game.helicopterPathEntity());
}

PathAnimation* PlayerRoute(GameContext& game) {
    return RoutePath(game.playerEntity());
}

PathAnimation* LookAtRoute(GameContext& game) {
    return RoutePath(game.playerLookAtEntity());
}

} // namespace Quillon
