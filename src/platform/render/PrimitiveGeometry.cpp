#include "platform/render/PrimitiveGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace Quillon {

namespace {

// Segments around the y axis and rings pole to pole: coarse enough for software GL with hundreds
// of zombies, round enough under the lighting; the far detail is for what covers few pixels.
struct Detail {
    int segments;
    int rings;
};
constexpr Detail kNear{16, 10};
constexpr Detail kFar{8, 6};

using Vertex = MeshGeometry::Vertex;

std::uint32_t Add(MeshGeometry& mesh, glm::vec3 position, glm::vec3 normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void Quad(MeshGeometry& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void Box(MeshGeometry& mesh) {
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, chosen so u x v = n keeps the winding outward.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const std::uint32_t a = Add(mesh, c - u * 0.5f - v * 0.5f, n);
        const std::uint32_t b = Add(mesh, c + u * 0.5f - v * 0.5f, n);
        const std::uint32_t d = Add(mesh, c + u * 0.5f + v * 0.5f, n);
        const std::uint32_t e = Add(mesh, c - u * 0.5f + v * 0.5f, n);
        Quad(mesh, a, b, d, e);
    }
}

// A surface of revolution around y: `profile` gives (radius, y, normal radial part, normal y)
// for t in 0..1 from bottom to top.
template <class Profile>
void Revolve(MeshGeometry& mesh, int segments, int rows, Profile profile) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        const glm::vec4 p = profile(static_cast<float>(row) / static_cast<float>(rows));
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float x = std::cos(angle);
            const float z = std::sin(angle);
            Add(mesh, {p.x * x, p.y, p.x * z}, glm::normalize(glm::vec3(p.z * x, p.w, p.z * z)));
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(segments) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(s);
            // Angle grows from +x towards +z: seen from outside that runs clockwise, so go a, a+stride, ...
            Quad(mesh, a, a + stride, a + stride + 1, a + 1);
        }
    }
}

void Disc(MeshGeometry& mesh, int segments, float y, float radius, bool up) {
    const glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = Add(mesh, {0, y, 0}, normal);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        Add(mesh, {radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {centre, first + s + 1, first + s});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, first + s, first + s + 1});
        }
    }
}

void Sphere(MeshGeometry& mesh, int segments, float radius, float yOffset, float from, float to, int rows) {
    Revolve(mesh, segments, rows, [&](float t) {
        const float polar = glm::pi<float>() * (from + (to - from) * t) - glm::half_pi<float>();
        // Exactly on the axis at the poles, so their triangles close without slivers.
        const bool pole = std::abs(std::abs(polar) - glm::half_pi<float>()) < 1e-6f;
        const float r = pole ? 0.0f : std::cos(polar);
        const float y = pole ? (polar > 0 ? 1.0f : -1.0f) : std::sin(polar);
        return glm::vec4(radius * r, yOffset + radius * y, r, y);
    });
}

} // namespace

MeshGeometry BuildPrimitiveGeometry(PrimitiveMesh kind, MeshDetail detail) {
    const Detail d = detail == MeshDetail::Near ? kNear : kFar;
    const int n = d.segments;
    MeshGeometry mesh;
    switch (kind) {
    case PrimitiveMesh::Box:
        Box(mesh);
        break;
    case PrimitiveMesh::Sphere:
        Sphere(mesh, n, 0.5f, 0.0f, 0.0f, 1.0f, d.rings);
        break;
    case PrimitiveMesh::Cylinder:
        Revolve(mesh, n, 1, [](float t) { return glm::vec4(0.5f, -1.0f + 2.0f * t, 1.0f, 0.0f); });
        Disc(mesh, n, 1.0f, 0.5f, true);
        Disc(mesh, n, -1.0f, 0.5f, false);
        break;
    case PrimitiveMesh::Capsule:
        Sphere(mesh, n, 0.5f, -0.5f, 0.0f, 0.5f, d.rings / 2);
        Revolve(mesh, n, 1, [](float t) { return glm::vec4(0.5f, -0.5f + t, 1.0f, 0.0f); });
        Sphere(mesh, n, 0.5f, 0.5f, 0.5f, 1.0f, d.rings / 2);
        break;
    case PrimitiveMesh::Plane: {
        const glm::vec3 up(0, 1, 0);
        const std::uint32_t a = Add(mesh, {-0.5f, 0, -0.5f}, up);
        const std::uint32_t b = Add(mesh, {-0.5f, 0, 0.5f}, up);
        const std::uint32_t c = Add(mesh, {0.5f, 0, 0.5f}, up);
        const std::uint32_t d = Add(mesh, {0.5f, 0, -0.5f}, up);
        Quad(mesh, a, b, c, d);
        break;
    }
    case PrimitiveMesh::Cone: {
        // Slant normal: radius 0.5 over height 1 tilts it up by atan(0.5).
        const float ny = 0.5f / std::sqrt(1.25f);
        const float nr = 1.0f / std::sqrt(1.25f);
        Revolve(mesh, n, 1, [&](float t) { return glm::vec4(0.5f * (1.0f - t), -0.5f + t, nr, ny); });
        Disc(mesh, n, -0.5f, 0.5f, false);
        break;
    }
    }
    return mesh;
}

} // namespace Quillon
