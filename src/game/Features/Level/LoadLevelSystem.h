#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class GameStateService;
class LevelService;

// Turns a LoadLevelRequest into the main menu at once and, half a second of real time later, the
// next level after a won round or the same level again otherwise. The load is kept in LevelLoading.
class LoadLevelSystem final : public ReactiveSystem<InputEntity>, public IInjectable {
public:
    explicit LoadLevelSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::span<InputEntity* const> entities) override;

private:
    // Static: the load outlives the pass, and must not depend on the system staying alive.
    static Task<> LoadOrRestart(LevelService& levelService, bool isWin);

    Contexts& _contexts;
    LevelService* _levelService = nullptr;
    GameStateService* _gameStateService = nullptr;
};

} // namespace Quillon
