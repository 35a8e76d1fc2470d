#include "platform/physics/LayerMask.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quillon {

// The names are a setting of the physics world, so a fresh world (Physics::Reset) has the
// built-in ones again.

int LayerMask::NameToLayer(std::string_view name) {
    return Physics::world().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Physics::world().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    const PhysicsWorld& world = Physics::world();
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        int layer = world.NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    Physics::world().SetLayerName(layer, std::move(name));
}

} // namespace Quillon
