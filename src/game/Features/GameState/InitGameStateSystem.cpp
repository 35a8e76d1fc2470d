/*
 * Drives the first two state changes: None on Initialize, then the stored start state once
 * BootDone fires. Inject must run before Initialize, which uses the service at once.
 */
#include "game/Features/GameState/InitGameStateSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Boot/BootStrapper.h"
#include "game/Features/GameState/GameStateService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

InitGameStateSystem::~InitGameStateSystem() {
    // Covers destruction without a prior teardown, since BootDone holds a pointer to this object.
    // Remove can therefore run twice, or without an earlier Add.
    TearDown();
}

void InitGameStateSystem::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
    _gameStateService = &container.Resolve<GameStateService>();
}

void InitGameStateSystem::Initialize() {
    _gameStateService->SetState(GameState::None);
    BootStrapper::BootDone().Add(this, &InitGameStateSystem::OnBootDone);
}

void InitGameStateSystem::TearDown() {
    BootStrapper::BootDone().Remove(this, &InitGameStateSystem::OnBootDone);
}

void InitGameStateSystem::OnBootDone() {
    // A stored value outside the enum is set as it is; no enter system matches it.
    _gameStateService->SetState(static_cast<GameState>(
        _storageService->GetInt(SaveKeys::startingGameSate, static_cast<int>(GameState::MainMenu))));
}

} // namespace Quillon
