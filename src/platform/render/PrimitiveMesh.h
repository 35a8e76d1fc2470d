#pragma once

namespace Quillon {

// The meshes the renderer draws, centred on the object and scaled by its transform: Box 1 m on
// each side; Sphere 1 m across; Cylinder and Capsule 1 m across and 2 m tall along y (as the
// templates' colliders assume); Plane 1 m square in x-z facing +y; Cone 1 m across its base and
// 1 m tall, pointing +y.
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Plane, Cone };

inline constexpr int kPrimitiveMeshCount = 6;

} // namespace Quillon
