/*
 * Moves the game from one level scene to another and keeps the meta context in step. The ways to
 * load a level all end in LoadLevel, which unloads the old stage, resolves the zone and level
 * through ZoneProgression, loads the scene and only then publishes the level as loaded. Failures
 * leave as exceptions in the task; LoadLevelAfterFailure then falls back step by step, using the
 * last position that loaded. Position queries share one cached ZoneProgression, which each load
 * rebuilds.
 */
#include "game/Features/Level/LevelService.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/LevelNavMesh.h"
#include "game/Features/Level/ZoneList.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>
#include <string>

namespace Quillon {

namespace {
std::string Position(int zoneNumber, int levelNumber) {
    return "zone " + std::to_string(zoneNumber) + ", level " + std::to_string(levelNumber);
}

// Why the navmesh of the scene could not be baked; empty when it was, or when the scene has none.
std::string NavMeshFailureOf(const SceneManager& scenes, const std::string& sceneName) {
    const Scene* scene = scenes.GetSceneByName(sceneName);
    for (const LevelNavMesh* bake : scenes.FindObjectsOfType<LevelNavMesh>(true)) {
        // Level scenes are loaded additively, so other loaded scenes may hold a LevelNavMesh as
        // well; only those in the named scene count.
        if (bake->sceneObject().scene() == scene && !bake->failure().empty()) {
            return bake->failure();
        }
    }
    return {};
}
} // namespace

LevelService::LevelService(ZoneList& zoneList, Contexts& contexts, GameStateService& gameStateService,
                           SceneManager& scenes)
    : _zoneList(zoneList), _contexts(contexts), _gameStateService(gameStateService), _scenes(scenes) {}

Task<> LevelService::LoadLevel(int zoneNumber, int levelNumber) {
    if (!ZoneProgression::IsPlayableZoneNumber(zoneNumber)) {
        throw std::invalid_argument("LevelService: zone number " + std::to_string(zoneNumber) +
                                    (zoneNumber < 0 ? " is negative"
                                                    : " is too large; the last zone number is " +
                                                          std::to_string(ZoneProgression::kLastZoneNumber)));
    }
    // Has to come before CurrentLevel is replaced below, because the unload takes the name of the
    // old scene from it.
    co_await UnloadCurrentStage();
    // The zone list is checked at each load, so the positions asked between loads need no check.
    _progression.reset();

    const ZoneConfig& zone = GetZoneForLevel(zoneNumber);
    levelNumber = GetClampedLevelNumber(zone, levelNumber);
    const LevelConfig& level = GetRandomLevel(zoneNumber, levelNumber, zone);
    MetaContext& meta = *_contexts.meta;
    // Set before the scene is there, so after a failed load CurrentLevel and CurrentZone name the
    // level that was tried, not the one that was unloaded.
    meta.ReplaceCurrentLevel(levelNumber, &level);
    // The zone is replaced only when its number changes, so moving from level to level within a
    // zone does not announce the zone again.
    if (!meta.hasCurrentZone() || meta.currentZone().number != zoneNumber) {
        meta.ReplaceCurrentZone(zoneNumber, &zone);
    }

    const std::string sceneName = level.sceneName;
    try {
        co_await _scenes.LoadSceneAsync(sceneName);
    } catch (...) {
        throw std::runtime_error("the level scene \"" + sceneName + "\" (" +
                                 Position(zoneNumber, levelNumber) +
                                 ") could not be loaded: " + DescribeException(std::current_exception()));
    }
    // A level without a navmesh cannot be played: its enemies would never find a route.
    if (const std::string failure = NavMeshFailureOf(_scenes, sceneName); !failure.empty()) {
        throw std::runtime_error("the level scene \"" + sceneName + "\" (" +
                                 Position(zoneNumber, levelNumber) + ") could not be loaded: " + failure);
    }
    co_await EndOfFrame();
    _scenes.SetActiveScene(sceneName);

    _gameStateService.SetState(GameState::MainMenu);
    meta.ReplaceGameResult(GameResult::None);
    // Listeners hear the level again, now with its scene in place.
    meta.ReplaceCurrentLevel(levelNumber, &level);
    meta.isLevelLoaded(true);
    // Reached only when every step above succeeded, so _lastLoaded is a position that did load,
    // with the level number already clamped. Clearing _recovery lets the next failure start again
    // from the first fallback.
    _lastLoaded = LevelPosition{zoneNumber, levelNumber};
    _recovery = Recovery::None;
}

BetterEvent<>& LevelService::LevelUnloaded() {
    static BetterEvent<> levelUnloaded;
    return levelUnloaded;
}

// Needs a current zone and level. In a zone of 5 levels, level 3 leads to level 4, and level 4
// leads to level 0 of the next zone number.
Task<> LevelService::LoadNextLevel() {
    MetaContext& meta = *_contexts.meta;
    const int levelNumber = meta.currentLevel().number;
    const int zoneNumber = meta.currentZone().number;
    const int levelCount = static_cast<int>(meta.currentZone().config->levels.size());
    if (levelNumber < levelCount - 1) {
        co_await LoadLevel(zoneNumber, levelNumber + 1);
    } else {
        // LoadLevel keeps zone numbers at or below the last playable one, so the next one is a number.
        co_await LoadLevel(zoneNumber + 1, 0);
    }
}

// Leaves CurrentLevel set, so RestartCurrentStage and LoadNextLevel can still read the position
// afterwards.
Task<> LevelService::UnloadCurrentStage() {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasCurrentLevel()) {
        co_return;
    }
    const LevelConfig* level = meta.currentLevel().levelConfig;
    // After a failed load the current level names a scene that never came; only the Game context
    // is left to clear then.
    if (level != nullptr && _scenes.GetSceneByName(level->sceneName) != nullptr) {
        co_await _scenes.UnloadSceneAsync(level->sceneName);
    }
    // Templates and configurations stay shared for the whole run, so there are no unused assets
    // to release here.
    co_await NextFixedStep();
    co_await NextFrame();
    // Cleared only after the scene is gone and a fixed step and a frame have passed. The event
    // comes last, so its listeners find the context already reset.
    _contexts.game->Reset();
    LevelUnloaded().Invoke();
}

