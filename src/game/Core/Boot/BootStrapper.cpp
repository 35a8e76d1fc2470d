/*
 * Runs start-up as one coroutine: load the scenes, activate the core scene, await the boot
 * operations, raise BootDone, then destroy the strapper's object. Inject must come before
 * StartGame, because it fills the list of operations. An exception at any step in the try block
 * lands in startUpError, which the game host polls after each frame.
 */
#include "game/Core/Boot/BootStrapper.h"

#include "game/Core/Boot/IBootOperation.h"
#include "platform/app/Time.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(BootStrapper, field("coreScene", &BootStrapper::coreScene),
                field("additionalScenesToLoad", &BootStrapper::additionalScenesToLoad))

namespace {
void NothingOnBootDone() {}
} // namespace

BetterEvent<>& BootStrapper::BootDone() {
    // Built on first use and shared by the whole program, so listeners can subscribe before any
    // BootStrapper exists.
    static BetterEvent<> bootDone = [] {
        BetterEvent<> event;
        event.Add(&NothingOnBootDone);
        return event;
    }();
    return bootDone;
}

void BootStrapper::Inject(DiContainer& container) {
    _bootOperations = container.ResolveAll<IBootOperation>();
}

void BootStrapper::StartGame() {
    // The task is kept in a member so that it lives as long as the strapper and others can watch
    // it.
    _startGame = StartGameAsync();
}

Task<> BootStrapper::StartGameAsync() {
    Log::Info("gamestarted!");
    Time::targetFrameRate(60);
    // A failure ends start-up where it stands: BootDone is not raised and the loading screen
    // stays. It is reported once, so a stuck start is never silent.
    try {
        SceneManager& scenes = sceneObject().manager();
        co_await scenes.LoadSceneAsync(coreScene);
        // Each load is awaited before the next begins, so the scenes arrive in list order.
        for (const std::string& name : additionalScenesToLoad) {
            co_await scenes.LoadSceneAsync(name);
        }
        if (!scenes.SetActiveScene(coreScene)) {
            throw std::runtime_error("BootStrapper: the core scene \"" + coreScene + "\" is not loaded");
        }
        // One operation at a time: a later one may count on the earlier ones having finished, and
        // a throw skips the rest.
        for (IBootOperation* operation : _bootOperations) {
            co_await operation->Invoke();
        }
        BootDone().Invoke();
        // Comes last, after the listeners have run, because this object owns the running task.
        scenes.Destroy(sceneObject());
    } catch (...) {
        _startUpError = DescribeException(std::current_exception());
        Log::Error("BootStrapper: start-up failed: " + *_startUpError);
    }
}

} // namespace Quillon
