#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace Quillon {

class NavObstacle;

// Closes the navmesh under its box (in its object's space) while it is active and enabled: paths
// through it become partial or go round, agents stop at it. The box is read at the bake; the bake
// gives it polygons of its own.
class NavMeshObstacle final : public Behaviour {
public:
    NavMeshObstacle() = default;
    ~NavMeshObstacle() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 center() const { return _center; }
    void center(glm::vec3 value) { _center = value; }
    glm::vec3 size() const { return _size; }
    void size(glm::vec3 value) { _size = value; }

    // Whether the last bake gave it polygons to close.
    bool carvesNavMesh() const;

private:
    friend class NavMesh;
    static const bool kRegistered;

    NavObstacle& obstacle();
    // Reads the box from the transform; an inactive obstacle is registered closed-off, open.
    void PrepareForBake();

    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    NavObstacle* _obstacle = nullptr;
};

} // namespace Quillon
