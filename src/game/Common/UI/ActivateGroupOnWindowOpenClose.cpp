/*
 * Switches a canvas group on or off in answer to the open and close events of a helper window, at
 * once or after a delay. Awake finds the group and the window, OnEnable and OnDisable attach and
 * detach the handlers, and both handlers go through Schedule, which holds at most one waiting
 * change in _pending.
 */
#include "game/Common/UI/ActivateGroupOnWindowOpenClose.h"

#include "game/Common/UI/CanvasGroupExtensions.h"
#include "game/Common/UI/Window.h"
#include "game/Common/UI/WindowHelper.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/CanvasGroup.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ActivateGroupOnWindowOpenClose,
                field("delayOpen", &ActivateGroupOnWindowOpenClose::delayOpen),
                field("delayClose", &ActivateGroupOnWindowOpenClose::delayClose))

ActivateGroupOnWindowOpenClose::~ActivateGroupOnWindowOpenClose() {
    _pending.Kill();
}

void ActivateGroupOnWindowOpenClose::Awake() {
    _group = GetComponent<CanvasGroup>();
    if (_group == nullptr) {
        throw std::runtime_error(ToString() + ": needs a CanvasGroup on its object");
    }
    // The result may be empty; OnEnable and OnDisable then skip the events and the group is left
    // alone.
    _window = Ref<Window>(FindHelperWindow(*this, false));
}

void ActivateGroupOnWindowOpenClose::OnEnable() {
    if (_window) {
        _window->Opened().Add(this, &ActivateGroupOnWindowOpenClose::OnWindowOpened);
        _window->Closed().Add(this, &ActivateGroupOnWindowOpenClose::OnWindowClosed);
    }
}

void ActivateGroupOnWindowOpenClose::OnDisable() {
    if (_window) {
        _window->Opened().Remove(this, &ActivateGroupOnWindowOpenClose::OnWindowOpened);
        _window->Closed().Remove(this, &ActivateGroupOnWindowOpenClose::OnWindowClosed);
    }
    // A change still waiting is dropped and not made up for on the next enable, so the group keeps
    // its present state.
    _pending.Kill();
}

void ActivateGroupOnWindowOpenClose::OnDestroy() {
    _pending.Kill();
}

void ActivateGroupOnWindowOpenClose::OnWindowOpened(Window*) {
    Schedule(delayOpen, true);
}

void ActivateGroupOnWindowOpenClose::OnWindowClosed(Window*) {
    Schedule(delayClose, false);
}

void ActivateGroupOnWindowOpenClose::Schedule(float delay, bool show) {
    // A pending change the other way is dropped.
    _pending.Kill();
    // Without a delay the change takes effect inside the window's event, before the handler
    // returns.
    if (delay <= 0.0f) {
        CanvasGroupExtensions::SetActive(*_group, show);
        return;
    }
    CanvasGroup* group = _group;
    float elapsed = 0.0f;
    // The tween is used purely as a timer: its getter stays at 0 and its setter discards the
    // value, so the one effect is OnComplete after `delay` seconds.
    _pending = Tween::To([elapsed] { return elapsed; }, [](float) {}, 1.0f, delay);
    _pending.SetEase(Ease::Linear).SetUnscaled().OnComplete([group, show] {
        CanvasGroupExtensions::SetActive(*group, show);
    });
}

} // namespace Quillon
