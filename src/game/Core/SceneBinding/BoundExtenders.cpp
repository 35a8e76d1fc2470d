/*
 * Walks loaded scene objects to tell which behaviours belong to which binding. One walk visits
 * every binding in a tree, nested ones too; the other stops at nested bindings, so each behaviour
 * goes to the nearest binding at or above it.
 */
#include "game/Core/SceneBinding/BoundExtenders.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {
namespace {

void VisitBindings(SceneObject& object, const std::function<void(SceneObjectEntity&)>& visit) {
    if (auto* binding = object.GetComponent<SceneObjectEntity>()) {
        visit(*binding);
    }
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        VisitBindings(transform.GetChild(i)->sceneObject(), visit);
    }
}

void GatherBelow(const SceneObject& object, const SceneObject& bound, std::vector<Behaviour*>& out) {
    // The starting object is exempt, or the walk would end at once on its own binding. With A
    // bound, B below it unbound and C below B bound, A gathers from A and B.
    if (&object != &bound && object.GetComponent<SceneObjectEntity>() != nullptr) {
        return;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        out.push_back(&object.GetComponentAt(i));
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        GatherBelow(transform.GetChild(i)->sceneObject(), bound, out);
    }
}

} // namespace

void ForEachBinding(SceneObject& root, const std::function<void(SceneObjectEntity&)>& visit) {
    VisitBindings(root, visit);
}

// Results are added to out, which is not cleared first.
void GatherBoundBehaviours(const SceneObjectEntity& binding, std::vector<Behaviour*>& out) {
    GatherBelow(binding.sceneObject(), binding.sceneObject(), out);
}

bool NamesProcessor(const SceneObjectEntity& binding, std::string_view name) {
    return std::find(binding.componentProcessors.begin(), binding.componentProcessors.end(), name) !=
           binding.componentProcessors.end();
}

} // namespace Quillon
