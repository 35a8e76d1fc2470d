#include "platform/render/MeshRenderer.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(PrimitiveMesh, Box, Sphere, Cylinder, Capsule, Plane, Cone)

const bool MeshRenderer::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<MeshRenderer>(
        "MeshRenderer", field("mesh", &MeshRenderer::_mesh), field("color", &MeshRenderer::_color),
        field("ruinedColor", &MeshRenderer::_ruinedColor), field("ruined", &MeshRenderer::_ruined));
    return true;
}();

} // namespace Quillon
