/*
 * Builds the key that orders one graphic against the others, from its nearest canvas, its scene's
 * index in the manager and its place in the tree; a graphic with no canvas or scene keeps 0 there.
 */
#include "platform/ui/DrawOrder.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Quillon {

GraphicDrawKey DrawKeyOf(const Graphic& graphic) {
    GraphicDrawKey key;
    const SceneObject& object = graphic.sceneObject();
    if (const Canvas* canvas = object.CachedComponentInParent<Canvas>()) {
        key.sortingOrder = canvas->sortingOrder();
    }
    if (const Scene* scene = object.scene()) {
        SceneManager& manager = object.manager();
        for (int i = 0; i < manager.sceneCount(); ++i) {
            if (&manager.GetSceneAt(i) == scene) {
                key.scene = i;
            }
        }
    }
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        key.path.push_back(t->GetSiblingIndex());
    }
    // The walk collects leaf first, but vectors compare from the front. A parent's {0, 2} is then
    // a prefix of its child's {0, 2, 1}, so the parent draws first.
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

} // namespace Quillon
