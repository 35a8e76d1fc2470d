#include "game/Features/Level/LevelService.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/ZoneList.h"
#include "game/Features/Level/ZoneListValidation.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

namespace {
constexpr int kShuffleHashMax = 2147483647;

std::string Describe(const ZoneList& zoneList) {
    return "ZoneList \"" + zoneList.assetName() + "\"";
}

std::string Position(int zoneNumber, int levelNumber) {
    return "zone " + std::to_string(zoneNumber) + ", level " + std::to_string(levelNumber);
}
} // namespace

LevelService::LevelService(ZoneList& zoneList, Contexts& contexts, GameStateService& gameStateService)
    : _zoneList(zoneList), _contexts(contexts), _gameStateService(gameStateService) {}

Task<> LevelService::LoadLevel(int zoneNumber, int levelNumber) {
    if (!IsPlayableZoneNumber(zoneNumber)) {
        throw std::invalid_argument(
            "LevelService: zone number " + std::to_string(zoneNumber) +
            (zoneNumber < 0 ? " is negative"
                            : " is too large; the last zone number is " + std::to_string(kLastZoneNumber)));
    }
    co_await UnloadCurrentStage();

    const ZoneConfig& zone = GetZoneForLevel(zoneNumber);
    levelNumber = GetClampedLevelNumber(zone, levelNumber);
    const LevelConfig& level = GetRandomLevel(zoneNumber, levelNumber, zone);
    MetaContext& meta = *_contexts.meta;
    meta.ReplaceCurrentLevel(levelNumber, &level);
    if (!meta.hasCurrentZone() || meta.currentZone().number != zoneNumber) {
        meta.ReplaceCurrentZone(zoneNumber, &zone);
    }

    const std::string sceneName = level.sceneName;
    SceneManager& scenes = SceneManager::Require();
    try {
        co_await scenes.LoadSceneAsync(sceneName);
    } catch (...) {
        throw std::runtime_error("the level scene \"" + sceneName + "\" (" +
                                 Position(zoneNumber, levelNumber) +
                                 ") could not be loaded: " + DescribeException(std::current_exception()));
    }
    co_await EndOfFrame();
    scenes.SetActiveScene(sceneName);

    _gameStateService.SetState(GameState::MainMenu);
    meta.ReplaceGameResult(GameResult::None);
    // Listeners hear the level again, now with its scene in place.
    meta.ReplaceCurrentLevel(levelNumber, &level);
    meta.isLevelLoaded(true);
    _lastLoaded = LevelPosition{zoneNumber, levelNumber};
    _recovery = Recovery::None;
}

Task<> LevelService::LoadNextLevel() {
    MetaContext& meta = *_contexts.meta;
    const int levelNumber = meta.currentLevel().number;
    const int zoneNumber = meta.currentZone().number;
    const int levelCount = static_cast<int>(meta.currentZone().config->levels.size());
    if (levelNumber < levelCount - 1) {
        co_await LoadLevel(zoneNumber, levelNumber + 1);
    } else {
        // LoadLevel keeps zone numbers at or below kLastZoneNumber, so the next one is a number.
        co_await LoadLevel(zoneNumber + 1, 0);
    }
}

Task<> LevelService::UnloadCurrentStage() {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasCurrentLevel()) {
        co_return;
    }
    const LevelConfig* level = meta.currentLevel().levelConfig;
    SceneManager& scenes = SceneManager::Require();
    // After a failed load the current level names a scene that never came; only the Game context
    // is left to clear then.
    if (level != nullptr && scenes.GetSceneByName(level->sceneName) != nullptr) {
        co_await scenes.UnloadSceneAsync(level->sceneName);
    }
    // Templates and configurations stay shared for the whole run, so there are no unused assets
    // to release here.
    co_await NextFixedStep();
    co_await NextFrame();
    _contexts.game->Reset();
}

Task<> LevelService::RestartCurrentStage() {
    MetaContext& meta = *_contexts.meta;
    co_await LoadLevel(meta.currentZone().number, meta.currentLevel().number);
}

void LevelService::RequestRestartCurrentLevel() {
    _contexts.input->isLoadLevelRequest(true);
    _contexts.meta->ReplaceGameResult(GameResult::Failure);
}

Task<> LevelService::LoadLevelAfterFailure() {
    if (_recovery == Recovery::None && _lastLoaded) {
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
        _recovery = Recovery::None;
        Log::Error("LevelService: no level could be loaded; the game stays in the main menu");
        _gameStateService.SetState(GameState::MainMenu);
        _contexts.meta->ReplaceGameResult(GameResult::None);
    }
}

