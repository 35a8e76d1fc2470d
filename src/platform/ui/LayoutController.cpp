/*
 * Keeps the shared list of enabled layout controllers in step with OnEnable, OnDisable and
 * destruction. The _registered flag makes repeated calls harmless to the list, which holds plain
 * pointers and owns nothing.
 */
#include "platform/ui/LayoutController.h"

#include <algorithm>

namespace Quillon {

namespace {

std::vector<LayoutController*>& Controllers() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

} // namespace

LayoutController::~LayoutController() {
    if (_registered) {
        std::erase(Controllers(), this);
    }
}

void LayoutController::OnEnable() {
    if (!_registered) {
        Controllers().push_back(this);
        _registered = true;
    }
}

void LayoutController::OnDisable() {
    if (_registered) {
        std::erase(Controllers(), this);
        _registered = false;
    }
}

const std::vector<LayoutController*>& LayoutController::enabledControllers() {
    return Controllers();
}

} // namespace Quillon
