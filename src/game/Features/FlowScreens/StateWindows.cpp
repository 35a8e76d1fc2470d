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

GameStateWindow::~GameStateWindow() {
    DestroyListenerEntity(_listener);
}

void GameStateWindow::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void GameStateWindow::Start() {
    if (_contexts == nullptr) {
        throw std::logic_error(ToString() + ": started before it was injected");
    }
    _window = &RequireWindow(*this);
    if (!_listener) {
        MetaEntity* entity = _contexts->meta->CreateEntity();
        entity->AddAnyGameStateListener(static_cast<IAnyGameStateListener*>(this));
        _listener = entity;
    }
    if (_contexts->meta->hasGameState() && _contexts->meta->gameState().current != state) {
        _window->Close();
    }
}

void GameStateWindow::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == state) {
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
    if (_contexts == nullptr) {
        throw std::logic_error(ToString() + ": started before it was injected");
    }
    _window = &RequireWindow(*this);
    if (!_listener) {
        MetaEntity* entity = _contexts->meta->CreateEntity();
        entity->AddAnyGameResultListener(static_cast<IAnyGameResultListener*>(this));
        _listener = entity;
    }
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