Task<> LevelService::RestartCurrentStage() {
    MetaContext& meta = *_contexts.meta;
    co_await LoadLevel(meta.currentZone().number, meta.currentLevel().number);
}

// The flag only queues work: LoadLevelSystem reads the result when it executes. Failure makes it
// restart the level instead of moving on to the next.
void LevelService::RequestRestartCurrentLevel() {
    _contexts.input->isLoadLevelRequest(true);
    _contexts.meta->ReplaceGameResult(GameResult::Failure);
}

// Each call takes one step down. If zone 2, level 1 loaded last and zone 2, level 2 fails, the
// first call loads level 1 again, a second failure leads to zone 0, level 0, and a third ends in
// the main menu. Without an earlier load the first call goes straight to zone 0, level 0.
Task<> LevelService::LoadLevelAfterFailure() {
    if (_recovery == Recovery::None && _lastLoaded) {
        // Recorded before the await: if this load throws, the next call must already see that the
        // step was used.
        _recovery = Recovery::LastLoaded;
        const LevelPosition position = *_lastLoaded;
        Log::Warning("LevelService: loading the level loaded before again (" +
                     Position(position.zoneNumber, position.levelNumber) + ")");
        co_await LoadLevel(position.zoneNumber, position.levelNumber);
    } else if (_recovery != Recovery::FirstLevel) {
        _recovery = Recovery::FirstLevel;
        Log::Warning("LevelService: loading the first level (" + Position(0, 0) + ")");
        co_await LoadLevel(0, 0);
    } else {
        // Back to None, so a failure after a later request gets the whole set of fallbacks again.
        _recovery = Recovery::None;
        Log::Error("LevelService: no level could be loaded; the game stays in the main menu");
        _gameStateService.SetState(GameState::MainMenu);
        _contexts.meta->ReplaceGameResult(GameResult::None);
    }
}

const ZoneConfig& LevelService::GetZoneForLevel(int zoneNumber) const {
    if (zoneNumber < 0) {
        throw std::invalid_argument("LevelService: zone number " + std::to_string(zoneNumber) +
                                    " is negative");
    }
    return Progression().ZoneFor(zoneNumber);
}

// Needs a current zone and level, since the count is derived from their numbers and not stored.
std::int64_t LevelService::GetTotalCompletedLevels() const {
    MetaContext& meta = *_contexts.meta;
    return Progression().CompletedLevels(meta.currentZone().number, meta.currentLevel().number);
}

int LevelService::ZoneLoopCount() const {
    return Progression().LoopPass(_contexts.meta->currentZone().number);
}

int LevelService::GetClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber) const {
    return ZoneProgression::ClampedLevelNumber(zoneConfig, levelNumber);
}

const LevelConfig& LevelService::GetRandomLevel(int zoneNumber, int levelNumber,
                                                const ZoneConfig& zoneConfig) const {
    return Progression().RandomLevel(zoneNumber, levelNumber, zoneConfig);
}

// Builds the progression on the first question after a reset, which is why the member is mutable
// in a const method. The returned reference holds only until the next LoadLevel resets it, so
// don't keep it across a load.
const ZoneProgression& LevelService::Progression() const {
    if (!_progression) {
        _progression.emplace(_zoneList);
    }
    return *_progression;
}

} // namespace Quillon
