/*
 * Labels the game's layers and then writes the collision rules for enemies, routes and enemy hit
 * colliders against every layer.
 */
#include "game/Features/Physics/GameLayers.h"

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quillon::GameLayers {

void Apply(PhysicsWorld& world) {
    world.SetLayerName(Ground, "Ground");
    world.SetLayerName(Enemy, "Enemy");
    world.SetLayerName(Building, "Building");
    world.SetLayerName(Explosive, "Explosive");
    world.SetLayerName(Route, "Route");
    world.SetLayerName(EnemyHit, "EnemyHit");
    world.SetLayerName(Gun, "Gun");
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // True means the pair is ignored. At layer 12 the Enemy call keeps the pair, and at layer
        // 9 the Route call does.
        world.IgnoreLayerCollision(Enemy, layer, layer != Route);
        world.IgnoreLayerCollision(Route, layer, layer != Enemy);
        world.IgnoreLayerCollision(EnemyHit, layer, true);
    }
}

} // namespace Quillon::GameLayers
