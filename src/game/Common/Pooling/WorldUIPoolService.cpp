/*
 * Recycles interface objects through a first-in, first-out queue that all templates share. Destroy
 * hides an object and queues it, and Create shows the oldest live one again or instantiates under
 * the root when none is left. Queue entries are references whose objects may have been destroyed
 * meanwhile, so readers check them before use.
 */
#include "game/Common/Pooling/WorldUIPoolService.h"

#include "game/Common/Utilities/ComponentCache.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quillon {

WorldUIPoolService::WorldUIPoolService(ComponentCache& componentCache, SceneManager& scenes)
    : _root(&scenes.CreateObject("World UI Pool").transform()), _componentCache(&componentCache) {}

SceneObject& WorldUIPoolService::Create(const SceneObject& templateObject, const glm::vec3& position,
                                        const glm::quat& rotation) {
    // Entries whose object has died are dropped on the way to the first live one. The template and
    // the pose matter only once the queue is empty.
    while (!_pool.empty()) {
        Ref<SceneObject> oldest = _pool.front();
        _pool.pop_front();
        if (oldest && !oldest->isDestroyed()) {
            SetAlpha(*oldest, 1.0f);
            return *oldest;
        }
    }
    return _root->sceneObject().manager().Instantiate(templateObject, position, rotation, _root);
}

void WorldUIPoolService::Destroy(SceneObject& obj) {
    // Hiding comes first because it throws for an object without a CanvasGroup, which then never
    // enters the queue.
    SetAlpha(obj, 0.0f);
    _pool.push_back(Ref<SceneObject>(obj));
}

void WorldUIPoolService::Prewarm(const SceneObject& templateObject, int count) {
    // All objects are held until the last is made; parking each at once would let the next Create
    // hand the same one back.
    std::vector<SceneObject*> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(&Create(templateObject));
    }
    for (SceneObject* obj : made) {
        Destroy(*obj);
    }
}

void WorldUIPoolService::Clear() {
    for (const Ref<SceneObject>& parked : _pool) {
        if (parked && !parked->isDestroyed()) {
            parked->manager().Destroy(*parked);
        }
    }
    _pool.clear();
}

// Parks what is still handed out: direct children of the root that are not queued. The queue check
// keeps a parked object from being entered twice, and an object moved to another parent is not
// found.
void WorldUIPoolService::Clean() {
    std::vector<SceneObject*> handedOut;
    for (int i = 0; i < _root->childCount(); ++i) {
        SceneObject& child = _root->GetChild(i)->sceneObject();
        if (!child.isDestroyed() &&
            std::none_of(_pool.begin(), _pool.end(),
                         [&](const Ref<SceneObject>& parked) { return parked == &child; })) {
            handedOut.push_back(&child);
        }
    }
    for (SceneObject* obj : handedOut) {
        Destroy(*obj);
    }
}

// Without a canvas group the object could not be hidden and would stay on screen while parked.
void WorldUIPoolService::SetAlpha(SceneObject& obj, float alpha) {
    CanvasGroup* group = _componentCache->GetComponent<CanvasGroup>(obj);
    if (group == nullptr) {
        throw std::runtime_error("object \"" + obj.path() +
                                 "\": WorldUIPoolService: the object has no CanvasGroup");
    }
    group->alpha(alpha);
}

} // namespace Quillon
