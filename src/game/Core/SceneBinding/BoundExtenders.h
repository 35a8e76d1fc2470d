#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Quillon {

class Behaviour;
class SceneObject;
class SceneObjectEntity;

// Designer-data checks see objects as loaded, before any binding made its entity. These answer
// what a binding will gather when it does.

// Every binding on `root` and below, depth first in child order.
void ForEachBinding(SceneObject& root, const std::function<void(SceneObjectEntity&)>& visit);

// The behaviours the binding gathers as extender candidates: on its own object and below, down to
// the next object with a binding of its own.
void GatherBoundBehaviours(const SceneObjectEntity& binding, std::vector<Behaviour*>& out);

// The first T among gathered behaviours; null when there is none.
template <class T>
T* FirstOf(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* behaviour : behaviours) {
        if (T* found = dynamic_cast<T*>(behaviour)) {
            return found;
        }
    }
    return nullptr;
}

// The first T among the behaviours the binding gathers; null when there is none.
template <class T>
T* BoundExtender(const SceneObjectEntity& binding) {
    std::vector<Behaviour*> behaviours;
    GatherBoundBehaviours(binding, behaviours);
    return FirstOf<T>(behaviours);
}

// True when the binding names the plain extender `name` in its componentProcessors.
bool NamesProcessor(const SceneObjectEntity& binding, std::string_view name);

} // namespace Quillon
