#pragma once

#include <string_view>

namespace Quillon {

// Where an animator stands in its current state.
struct AnimatorStateInfo {
    int nameHash = 0;
    std::string_view name; // valid while the animator keeps its controller
    float time = 0.0f;     // seconds in the state, scaled by the state's speed
    float length = 1.0f;   // seconds of one cycle
    // time / length: the integer part counts completed cycles, the fraction is the progress.
    float normalizedTime = 0.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

} // namespace Quillon
