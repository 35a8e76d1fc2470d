/*
 * Registers the component and its enums for reflection and packs its fields with the object's
 * current matrix for the bake.
 */
#include "platform/navigation/NavMeshSource.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(NavMeshSourceShape, Box, Plane)
QUILLON_REFLECT_ENUM(NavMeshSourceKind, Walkable, Solid)
QUILLON_REFLECT(NavMeshSource, field("shape", &NavMeshSource::shape), field("kind", &NavMeshSource::kind),
                field("center", &NavMeshSource::center), field("size", &NavMeshSource::size))

NavMeshBuildSource NavMeshSource::buildSource() const {
    // Filled by position, so the order must match NavMeshBuildSource's members.
    return {shape, kind, transform().localToWorldMatrix(), center, size};
}

} // namespace Quillon
