/*
 * Raises a configured list of signals when the reflected Signal method is called, which must come
 * after Inject.
 */
#include "game/Features/Signals/SignalEvent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Signals/SignalRaise.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SignalEvent, field("signals", &SignalEvent::signals), method("Signal", &SignalEvent::Signal))

void SignalEvent::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void SignalEvent::Signal() {
    if (_contexts == nullptr) {
        throw std::logic_error(ToString() + ": raised before it was injected");
    }
    // The type is written with its namespace because plain Signal names the member function here.
    // A signal listed twice is raised twice, and an empty entry is skipped.
    for (const ConfigRef<Quillon::Signal>& signal : signals) {
        RaiseSignal(*_contexts->meta, signal.get());
    }
}

} // namespace Quillon
