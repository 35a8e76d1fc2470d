#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <vector>

namespace Quillon {

// A user-interface signal: a configuration asset without fields, used only as an identity.
// Two signals are the same signal exactly when they are the same asset, so signals are
// compared and passed by address.
class Signal : public ConfigAsset {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() override = default;
};

using SignalList = std::vector<ConfigRef<Signal>>;

// Whether `signal` is one of `signals` (by identity; empty entries match nothing).
bool ContainsSignal(const SignalList& signals, const Signal* signal);

} // namespace Quillon
