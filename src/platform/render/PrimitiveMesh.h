#pragma once

namespace Quillon {

// The meshes the renderer draws: unit-sized, centred on the object, scaled by its transform.
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Plane, Cone };

} // namespace Quillon
