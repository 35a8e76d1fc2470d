/*
 * Gathers the mesh renderers of an object tree and switches them between normal and ruined colours
 * together. Awake collects them and Apply then works on that list, so renderers added later are
 * untouched until Collect runs again.
 */
#include "platform/render/MaterialSwap.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {

const bool MaterialSwap::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<MaterialSwap>("MaterialSwap", field("ruined", &MaterialSwap::_ruined));
    return true;
}();

void MaterialSwap::CollectRenderers(const SceneObject& root, std::vector<Ref<MeshRenderer>>& out) {
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        out.emplace_back(renderer);
    }
}

// Walks the tree afresh and needs no MaterialSwap; the _ruined flag of any on the tree stays as it
// was.
int MaterialSwap::SetRuined(const SceneObject& root, bool ruined) {
    int count = 0;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->ruined(ruined);
        ++count;
    }
    return count;
}

void MaterialSwap::Awake() {
    Collect();
    // Starting intact leaves each renderer's own designer look alone.
    if (_ruined) {
        Apply(true);
    }
}

void MaterialSwap::Collect() {
    // CollectRenderers appends, so without clearing, a second Collect would list renderers twice.
    _renderers.clear();
    CollectRenderers(sceneObject(), _renderers);
}

void MaterialSwap::Apply(bool ruined) {
    _ruined = ruined;
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        // A renderer destroyed since Collect yields null and is skipped.
        if (MeshRenderer* live = renderer.get()) {
            live->ruined(ruined);
        }
    }
}

std::size_t MaterialSwap::rendererCount() const {
    return static_cast<std::size_t>(std::count_if(_renderers.begin(), _renderers.end(),
                                                  [](const Ref<MeshRenderer>& r) { return bool(r); }));
}

} // namespace Quillon
