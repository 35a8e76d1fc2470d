/*
 * Connects the engine's callbacks to the two system trees. Injection resolves the trees and the
 * timer, then injects and initializes each tree; from then on each engine update refreshes the
 * shared FrameTimer and runs one guarded pass. Destruction tears both trees down and turns later
 * callbacks into no-ops.
 */
#include "game/Core/Loop/GameController.h"

#include "game/Core/Loop/FixedStepSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/VariableStepSystems.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <exception>

namespace Quillon {

QUILLON_REFLECT(GameController)

namespace {
// A throwing system ends its pass; the next pass starts again from the first system. The
// failure is reported once, with the system that threw.
template <class Pass>
void RunPass(const char* tree, Feature& systems, Pass pass) {
    try {
        // Execute and Cleanup share this one call, so a throw in Execute also skips the Cleanup of
        // that pass.
        pass();
    } catch (...) {
        std::string system = systems.TakeFailedSystemName();
        Log::Error(std::string(tree) + ": " + (system.empty() ? "?" : system) + ": " +
                   DescribeException(std::current_exception()));
    }
}
} // namespace

void GameController::Inject(DiContainer& container) {
    Init(container.Resolve<VariableStepSystems>(), container.Resolve<FixedStepSystems>(),
         container.Resolve<FrameTimer>(), container);
}

void GameController::Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                          FrameTimer& frameTimer, DiContainer& container) {
    Init(static_cast<InjectableFeature&>(variableStepSystems),
         static_cast<InjectableFeature&>(fixedStepSystems), frameTimer, container);
}

void GameController::Init(InjectableFeature& variableStepSystems, InjectableFeature& fixedStepSystems,
                          FrameTimer& frameTimer, DiContainer& container) {
    // A set timer means the trees are already initialized, so a repeated injection must not
    // initialize them again.
    if (_frameTimer != nullptr) {
        return; // injected once per core-scene load
    }
    _frameTimer = &frameTimer;
    InitCoreSystems(variableStepSystems, fixedStepSystems, container);
}

// Leaves _frameTimer unset, so a caller that comes here directly must drive the passes through
// VariableStepUpdate and FixedStepUpdate, not through Update or FixedUpdate.
void GameController::InitCoreSystems(InjectableFeature& variableStepSystems,
                                     InjectableFeature& fixedStepSystems, DiContainer& container) {
    _variableStepSystems = &variableStepSystems;
    // Injection comes before Initialize, and the variable-step tree is initialized in full before
    // the fixed-step tree is injected.
    _variableStepSystems->IncjectSelfAndChildren(container);
    _variableStepSystems->Initialize();

    _fixedStepSystems = &fixedStepSystems;
    _fixedStepSystems->IncjectSelfAndChildren(container);
    _fixedStepSystems->Initialize();
}

void GameController::VariableStepUpdate() {
    RunPass("VariableStepSystems", *_variableStepSystems, [this] {
        _variableStepSystems->Execute();
        _variableStepSystems->Cleanup();
    });
}

void GameController::FixedStepUpdate() {
    RunPass("FixedStepSystems", *_fixedStepSystems, [this] {
        _fixedStepSystems->Execute();
        _fixedStepSystems->Cleanup();
    });
}

void GameController::FixedUpdate() {
    // Covers callbacks that arrive before Init has run or after OnDestroy.
    if (_fixedStepSystems == nullptr || _tornDown) {
        return;
    }
    _frameTimer->Update();
    FixedStepUpdate();
}

void GameController::Update() {
    if (_variableStepSystems == nullptr || _tornDown) {
        return;
    }
    _frameTimer->Update();
    VariableStepUpdate();
}

void GameController::OnDestroy() {
    if (_fixedStepSystems == nullptr || _tornDown) {
        return;
    }
    // Set before the teardown, so a second OnDestroy returns early. The trees go down in the
    // reverse of their initialization order.
    _tornDown = true;
    _fixedStepSystems->TearDown();
    _variableStepSystems->TearDown();
}

} // namespace Quillon
