#pragma once

#include "platform/reflect/ConfigAsset.h"

#include <cstdint>

namespace Quillon {

// The floating joystick, in inches of pointer travel.
struct Joystic {
    // Travel that gives full deflection.
    float size = 0.0f;
    // Travel beyond which the joystick's centre follows the finger.
    float dragSize = 0.0f;

    float DragSizeSqr() const { return dragSize * dragSize; }
};

// What counts as a swipe.
struct Swipe {
    // Seconds: the time window of a swipe.
    float time = 0.0f;
    // Inches.
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

// Touch input tuning, one shared instance bound by its type.
class InputConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~InputConfig() override;

    bool isMultiTouchEnabled = false;
    Joystic joystic;
    Swipe swipe;
    // Samples in the pointer history; below 1 keeps none.
    std::int32_t inputQueueSize = 0;
    // Seconds between two history samples.
    float inputQueueTime = 0.0f;
};

} // namespace Quillon
