/*
 * Answers a load request by starting a delayed load that runs on after the pass. Execute switches
 * to the main menu, decides between next level and restart, stores the task in LevelLoading and
 * clears the request.
 */
#include "game/Features/Level/LoadLevelSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/LevelService.h"
#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

namespace {
constexpr float kLoadDelaySeconds = 0.5f;
} // namespace

LoadLevelSystem::LoadLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::LoadLevelRequest().Added())),
      _contexts(contexts) {}

void LoadLevelSystem::Inject(DiContainer& container) {
    _levelService = &container.Resolve<LevelService>();
    _gameStateService = &container.Resolve<GameStateService>();
}

bool LoadLevelSystem::Filter(InputEntity& entity) {
    return entity.isLoadLevelRequest();
}

void LoadLevelSystem::Execute(std::span<InputEntity* const>) {
    _gameStateService->SetState(GameState::MainMenu);
    MetaContext& meta = *_contexts.meta;
    // Decided now and passed on by value, because LoadLevel later sets the result to None. A
    // missing result counts as not won.
    const bool isWin = meta.hasGameResult() && meta.gameResult().value == GameResult::Success;
    meta.ReplaceLevelLoading(LoadOrRestart(*_levelService, isWin));
    // Lowered again so that the next click adds the flag anew, which is what the collector reacts
    // to.
    _contexts.input->isLoadLevelRequest(false);
}

Task<> LoadLevelSystem::LoadOrRestart(LevelService& levelService, bool isWin) {
    co_await Seconds(kLoadDelaySeconds, Clock::Real);
    if (isWin) {
        co_await levelService.LoadNextLevel();
    } else {
        co_await levelService.RestartCurrentStage();
    }
}

} // namespace Quillon
