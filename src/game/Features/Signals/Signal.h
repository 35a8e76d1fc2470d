#pragma once

namespace Quillon {

// A user-interface signal: a configuration asset without fields, used only as an identity.
// Two signals are the same signal exactly when they are the same asset, so signals are
// compared and passed by address.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() = default;
};

} // namespace Quillon
