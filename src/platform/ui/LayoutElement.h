#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace Quillon {

class RectTransform;

// Overrides the sizes layout groups and size fitters read for its object, in canvas units; a
// negative value leaves that size to the object's content. `ignoreLayout` takes the object out
// of its parent's layout group.
class LayoutElement final : public Behaviour {
public:
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _ignoreLayout = false;
};

// The sizes layout reads, in canvas units (reference pixels). An object's own layout group gives
// them, else its label (minimum 0, preferred the text's size), else nothing (0); an enabled
// LayoutElement overrides what it sets.
namespace LayoutUtility {

glm::vec2 MinSize(const RectTransform& rect);
glm::vec2 PreferredSize(const RectTransform& rect);
// Whether a layout group lays the object out (active, and not ignoring layout).
bool TakesPartInLayout(const RectTransform& rect);

} // namespace LayoutUtility

} // namespace Quillon
