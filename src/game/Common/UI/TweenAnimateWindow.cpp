/*
 * Links a window's opened and closed events to tweens that are found by id through the shared
 * tween manager. Inject finds the window and subscribes, and OnDestroy unsubscribes and drops the
 * reference. The link does not depend on the component being enabled, as no enable or disable hook
 * touches it.
 */
#include "game/Common/UI/TweenAnimateWindow.h"

#include "game/Common/UI/Window.h"
#include "game/Common/UI/WindowHelper.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace Quillon {

QUILLON_REFLECT(TweenAnimateWindow, field("OnOpenTweenId", &TweenAnimateWindow::OnOpenTweenId),
                field("OnClosedTweenId", &TweenAnimateWindow::OnClosedTweenId))

void TweenAnimateWindow::Inject(DiContainer&) {
    // A stored window means the handlers are already added; adding them again could run the tweens
    // twice per event. If no window was found, a later injection tries again.
    if (_window) {
        return; // subscribed once
    }
    _window = Ref<Window>(FindHelperWindow(*this, true));
    if (_window) {
        _window->Opened().Add(this, &TweenAnimateWindow::OnWindowOpened);
        _window->Closed().Add(this, &TweenAnimateWindow::OnWindowClosed);
    }
}

void TweenAnimateWindow::OnDestroy() {
    if (_window) {
        _window->Opened().Remove(this, &TweenAnimateWindow::OnWindowOpened);
        _window->Closed().Remove(this, &TweenAnimateWindow::OnWindowClosed);
    }
    _window.Reset();
}

void TweenAnimateWindow::OnWindowOpened(Window*) {
    if (!OnOpenTweenId.empty()) {
        Tween::manager().RestartById(OnOpenTweenId, true);
    }
}

void TweenAnimateWindow::OnWindowClosed(Window*) {
    if (!OnClosedTweenId.empty()) {
        Tween::manager().PlayById(OnClosedTweenId);
    }
}

} // namespace Quillon
