/*
 * Keeps at most one window of a group open by listening to each one's Opened event. Awake collects
 * and subscribes, and OnDestroy undoes both.
 */
#include "game/Common/UI/SingleWindowGroup.h"

#include "game/Common/UI/Window.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(SingleWindowGroup)

void SingleWindowGroup::Awake() {
    for (Window* window : GetComponentsInChildren<Window>(true)) {
        // Windows nested deeper are left out, so opening one does not close its own ancestor.
        if (window->transform().parent() == &transform()) {
            _windows.emplace_back(window);
            window->Opened().Add(this, &SingleWindowGroup::OnWindowOpened);
        }
    }
}

void SingleWindowGroup::OnDestroy() {
    for (const Ref<Window>& window : _windows) {
        if (window) {
            window->Opened().Remove(this, &SingleWindowGroup::OnWindowOpened);
        }
    }
    _windows.clear();
}

void SingleWindowGroup::OnWindowOpened(Window* opened) {
    for (const Ref<Window>& window : _windows) {
        // Skips the window that has just opened, which would otherwise close itself.
        if (window && window.get() != opened) {
            window->Close();
        }
    }
}

} // namespace Quillon
