/*
 * Keeps one shared list of the enabled graphics: enabling appends, disabling erases, and
 * destruction erases an entry still listed so no dangling pointer stays.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Quillon {

namespace {

std::vector<Graphic*>& Registry() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

} // namespace

Graphic::~Graphic() {
    if (_registered) {
        std::erase(Registry(), this);
    }
}

RectTransform* Graphic::rectTransform() const {
    return sceneObject().GetComponent<RectTransform>();
}

void Graphic::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void Graphic::OnDisable() {
    if (_registered) {
        std::erase(Registry(), this);
        _registered = false;
    }
}

// Returns the live list, not a copy: enabling or disabling a graphic while looping over it can
// invalidate the loop's iterators.
const std::vector<Graphic*>& Graphic::enabledGraphics() {
    return Registry();
}

} // namespace Quillon
