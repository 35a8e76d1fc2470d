#pragma once

#include "platform/navigation/NavMeshBuildSource.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace Quillon {

// Marks its object's box or plane (in the object's space) as geometry for the navmesh bake.
class NavMeshSource final : public Behaviour {
public:
    // Designer fields.
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    NavMeshSourceKind kind = NavMeshSourceKind::Walkable;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The geometry as it stands now.
    NavMeshBuildSource buildSource() const;
};

} // namespace Quillon
