#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Route following of the enemies: the path generators of the level's routes, the hand-over of
// precomputed segments at path points and buildings, and the move on to onward routes.
class EnemyPathSystems final : public InjectableFeature {
public:
    explicit EnemyPathSystems(Contexts& contexts);
};

} // namespace Quillon
