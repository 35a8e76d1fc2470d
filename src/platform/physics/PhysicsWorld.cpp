// The world's settings: gravity, trigger queries, the layer matrix, layer names and the contact
// listener.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace Quillon {

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return _impl->gravity;
}

void PhysicsWorld::gravity(glm::vec3 value) {
    _impl->gravity = value;
    _impl->world->setGravity(ToBt(value));
    // Bullet stores gravity on each body as well as on the world, so bodies that use gravity get
    // the new value here. Freed slots have no rigid body, hence the alive test. Waking the body
    // lets a sleeping one react.
    for (auto& body : _impl->bodies) {
        if (body.alive && body.desc.useGravity) {
            body.rigid->setGravity(ToBt(value));
            body.rigid->activate(true);
        }
    }
}

bool PhysicsWorld::queriesHitTriggers() const {
    return _impl->queriesHitTriggers;
}
void PhysicsWorld::queriesHitTriggers(bool value) {
    _impl->queriesHitTriggers = value;
}

// Keeps the matrix symmetric: ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
// Both layers are checked before either row is touched.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    std::uint32_t before1 = _impl->collisionMatrix[layer1];
    if (ignore) {
        _impl->collisionMatrix[layer1] &= ~(1u << layer2);
        _impl->collisionMatrix[layer2] &= ~(1u << layer1);
    } else {
        _impl->collisionMatrix[layer1] |= 1u << layer2;
        _impl->collisionMatrix[layer2] |= 1u << layer1;
    }
    // Comparing one row is enough because both rows change together. A call that repeats the
    // current setting raises no flag.
    if (_impl->collisionMatrix[layer1] != before1) {
        _impl->matrixChanged = true;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return !_impl->LayersCollide(layer1, layer2);
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) {
        return -1;
    }
    // If two layers share a name, the lowest one is returned.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (_impl->layerNames[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string PhysicsWorld::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return _impl->layerNames[layer];
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    _impl->layerNames[layer] = std::move(name);
}

void PhysicsWorld::SetContactListener(ContactListener* listener) {
    _impl->listener = listener;
}

int PhysicsWorld::colliderCount() const {
    return _impl->liveColliders;
}
int PhysicsWorld::bodyCount() const {
    return _impl->liveBodies;
}

} // namespace Quillon
