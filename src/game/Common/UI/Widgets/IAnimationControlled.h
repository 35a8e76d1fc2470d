#pragma once

#include <functional>

namespace Quillon {

// An animation played on demand that reports its end.
class IAnimationControlled {
public:
    virtual ~IAnimationControlled() = default;
    virtual void Play(std::function<void()> animationEndedCallback) = 0;
    virtual void Stop() = 0;
};

} // namespace Quillon
