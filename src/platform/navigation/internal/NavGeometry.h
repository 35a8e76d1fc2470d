#pragma once

#ifndef QUILLON_MODULE_NAVIGATION_INTERNAL
#error "navigation/internal/NavGeometry.h is private to the navigation module; use its public headers"
#endif

// Internal: geometry helpers of the bake and the obstacle search.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Quillon::internal {

// The eight corners of a box of `size` around `center` in the space of `transform`, in world space.
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& transform, glm::vec3 center, glm::vec3 size);

// Appends the box's twelve triangles, wound so that their normals point out of the box.
void AppendBoxTriangles(const std::array<glm::vec3, 8>& corners, std::vector<float>& vertices,
                        std::vector<int>& triangles);
// Appends the two triangles of a quad, wound so that their normal points along `up`.
void AppendQuadTriangles(const std::array<glm::vec3, 4>& corners, glm::vec3 up, std::vector<float>& vertices,
                         std::vector<int>& triangles);

// Convex hull of the points seen from above (x and z), counter-clockwise; y of the result is 0.
std::vector<glm::vec3> FootprintHull(const std::vector<glm::vec3>& points);
// Whether a point seen from above lies inside a convex counter-clockwise footprint.
bool IsInsideConvex(const std::vector<glm::vec3>& footprint, glm::vec3 point);

// Whether the transform keeps the local up axis vertical (only turns about y).
bool KeepsUpVertical(const glm::mat4& transform);

} // namespace Quillon::internal