const ZoneConfig& LevelService::GetZoneForLevel(int zoneNumber) const {
    return _zoneList.zones[ZoneIndex(zoneNumber)];
}

std::int64_t LevelService::GetTotalCompletedLevels() const {
    MetaContext& meta = *_contexts.meta;
    const int zoneNumber = meta.currentZone().number;
    const std::int64_t loopCount = ZoneLoopCount();
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    // 64 bits: a loop pass near the int limit times the tail's levels fits, where int would not.
    std::int64_t total = 0;
    if (loopCount <= 0) {
        for (int i = 0; i < std::min(zoneNumber, zoneCount); ++i) {
            total += LevelCount(i);
        }
    } else {
        const int currentIndex = ZoneIndex(zoneNumber);
        std::int64_t tail = 0;
        for (int i = 0; i < zoneCount; ++i) {
            total += LevelCount(i);
            if (i >= loopAgainFrom) {
                tail += LevelCount(i);
            }
        }
        total += (loopCount - 1) * tail;
        for (int i = loopAgainFrom; i < currentIndex; ++i) {
            total += LevelCount(i);
        }
    }
    return total + meta.currentLevel().number;
}

int LevelService::ZoneLoopCount() const {
    return LoopPass(_contexts.meta->currentZone().number);
}

int LevelService::GetClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber) const {
    if (levelNumber < 0) {
        return 0;
    }
    return std::min(levelNumber, static_cast<int>(zoneConfig.levels.size()) - 1);
}

const LevelConfig& LevelService::GetRandomLevel(int zoneNumber, int levelNumber,
                                                const ZoneConfig& zoneConfig) const {
    const std::vector<LevelConfig>& levels = zoneConfig.levels;
    const int levelCount = static_cast<int>(levels.size());
    if (levelCount == 0) {
        const auto index = &zoneConfig - _zoneList.zones.data();
        throw std::runtime_error(Describe(_zoneList) + ": zones[" + std::to_string(index) +
                                 "] has no levels");
    }
    if (levelNumber < 0 || levelNumber >= levelCount) {
        throw std::out_of_range("LevelService: level " + std::to_string(levelNumber) +
                                " is outside a zone of " + std::to_string(levelCount) + " levels");
    }
    if (zoneNumber < static_cast<int>(_zoneList.zones.size()) || !_zoneList.loopRandom) {
        return levels[levelNumber];
    }
    // The order depends only on the pass and the level count: replaying a pass gives the same order.
    std::vector<int> order(levelCount);
    std::iota(order.begin(), order.end(), 0);
    const int pass = LoopPass(zoneNumber);
    for (int i = 0; i < levelCount; ++i) {
        // The hash index wraps past the int range rather than overflow.
        const int index = static_cast<int>(static_cast<std::uint32_t>(pass) + static_cast<std::uint32_t>(i));
        const int hash = _hashFunction.Range(0, kShuffleHashMax, index);
        std::swap(order[i], order[hash % levelCount]);
    }
    return levels[order[levelNumber]];
}

int LevelService::ZoneIndex(int zoneNumber) const {
    if (zoneNumber < 0) {
        throw std::invalid_argument("LevelService: zone number " + std::to_string(zoneNumber) +
                                    " is negative");
    }
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    if (zoneNumber < zoneCount) {
        return zoneNumber;
    }
    CheckLoopSettings();
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    return loopAgainFrom + (zoneNumber - zoneCount) % (zoneCount - loopAgainFrom);
}

int LevelService::LoopPass(int zoneNumber) const {
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    if (zoneCount == loopAgainFrom) {
        return 0;
    }
    CheckLoopSettings();
    // Integer division truncates toward zero, so zone numbers before the tail give pass 0.
    return (zoneNumber - loopAgainFrom) / (zoneCount - loopAgainFrom);
}

std::int64_t LevelService::LevelCount(int zoneIndex) const {
    return static_cast<std::int64_t>(_zoneList.zones[zoneIndex].levels.size());
}

void LevelService::CheckLoopSettings() const {
    if (std::optional<std::string> problem = ZoneListLoopProblem(_zoneList)) {
        throw std::runtime_error(Describe(_zoneList) + ": " + *problem);
    }
}

} // namespace Quillon
