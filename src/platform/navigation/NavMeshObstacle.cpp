/*
 * Ties an object's box to an obstacle in the shared navigation world, created on first use.
 * Enabling and disabling only toggle that obstacle, while PrepareForBake copies the box from the
 * transform, so a later move goes unnoticed until it runs again.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/Navigation.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

// Registered from a member's initialiser, which may name the private fields.
const bool NavMeshObstacle::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<NavMeshObstacle>("NavMeshObstacle", field("center", &NavMeshObstacle::_center),
                                            field("size", &NavMeshObstacle::_size));
    return true;
}();

NavMeshObstacle::~NavMeshObstacle() {
    if (_obstacle != nullptr) {
        Navigation::world().DestroyObstacle(*_obstacle);
    }
}

NavObstacle& NavMeshObstacle::obstacle() {
    if (_obstacle == nullptr) {
        _obstacle = &Navigation::world().CreateObstacle();
        // A new obstacle starts out enabled; it stays off until OnEnable or PrepareForBake sets
        // its state.
        _obstacle->enabled(false);
    }
    return *_obstacle;
}

void NavMeshObstacle::Awake() {
    PrepareForBake();
}

void NavMeshObstacle::OnEnable() {
    obstacle().enabled(true);
}

void NavMeshObstacle::OnDisable() {
    obstacle().enabled(false);
}

bool NavMeshObstacle::carvesNavMesh() const {
    return _obstacle != nullptr && _obstacle->polygonCount() > 0;
}

void NavMeshObstacle::PrepareForBake() {
    NavObstacle& box = obstacle();
    const Transform& t = transform();
    box.center(t.TransformPoint(_center));
    // The obstacle has a centre, size and rotation but no scale, so the scale goes into its size.
    box.size(_size * t.lossyScale());
    box.rotation(t.rotation());
    box.enabled(isActiveAndEnabled());
}

} // namespace Quillon
