/*
 * Plays a whoosh whenever the dialog or window it is attached to opens or closes. Injection looks
 * up the sounds, picks one source and subscribes to its two events; both handlers end in the same
 * playback method. The Ref to the chosen source records that a subscription exists and is what
 * OnDestroy uses to undo it.
 */
#include "game/Features/Sound/WindowSound.h"

#include "game/Common/UI/ModalWindow.h"
#include "game/Common/UI/Window.h"
#include "game/Features/Sound/GameSounds.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(WindowSound)

void WindowSound::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
    // A repeated injection refreshes the sounds but must not add the handlers a second time.
    if (_window || _dialog) {
        return; // subscribed once
    }
    // A dialog on this very object wins over a window, so at most one of the two Refs is set.
    if (auto* dialog = GetComponent<ModalWindow>()) {
        _dialog = Ref<ModalWindow>(dialog);
        dialog->Opened().Add(this, &WindowSound::OnDialogChanged);
        dialog->Closed().Add(this, &WindowSound::OnDialogChanged);
    } else if (auto* window = sceneObject().GetComponentInParent<Window>(true)) {
        _window = Ref<Window>(window);
        window->Opened().Add(this, &WindowSound::OnWindowChanged);
        window->Closed().Add(this, &WindowSound::OnWindowChanged);
    }
}

void WindowSound::OnDestroy() {
    // The events hold a pointer to this component, so the handlers have to come off before it goes
    // away.
    if (_dialog) {
        _dialog->Opened().Remove(this, &WindowSound::OnDialogChanged);
        _dialog->Closed().Remove(this, &WindowSound::OnDialogChanged);
    }
    if (_window) {
        _window->Opened().Remove(this, &WindowSound::OnWindowChanged);
        _window->Closed().Remove(this, &WindowSound::OnWindowChanged);
    }
}

void WindowSound::OnWindowChanged(Window*) {
    OnDialogChanged();
}

void WindowSound::OnDialogChanged() {
    if (_sounds != nullptr) {
        GameSounds::PlayOn(_sounds->uiWhoosh);
    }
}

} // namespace Quillon
