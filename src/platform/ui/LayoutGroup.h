#pragma once

#include "platform/ui/LayoutController.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Quillon {

// Places the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) inside its rectangle less `padding` (left, right, top, bottom), `spacing`
// apart, in canvas units. `childAlignment` 0..8 (upper-left, upper-centre, upper-right, middle-left
// ... lower-right) places the block when it does not fill the space. With childControlWidth/Height
// a child gets its preferred size on that axis (shrunk towards its minimum when space is short);
// without, it keeps its size. childForceExpandWidth/Height shares the spare space out among the
// children. Children are anchored to the group's upper-left corner and placed by anchoredPosition
// and sizeDelta.
class LayoutGroup : public LayoutController {
public:
    int passOrder() const override { return 1; }
    void ApplyLayout() override;

    // What the children need, padding included, in canvas units.
    glm::vec2 MinSize() const;
    glm::vec2 PreferredSize() const;

    // 0..8; a value out of range reads as upper-left (and warns once).
    int childAlignment() const;

    glm::vec4 _padding{0.0f};
    float _spacing = 0.0f;
    int _childAlignment = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;

protected:
    // 0 lays the children along x, 1 along y.
    virtual int mainAxis() const = 0;

private:
    std::vector<RectTransform*> LaidOutChildren() const;
    float Needed(int axis, bool preferred) const;
    float PaddingOn(int axis) const;

    mutable bool _warnedAlignment = false;
};

class HorizontalLayoutGroup final : public LayoutGroup {
protected:
    int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public LayoutGroup {
protected:
    int mainAxis() const override { return 1; }
};

} // namespace Quillon
