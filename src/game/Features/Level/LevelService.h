#pragma once

#include "game/Common/Utilities/BetterEvent.h"
#include "game/Features/Level/ZoneProgression.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <optional>

namespace Quillon {

class Contexts;
class GameStateService;
class LevelConfig;
class SceneManager;
class ZoneConfig;
class ZoneList;

// Loads and unloads level scenes and maps the player's (zone, level) position onto the zone list
// through ZoneProgression, looping over its tail once every zone has been played.
class LevelService {
public:
    LevelService(ZoneList& zoneList, Contexts& contexts, GameStateService& gameStateService,
                 SceneManager& scenes);

    // Raised once a level's scene is gone and the Game context has been reset, before the next
    // level loads: what is left then is what outlives levels (tools watch it for leaks).
    static BetterEvent<>& LevelUnloaded();

    // Unloads the current level, loads the scene of (zone, level) additively and makes it active,
    // then sets MainMenu with no result and marks the level as loaded. The level number is clamped
    // to the zone; a zone number that is not playable (ZoneProgression) fails before anything is
    // unloaded.
    Task<> LoadLevel(int zoneNumber, int levelNumber);
    // The next level of the zone, or the first level of the next zone number.
    Task<> LoadNextLevel();
    // Unloads the current level's scene and resets the Game context; nothing when no level is set.
    Task<> UnloadCurrentStage();
    // The current zone and level again (the same scene, also in a shuffled loop pass).
    Task<> RestartCurrentStage();
    // Asks the level flow to load the current level again, as a lost round does.
    void RequestRestartCurrentLevel();
    // After a failed load: the level last loaded, else the first level. When those fail too the
    // game is left in the main menu without a level, so a broken level never loads in a loop.
    Task<> LoadLevelAfterFailure();

    // Zones 0 to n-1 once, then zones loopAgainFrom to n-1 over and over.
    const ZoneConfig& GetZoneForLevel(int zoneNumber) const;
    // Levels played before the current one, every zone passed and every loop included. Far into
    // the loop this passes the int range.
    std::int64_t GetTotalCompletedLevels() const;
    // How many times the current zone number has gone round the looped tail.
    int ZoneLoopCount() const;

    int GetClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber) const;
    // The level at `levelNumber`, in the pass's shuffled order for a looped zone with loopRandom.
    const LevelConfig& GetRandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zoneConfig) const;

private:
    struct LevelPosition {
        int zoneNumber;
        int levelNumber;
    };
    enum class Recovery { None, LastLoaded, FirstLevel };

    // The arithmetic over the zone list, made (and the list checked) at each load, or on first use
    // before any load.
    const ZoneProgression& Progression() const;

    ZoneList& _zoneList;
    Contexts& _contexts;
    GameStateService& _gameStateService;
    SceneManager& _scenes;
    mutable std::optional<ZoneProgression> _progression;
    std::optional<LevelPosition> _lastLoaded;
    Recovery _recovery = Recovery::None;
};

} // namespace Quillon
