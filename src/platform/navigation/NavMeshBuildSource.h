#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

enum class NavMeshSourceShape {
    Box,   // a box of `size` around `center`
    Plane, // a quad of size.x by size.z around `center`, facing local up
};

enum class NavMeshSourceKind {
    Walkable, // its upward faces become ground
    Solid,    // nothing on it or inside it is walkable, and agents keep clear of it
};

// One piece of level geometry for the bake, in the local space of `transform`.
struct NavMeshBuildSource {
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    NavMeshSourceKind kind = NavMeshSourceKind::Walkable;
    glm::mat4 transform{1.0f}; // local to world
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

} // namespace Quillon
