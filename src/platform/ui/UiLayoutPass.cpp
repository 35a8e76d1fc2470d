/*
 * Gathers the enabled layout controllers, sorts them by depth in the transform tree and applies
 * them in that order. The full pass and the subtree rebuild share one routine and differ only in
 * the root they hand it, where null means no filter. No state is kept here between runs.
 */
#include "platform/ui/UiLayoutPass.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Quillon {

namespace {

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* parent = transform.parent(); parent != nullptr; parent = parent->parent()) {
        ++depth;
    }
    return depth;
}

struct Pending {
    LayoutController* controller;
    int depth;
};

void LayOut(const Transform* root) {
    // Copied: a controller may enable or disable others while it runs.
    std::vector<Pending> pending;
    for (LayoutController* controller : LayoutController::enabledControllers()) {
        const Transform& transform = controller->transform();
        if (root == nullptr || transform.IsChildOf(*root)) {
            pending.push_back({controller, Depth(transform)});
        }
    }
    // Depth decides first and pass order breaks ties, so depths 2, 0, 1 run as 0, 1, 2. Being
    // stable, the sort leaves full ties in the order of the enabled list.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.depth != b.depth) {
            return a.depth < b.depth;
        }
        return a.controller->passOrder() < b.controller->passOrder();
    });
    const std::vector<LayoutController*>& live = LayoutController::enabledControllers();
    // The pointer is looked up before it is followed, so a destroyed controller is never
    // dereferenced. One enabled during this loop is not in the copy and waits for a later pass.
    for (const Pending& each : pending) {
        // Skip one an earlier controller's work disabled or destroyed.
        if (std::find(live.begin(), live.end(), each.controller) != live.end()) {
            each.controller->ApplyLayout();
        }
    }
}

} // namespace

void UiLayoutPass::Run() {
    LayOut(nullptr);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayOut(&root.transform());
}

} // namespace Quillon
