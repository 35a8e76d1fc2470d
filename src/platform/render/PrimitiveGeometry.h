#pragma once

#include "platform/render/PrimitiveMesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

// The triangles of a primitive mesh with outward normals, as the renderer uploads them once.
struct MeshGeometry {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f};
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // counter-clockwise seen from outside
};

// Near: what the camera sees up close; Far: fewer segments for objects that cover few pixels.
enum class MeshDetail { Near, Far };

MeshGeometry BuildPrimitiveGeometry(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Near);

} // namespace Quillon
