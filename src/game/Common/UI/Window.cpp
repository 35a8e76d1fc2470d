/*
 * Runs a window's life: injection hooks it into a chain of per-frame updates, Open and Close
 * switch its canvas group and raise events, and OnDestroy unhooks it. A window with another window
 * above it subscribes to that one; a topmost window subscribes to the UpdateManager, if one is
 * bound. Each frame's call therefore travels down from window to window, and a closed window stops
 * it for everything below.
 */
#include "game/Common/UI/Window.h"

#include "game/Common/Utilities/UpdateManager.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(Window, method("Open", &Window::Open), method("Close", &Window::Close))

Window::~Window() = default;

// The flag keeps a repeated injection from subscribing this window twice, which would update its
// listeners twice per frame.
void Window::Inject(DiContainer& container) {
    if (!_initialized) {
        Init(container);
    }
}

void Window::Init(DiContainer& container) {
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvasGroup == nullptr) {
        throw std::runtime_error(ToString() + ": a Window needs a CanvasGroup on its object");
    }
    // The search starts at the parent object, so a window never finds itself, and it stops at the
    // nearest window above.
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* parent = t->sceneObject().GetComponent<Window>()) {
            _parentWindow = Ref<Window>(parent);
            break;
        }
    }
    if (_parentWindow) {
        _parentWindow->Subscribe(*this);
    } else {
        _updateManager = Ref<UpdateManager>(container.TryResolve<UpdateManager>());
        if (_updateManager) {
            _updateManager->Subscribe(*this);
        }
    }
    // Set last: if Init throws for a missing canvas group, a later Inject tries again.
    _initialized = true;
}

// Looks the canvas group up on first use, so SetActive and Open also work before injection.
CanvasGroup& Window::group() {
    if (_canvasGroup == nullptr) {
        _canvasGroup = GetComponent<CanvasGroup>();
        if (_canvasGroup == nullptr) {
            throw std::runtime_error(ToString() + ": a Window needs a CanvasGroup on its object");
        }
    }
    return *_canvasGroup;
}

void Window::SetActive(bool isActive) {
    CanvasGroup& canvasGroup = group();
    canvasGroup.interactable(isActive);
    canvasGroup.blocksRaycasts(isActive);
    canvasGroup.alpha(isActive ? 1.0f : 0.0f);
}

bool Window::IsActive() const {
    // Being const, this cannot store what it finds, so it searches again until Init or group() has
    // filled the field. Without a canvas group the window counts as closed.
    const auto* canvasGroup = _canvasGroup != nullptr ? _canvasGroup : GetComponent<CanvasGroup>();
    return canvasGroup != nullptr && canvasGroup->alpha() > 0.0f;
}

// There is no check for an already open window, so each call raises Opened. The state changes
// first, so handlers already see IsActive() as true.
void Window::Open() {
    SetActive(true);
    Opened().Invoke(this);
}

void Window::Close() {
    if (!IsActive()) {
        return;
    }
    SetActive(false);
    Closed().Invoke(this);
}

BetterEvent<Window*>& Window::Opened() {
    // Created on first access, with room for 10 callbacks reserved; Open itself counts as an
    // access.
    if (!_openedEvent) {
        _openedEvent = std::make_unique<BetterEvent<Window*>>(10);
    }
    return *_openedEvent;
}

BetterEvent<Window*>& Window::Closed() {
    if (!_closedEvent) {
        _closedEvent = std::make_unique<BetterEvent<Window*>>(10);
    }
    return *_closedEvent;
}

void Window::Subscribe(IUpdateable& listener) {
    _updateListeners.push_back(&listener);
}

// Removes the first matching entry only; a listener that is not in the list is ignored.
void Window::Unsubscribe(IUpdateable& listener) {
    auto it = std::find(_updateListeners.begin(), _updateListeners.end(), &listener);
    if (it != _updateListeners.end()) {
        _updateListeners.erase(it);
    }
}

void Window::UpdateCallback() {
    if (!IsActive()) {
        return;
    }
    // By index: a listener may unsubscribe itself.
    for (std::size_t i = 0; i < _updateListeners.size(); ++i) {
        IUpdateable* listener = _updateListeners[i];
        listener->UpdateCallback();
        // If the slot now holds another listener, the list shifted down, so the index steps back
        // to avoid skipping one. With A, B, C and B removing itself at index 1, C moves to 1 and
        // is called next. At index 0 the unsigned value wraps and ++i brings it back to 0.
        if (i < _updateListeners.size() && _updateListeners[i] != listener) {
            --i;
        }
    }
}

void Window::OnDestroy() {
    if (_updateManager) {
        _updateManager->UnSubscribe(*this);
    }
    _updateManager.Reset();
    // A child window leaves its parent, which may outlive it.
    if (_parentWindow) {
        _parentWindow->Unsubscribe(*this);
    }
    _parentWindow.Reset();
}

} // namespace Quillon
