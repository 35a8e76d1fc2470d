/*
 * Answers what size an object needs and whether its parent's group should place it. Content is
 * asked first, then an enabled LayoutElement replaces the axes it sets. A layout group computes
 * its answer from its children through these same functions, so one call can descend through
 * nested groups.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Quillon {

QUILLON_REFLECT(LayoutElement, field("minWidth", &LayoutElement::_minWidth),
                field("minHeight", &LayoutElement::_minHeight),
                field("preferredWidth", &LayoutElement::_preferredWidth),
                field("preferredHeight", &LayoutElement::_preferredHeight),
                field("ignoreLayout", &LayoutElement::_ignoreLayout))

namespace {

// Gives null for a disabled component as well as an absent one, so disabling either has the same
// effect on layout.
template <typename T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component != nullptr && component->isActiveAndEnabled() ? component : nullptr;
}

// Sizes the element sets replace what the content says.
glm::vec2 Override(glm::vec2 size, float width, float height) {
    // Zero counts as a set size; negative, infinite and not-a-number values leave the content's
    // size. Each axis is decided alone.
    if (std::isfinite(width) && width >= 0.0f) {
        size.x = width;
    }
    if (std::isfinite(height) && height >= 0.0f) {
        size.y = height;
    }
    return size;
}

} // namespace

namespace LayoutUtility {

// A label adds nothing here, so text without a LayoutElement may be shrunk to 0.
glm::vec2 MinSize(const RectTransform& rect) {
    const SceneObject& object = rect.sceneObject();
    glm::vec2 size{0.0f};
    if (const LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        size = group->MinSize();
    }
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        size = Override(size, element->_minWidth, element->_minHeight);
    }
    return size;
}

glm::vec2 PreferredSize(const RectTransform& rect) {
    const SceneObject& object = rect.sceneObject();
    glm::vec2 size{0.0f};
    if (const LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        // A group hides a label on the same object: the label is asked only when no enabled group
        // exists.
        size = group->PreferredSize();
    } else if (const Label* label = Enabled<Label>(object)) {
        size = label->preferredSize();
    }
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        size = Override(size, element->_preferredWidth, element->_preferredHeight);
    }
    // Keeps preferred at or above minimum on both axes: a minimum of 100 with a preferred size of
    // 60 gives 100. Layout groups interpolate between the two.
    return glm::max(size, MinSize(rect));
}

bool TakesPartInLayout(const RectTransform& rect) {
    const SceneObject& object = rect.sceneObject();
    if (!object.activeInHierarchy()) {
        return false;
    }
    const LayoutElement* element = Enabled<LayoutElement>(object);
    // The ignore flag counts only while its LayoutElement is enabled.
    return element == nullptr || !element->_ignoreLayout;
}

} // namespace LayoutUtility

} // namespace Quillon
