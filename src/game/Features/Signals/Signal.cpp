/*
 * Registers the signal asset type and tests list membership by address.
 */
#include "game/Features/Signals/Signal.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(Signal)

bool ContainsSignal(const SignalList& signals, const Signal* signal) {
    // Null is ruled out first, so that no signal cannot equal an empty entry.
    return signal != nullptr &&
           std::any_of(signals.begin(), signals.end(),
                       [signal](const ConfigRef<Signal>& entry) { return entry.get() == signal; });
}

} // namespace Quillon
