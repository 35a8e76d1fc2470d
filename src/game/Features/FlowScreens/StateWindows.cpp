/*
 * Opens and closes Window components as the game state and the game result change. For the two
 * state windows, injection only stores the contexts; Start then takes the window, registers the
 * behaviour on a meta entity of its own and closes the window if a different value is already
 * current. After that the listener callbacks open the window on a match and otherwise leave it
 * alone. CloseWindowOnGameStart needs no listener and does its work during injection.
 */
#include "game/Features/FlowScreens/StateWindows.h"

#include "game/Common/UI/Window.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(GameStateWindow, field("state", &GameStateWindow::state))
QUILLON_REFLECT(GameResultWindow, field("result", &GameResultWindow::result))
QUILLON_REFLECT(CloseWindowOnGameStart)

Window& RequireWindow(const Behaviour& behaviour) {
    Window* window = behaviour.GetComponent<Window>();
    if (window == nullptr) {
        throw std::runtime_error(behaviour.ToString() + ": no Window on the object");
    }
    return *window;
}

namespace {

// What both state windows do when they start: take the window and register their listener once.
template <class AddListener>
Window& StartStateWindow(const Behaviour& self, Contexts* contexts, EntityRef<MetaEntity>& listener,
                         AddListener addListener) {
    // Only Inject sets the contexts, so it has to run before Start.
    if (contexts == nullptr) {
        throw std::logic_error(self.ToString() + ": started before it was injected");
    }
    Window& window = RequireWindow(self);
    // A listener that is already held is kept, so starting again does not register the behaviour
    // twice.
    if (!listener) {
        MetaEntity* entity = contexts->meta->CreateEntity();
        addListener(*entity);
        listener = entity;
    }
    return window;
}

} // namespace

GameStateWindow::~GameStateWindow() {
    DestroyListenerEntity(_listener);
}

void GameStateWindow::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void GameStateWindow::Start() {
    _window = &StartStateWindow(*this, _contexts, _listener, [this](MetaEntity& entity) {
        entity.AddAnyGameStateListener(static_cast<IAnyGameStateListener*>(this));
    });
    // Without a game state the window stays as it is. With `state` GameOver, a current MainMenu
    // closes it and a current GameOver leaves it untouched.
    if (_contexts->meta->hasGameState() && _contexts->meta->gameState().current != state) {
        _window->Close();
    }
}

void GameStateWindow::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == state) {
        // Looked up again here, so the callback does not depend on Start having assigned
        // `_window`.
        RequireWindow(*this).Open();
    }
}

void GameStateWindow::OnDestroy() {
    DestroyListenerEntity(_listener);
}

GameResultWindow::~GameResultWindow() {
    DestroyListenerEntity(_listener);
}

void GameResultWindow::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void GameResultWindow::Start() {
    _window = &StartStateWindow(*this, _contexts, _listener, [this](MetaEntity& entity) {
        entity.AddAnyGameResultListener(static_cast<IAnyGameResultListener*>(this));
    });
    if (_contexts->meta->hasGameResult() && _contexts->meta->gameResult().value != result) {
        _window->Close();
    }
}

void GameResultWindow::OnAnyGameResult(MetaEntity&, GameResult value) {
    if (value == result) {
        RequireWindow(*this).Open();
    }
}

void GameResultWindow::OnDestroy() {
    DestroyListenerEntity(_listener);
}

void CloseWindowOnGameStart::Inject(DiContainer&) {
    sceneObject().SetActive(true);
    RequireWindow(*this).Close();
}

} // namespace Quillon
