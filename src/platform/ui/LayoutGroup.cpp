/*
 * Lays out a group's children in a row or column, and reports the size the group itself needs.
 * Both jobs start from LaidOutChildren and SizesOf, and work in canvas units on axis 0 (x) or 1
 * (y), with mainAxis() choosing the direction, so one routine serves both group kinds. ApplyLayout
 * first measures every child along the main axis, then shares out the space as slots, and finally
 * writes each child's anchors, size and position.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quillon {

QUILLON_REFLECT(HorizontalLayoutGroup, field("padding", &HorizontalLayoutGroup::_padding),
                field("spacing", &HorizontalLayoutGroup::_spacing),
                field("childAlignment", &HorizontalLayoutGroup::_childAlignment),
                field("childControlWidth", &HorizontalLayoutGroup::_childControlWidth),
                field("childControlHeight", &HorizontalLayoutGroup::_childControlHeight),
                field("childForceExpandWidth", &HorizontalLayoutGroup::_childForceExpandWidth),
                field("childForceExpandHeight", &HorizontalLayoutGroup::_childForceExpandHeight))
QUILLON_REFLECT(VerticalLayoutGroup, field("padding", &VerticalLayoutGroup::_padding),
                field("spacing", &VerticalLayoutGroup::_spacing),
                field("childAlignment", &VerticalLayoutGroup::_childAlignment),
                field("childControlWidth", &VerticalLayoutGroup::_childControlWidth),
                field("childControlHeight", &VerticalLayoutGroup::_childControlHeight),
                field("childForceExpandWidth", &VerticalLayoutGroup::_childForceExpandWidth),
                field("childForceExpandHeight", &VerticalLayoutGroup::_childForceExpandHeight))

namespace {

float CanvasScale(const RectTransform& rect) {
    // Used as a divisor, so anything not finite and positive becomes 1.
    const float scale = rect.scaleFactor();
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// A child's sizes on one axis: its own when the group leaves its size alone.
struct AxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
};

AxisSizes SizesOf(const RectTransform& child, int axis, bool controlled) {
    // An uncontrolled child has one size, its current one, so minimum equals preferred and it
    // can't shrink. The absolute value covers flipped rectangles.
    if (!controlled) {
        const float current = std::abs(child.size()[axis]) / CanvasScale(child);
        return {current, current};
    }
    const float min = LayoutUtility::MinSize(child)[axis];
    return {min, std::max(min, LayoutUtility::PreferredSize(child)[axis])};
}

} // namespace

int LayoutGroup::childAlignment() const {
    if (_childAlignment >= 0 && _childAlignment <= 8) {
        return _childAlignment;
    }
    // Layout can ask for this again and again, so the flag limits the warning to one per group.
    if (!_warnedAlignment) {
        _warnedAlignment = true;
        Log::Warning("layout: childAlignment " + std::to_string(_childAlignment) + " on \"" +
                     sceneObject().path() + "\" is not 0..8; using 0 (upper left)");
    }
    return 0;
}

float LayoutGroup::PaddingOn(int axis) const {
    // x and y pad the horizontal axis, z and w the vertical one; x and z are the left and top
    // sides that placement starts from.
    return axis == 0 ? _padding.x + _padding.y : _padding.z + _padding.w;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        auto* rect = self.GetChild(i)->sceneObject().GetComponent<RectTransform>();
        if (rect != nullptr && LayoutUtility::TakesPartInLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::Needed(int axis, bool preferred) const {
    const bool controlled = axis == 0 ? _childControlWidth : _childControlHeight;
    const std::vector<RectTransform*> children = LaidOutChildren();
    float total = 0.0f;
    for (const RectTransform* child : children) {
        const AxisSizes sizes = SizesOf(*child, axis, controlled);
        const float size = preferred ? sizes.preferred : sizes.min;
        // Sizes add up along the main axis, but across it the largest child decides. Children of
        // 30 and 50 need 80 one way and 50 the other.
        total = axis == mainAxis() ? total + size : std::max(total, size);
    }
    // Gaps lie only between children, so one child has none; the check also keeps size() - 1 from
    // wrapping round on an empty group.
    if (axis == mainAxis() && children.size() > 1) {
        total += _spacing * static_cast<float>(children.size() - 1);
    }
    return total + PaddingOn(axis);
}

glm::vec2 LayoutGroup::MinSize() const {
    return {Needed(0, false), Needed(1, false)};
}

glm::vec2 LayoutGroup::PreferredSize() const {
    return {Needed(0, true), Needed(1, true)};
}

void LayoutGroup::ApplyLayout() {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const std::size_t count = children.size();
    const int along = mainAxis();
    const int across = 1 - along;
    const glm::vec2 area = glm::vec2(std::abs(rect->size().x), std::abs(rect->size().y)) / CanvasScale(*rect);
    const glm::vec2 inner = area - glm::vec2(PaddingOn(0), PaddingOn(1));
    // Read as row times 3 plus column: 5 is row 1, column 2, which makes align (1, 0.5), the right
    // edge at middle height.
    const int alignment = childAlignment();
    // How far into the spare space the block sits: 0 at the upper/left edge, 1 at the lower/right.
    const glm::vec2 align{static_cast<float>(alignment % 3) * 0.5f, static_cast<float>(alignment / 3) * 0.5f};
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};

    // Every child must be measured before any slot is known, since shrinking and expanding depend
    // on the sums.
    std::vector<AxisSizes> sizes(count);
    float sumMin = 0.0f;
    float sumPreferred = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        sizes[i] = SizesOf(*children[i], along, control[along]);
        sumMin += sizes[i].min;
        sumPreferred += sizes[i].preferred;
    }
    const float gaps = _spacing * static_cast<float>(count - 1);
    const float space = inner[along] - gaps;
    // Slots along the main axis: preferred sizes, shrunk towards the minimums when short, with the
    // spare space shared out when expanding.
    std::vector<float> slots(count);
    float shrink = 1.0f;
    // With 150 of space, minimums adding to 100 and preferred sizes to 200, shrink is 50 / 100 =
    // 0.5, so each child gets halfway between its two sizes. Below the minimums it stops at 0 and
    // the children overflow. Equal sums would divide by zero, so they take 0 directly.
    if (control[along] && space < sumPreferred) {
        shrink =
            sumPreferred > sumMin ? std::clamp((space - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f) : 0.0f;
    }
    const float spare = std::max(space - sumPreferred, 0.0f);
    float used = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        slots[i] = sizes[i].min + (sizes[i].preferred - sizes[i].min) * shrink;
        if (expand[along]) {
            // Shared equally, whatever the children's sizes: 100 spare between two children adds
            // 50 to each slot.
            slots[i] += spare / static_cast<float>(count);
        }
        used += slots[i];
    }
    // Expanding with room to spare uses all the space, so this becomes 0. When the children
    // overflow it is zero or negative, which spreads the overflow according to the alignment.
    float cursor = (space - used) * align[along];

    const glm::vec2 padStart{_padding.x, _padding.z};
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = *children[i];
        glm::vec2 size;
        glm::vec2 offset; // from the inner area's upper-left corner, y downwards
        // An uncontrolled child keeps its size even in a widened slot, and the next line aligns it
        // within that slot.
        size[along] = control[along] ? slots[i] : sizes[i].preferred;
        offset[along] = cursor + (slots[i] - size[along]) * align[along];
        // Measured before this child's rectangle is written, because an uncontrolled size and a
        // wrapped label's height both depend on the current one.
        const AxisSizes cross = SizesOf(child, across, control[across]);
        if (control[across]) {
            // Expanding fills the inner area, otherwise the child takes its preferred size capped
            // by that area. The minimum wins in both cases, even if the child then sticks out.
            size[across] = expand[across] ? std::max(cross.min, inner[across])
                                          : std::max(cross.min, std::min(inner[across], cross.preferred));
        } else {
            size[across] = cross.preferred;
        }
        offset[across] = (inner[across] - size[across]) * align[across];
        cursor += slots[i] + _spacing;

        const glm::vec2 topLeft = padStart + offset;
        const glm::vec2 pivot = child.pivot();
        // With both anchors on the parent's upper-left corner, sizeDelta is the child's whole size
        // and positions count from that corner. This replaces whatever anchors the child had.
        child.anchorMin({0.0f, 1.0f});
        child.anchorMax({0.0f, 1.0f});
        child.sizeDelta(size);
        // The position is that of the pivot, with y pointing up. A top left of (10, 20), size
        // (100, 40) and a centred pivot give (10 + 50, -20 - 20) = (60, -40).
        child.anchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1.0f - pivot.y)});
    }
}

} // namespace Quillon
