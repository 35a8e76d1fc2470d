#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameResultListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;
class Window;

// The Window on the behaviour's object, or a clear error naming it.
Window& RequireWindow(const Behaviour& behaviour);

// Opens the Window on its object each time `state` is entered; closes it at start when another
// state is current. It never closes it on later state changes.
class GameStateWindow final : public Behaviour, public IAnyGameStateListener, public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~GameStateWindow() override;
    void Inject(DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;
    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

    GameState state = GameState::None;

private:
    Window* _window = nullptr;
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

// Opens the Window on its object each time the game result becomes `result`; closes it at start
// when another result is current.
class GameResultWindow final : public Behaviour, public IAnyGameResultListener, public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~GameResultWindow() override;
    void Inject(DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;
    void OnAnyGameResult(MetaEntity& entity, GameResult value) override;

    GameResult result = GameResult::None;

private:
    Window* _window = nullptr;
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

// Makes its window start initialised and hidden: on injection it activates its object, then
// closes the Window on it.
class CloseWindowOnGameStart final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
};

} // namespace Quillon
