/*
 * Opens or closes the Window on its object when a listed signal arrives through the base class.
 */
#include "game/Features/Signals/SignalWindow.h"

#include "game/Common/UI/Window.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SignalWindow, field("openSignals", &SignalWindow::openSignals),
                field("closeSignals", &SignalWindow::closeSignals))

Window& SignalWindow::window() {
    // Looked up on first use and then cached, so a missing Window throws only once a matching
    // signal arrives.
    if (_window == nullptr) {
        _window = GetComponent<Window>();
        if (_window == nullptr) {
            throw std::runtime_error(ToString() + ": no Window on the object to open or close");
        }
    }
    return *_window;
}

void SignalWindow::OnAnySignal(MetaEntity&, const Signal* value) {
    // For a signal in both lists, opening wins.
    if (ContainsSignal(openSignals, value)) {
        window().Open();
    } else if (ContainsSignal(closeSignals, value)) {
        window().Close();
    }
}

} // namespace Quillon
