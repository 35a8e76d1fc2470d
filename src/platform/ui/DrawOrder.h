#pragma once

#include <compare>
#include <vector>

namespace Quillon {

class Graphic;

// Where a graphic sits in the interface's drawing order; a larger key draws later, so above (and
// is hit first). Canvases by sorting order, then scenes in load order, then the tree's sibling order.
struct GraphicDrawKey {
    int sortingOrder = 0;
    int scene = 0;
    std::vector<int> path; // sibling indices from the root down
    auto operator<=>(const GraphicDrawKey&) const = default;
};

GraphicDrawKey DrawKeyOf(const Graphic& graphic);

} // namespace Quillon
