/*
 * Keeps a global list of the enabled mesh renderers, so that drawing needs no scene walk. Enabling
 * appends a renderer and stores its index; disabling or destroying it uses that index to remove it
 * in constant time.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(PrimitiveMesh, Box, Sphere, Cylinder, Capsule, Plane, Cone)

namespace {

std::vector<MeshRenderer*>& RendererRegistry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

MeshRenderer::~MeshRenderer() {
    Unregister();
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() {
    return RendererRegistry();
}

void MeshRenderer::OnEnable() {
    // A second enable without a disable must not list the renderer twice.
    if (_registryIndex < 0) {
        auto& renderers = RendererRegistry();
        _registryIndex = static_cast<int>(renderers.size());
        renderers.push_back(this);
    }
}

void MeshRenderer::OnDisable() {
    Unregister();
}

// Swap with the last one, so a crowd of renderers going away costs no shifting.
void MeshRenderer::Unregister() {
    // Makes removal repeatable: the destructor calls this even after OnDisable.
    if (_registryIndex < 0) {
        return;
    }
    auto& renderers = RendererRegistry();
    MeshRenderer* last = renderers.back();
    renderers[static_cast<std::size_t>(_registryIndex)] = last;
    // Removing A from [A, B, C] gives [C, B] with C at 0. If this is itself the last, the -1 below
    // must come after this line.
    last->_registryIndex = _registryIndex;
    renderers.pop_back();
    _registryIndex = -1;
}

const bool MeshRenderer::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<MeshRenderer>(
        "MeshRenderer", field("mesh", &MeshRenderer::_mesh), field("color", &MeshRenderer::_color),
        field("ruinedColor", &MeshRenderer::_ruinedColor), field("ruined", &MeshRenderer::_ruined));
    return true;
}();

} // namespace Quillon
