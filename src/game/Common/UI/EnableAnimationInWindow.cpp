/*
 * Looks up the animator and a window once in Awake, then follows that window's Opened and Closed
 * events while this component is enabled, switching the animator with them.
 */
#include "game/Common/UI/EnableAnimationInWindow.h"

#include "game/Common/UI/Window.h"
#include "game/Common/UI/WindowHelper.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(EnableAnimationInWindow)

void EnableAnimationInWindow::Awake() {
    _animator = GetComponent<Animator>();
    if (_animator == nullptr) {
        throw std::runtime_error(ToString() + ": needs an Animator on its object");
    }
    // An empty Ref is accepted here: nothing is subscribed then, and the animator keeps whatever
    // state it has.
    _window = Ref<Window>(FindHelperWindow(*this, false));
}

void EnableAnimationInWindow::OnEnable() {
    if (_window) {
        _window->Opened().Add(this, &EnableAnimationInWindow::OnWindowOpened);
        _window->Closed().Add(this, &EnableAnimationInWindow::OnWindowClosed);
    }
}

// Removes the same two pairs that OnEnable added, so a disabled component gets no events and a
// later enable does not subscribe twice.
void EnableAnimationInWindow::OnDisable() {
    if (_window) {
        _window->Opened().Remove(this, &EnableAnimationInWindow::OnWindowOpened);
        _window->Closed().Remove(this, &EnableAnimationInWindow::OnWindowClosed);
    }
}

void EnableAnimationInWindow::OnWindowOpened(Window*) {
    _animator->enabled(true);
}

void EnableAnimationInWindow::OnWindowClosed(Window*) {
    _animator->enabled(false);
}

} // namespace Quillon
