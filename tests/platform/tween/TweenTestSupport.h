#pragma once

#include "platform/tween/TweenManager.h"

#include <functional>

namespace Quillon::Testing {

// One animated property: what a canvas group's alpha or a camera's field of view looks like to a tween.
template <class T>
struct Property {
    T value{};
    int writes = 0;

    std::function<T()> Get() {
        return [this] { return value; };
    }
    std::function<void(T)> Set() {
        return [this](T v) {
            value = v;
            ++writes;
        };
    }
};

// Advances the manager by `frames` frames of `deltaTime` seconds on both clocks.
inline void RunFrames(TweenManager& manager, int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        manager.Update(deltaTime, deltaTime);
    }
}

} // namespace Quillon::Testing
