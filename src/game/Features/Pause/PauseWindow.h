#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class LevelService;
class ModalService;
class PauseService;
class Window;

// The pause menu: its window opens while the player has paused the game (a pause a modal dialog
// makes shows the dialog only) and closes when play goes on. "Resume" and "MainMenu" are for the
// menu's buttons.
class PauseWindow final : public Behaviour, public IInjectable {
public:
    void Awake() override;
    void Inject(DiContainer& container) override;
    void Update() override;

    void Resume();
    // Leaves the round: the level loads again and the game goes back to the main menu.
    void MainMenu();

private:
    Window* _window = nullptr;
    PauseService* _pauseService = nullptr;
    ModalService* _modalService = nullptr;
    LevelService* _levelService = nullptr;
    bool _wasPaused = false;
};

} // namespace Quillon
