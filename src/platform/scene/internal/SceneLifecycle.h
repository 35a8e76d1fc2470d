#pragma once

#ifndef QUILLON_MODULE_SCENE_INTERNAL
#error "scene/internal/SceneLifecycle.h is private to the scene module; use its public headers"
#endif

// Internal to the scene module: the orders in which the manager calls behaviours.

#include "platform/scene/Behaviour.h"

namespace Quillon {

class SceneLifecycle {
public:
    // By execution order; a stable sort keeps ties in the order they came.
    static bool OrderedBefore(const Behaviour* a, const Behaviour* b) {
        return a->_executionOrder < b->_executionOrder;
    }
    // By execution order, then the order behaviours were added.
    static bool RunsBefore(const Behaviour* a, const Behaviour* b) {
        return a->_executionOrder != b->_executionOrder ? a->_executionOrder < b->_executionOrder
                                                        : a->_sequence < b->_sequence;
    }
};

} // namespace Quillon
