/*
 * Polls the pause state on each Update and opens or closes the window to match. The remembered
 * state from the step before lets the window open only at the start of a pause.
 */
#include "game/Features/Pause/PauseWindow.h"

#include "game/Common/UI/ModalService.h"
#include "game/Common/UI/Window.h"
#include "game/Features/Level/LevelService.h"
#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(PauseWindow, method("Resume", &PauseWindow::Resume),
                method("MainMenu", &PauseWindow::MainMenu))

void PauseWindow::Awake() {
    _window = GetComponent<Window>();
    if (_window == nullptr) {
        throw std::runtime_error(ToString() + ": a PauseWindow needs a Window on its object");
    }
}

void PauseWindow::Inject(DiContainer& container) {
    _pauseService = &container.Resolve<PauseService>();
    // These two services are optional, so their pointers can stay null and are tested before use.
    _modalService = container.TryResolve<ModalService>();
    _levelService = container.TryResolve<LevelService>();
}

void PauseWindow::Update() {
    if (_pauseService == nullptr) {
        return;
    }
    const bool paused = _pauseService->IsPaused();
    // A pause that begins under a modal dialog is still remembered below, so the window does not
    // pop up if the dialog closes before the pause ends.
    if (paused && !_wasPaused && !(_modalService != nullptr && _modalService->IsShowing())) {
        _window->Open();
    } else if (!paused && _window->IsActive()) {
        _window->Close();
    }
    _wasPaused = paused;
}

void PauseWindow::Resume() {
    _window->Close();
    if (_pauseService != nullptr) {
        _pauseService->SetPause(false);
    }
}

void PauseWindow::MainMenu() {
    // The pause is lifted before the restart is requested, which starts the time scale back
    // towards 1.
    Resume();
    if (_levelService != nullptr) {
        _levelService->RequestRestartCurrentLevel();
    }
}

} // namespace Quillon
