#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class GameStateService;
class IStorageService;

// Sets the state to None when the trees are initialised, and to the stored starting state
// (default MainMenu) when start-up ends.
class InitGameStateSystem final : public IInitializeSystem, public ITearDownSystem, public IInjectable {
public:
    InitGameStateSystem() = default;
    ~InitGameStateSystem() override;

    void Inject(DiContainer& container) override;
    void Initialize() override;
    // Leaves BootDone, so a later start-up never reaches a torn-down tree.
    void TearDown() override;

    void OnBootDone();

private:
    IStorageService* _storageService = nullptr;
    GameStateService* _gameStateService = nullptr;
};

} // namespace Quillon
