/*
 * Keeps the loading window open while a level loads: Init subscribes and closes it, a load event
 * opens it, and a routine awaits the task and closes it again. A serial number lets overlapping
 * loads share the one window.
 */
#include "game/Features/FlowScreens/LoadingWindow.h"

#include "game/Common/UI/Window.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/FlowScreens/StateWindows.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(LoadingWindow)

LoadingWindow::~LoadingWindow() {
    DestroyListenerEntity(_listener);
}

void LoadingWindow::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void LoadingWindow::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyLevelLoadingListener(static_cast<IAnyLevelLoadingListener*>(this));
    _listener = entity;
    RequireWindow(*this).Close();
}

void LoadingWindow::OnAnyLevelLoading(MetaEntity&, const Task<>& task) {
    RequireWindow(*this).Open();
    // If load 2 starts while load 1 runs, the serial is 2; load 1 ends holding 1, fails the match
    // and leaves the window open.
    StartRoutine(CloseAfter(task, ++_loadSerial));
}

Task<> LoadingWindow::CloseAfter(Task<> load, std::uint64_t serial) {
    try {
        co_await load;
    } catch (...) {
        // A failed load ends the wait as well; the overlay reports it.
    }
    if (serial == _loadSerial) {
        RequireWindow(*this).Close();
    }
}

void LoadingWindow::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
