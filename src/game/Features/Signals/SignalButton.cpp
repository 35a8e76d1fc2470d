/*
 * Turns clicks of the Button on its object into a signal on the Meta context. Awake subscribes and
 * keeps the listener id, Raise needs the contexts from Inject by the time of the first click, and
 * OnDestroy unsubscribes with the id.
 */
#include "game/Features/Signals/SignalButton.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Signals/SignalRaise.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SignalButton, field("signal", &SignalButton::signal))

void SignalButton::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void SignalButton::Awake() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) {
        throw std::runtime_error(ToString() + ": no Button on the object to raise the signal from");
    }
    // Zero means not subscribed, so a repeated Awake adds no second listener and one click raises
    // the signal once.
    if (_clickListener == 0) {
        _clickListener = button->onClick().AddListener([this] { Raise(); });
    }
}

void SignalButton::Raise() {
    if (_contexts == nullptr) {
        throw std::logic_error(ToString() + ": clicked before it was injected");
    }
    // An unset signal field makes the click do nothing, since RaiseSignal ignores null.
    RaiseSignal(*_contexts->meta, signal.get());
}

void SignalButton::OnDestroy() {
    if (Button* button = GetComponent<Button>(); button != nullptr && _clickListener != 0) {
        button->onClick().RemoveListener(_clickListener);
    }
    _clickListener = 0;
}

} // namespace Quillon
