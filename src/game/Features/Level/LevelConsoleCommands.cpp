/*
 * Registers two console commands for as long as the object lives and forwards them to
 * LevelService. LoadStage checks its numbers first, then hands the running load to the
 * LevelLoading component instead of waiting for it. The other command only prints a count.
 */
#include "game/Features/Level/LevelConsoleCommands.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Level/LevelService.h"
#include "platform/console/Console.h"

#include <stdexcept>
#include <string>

namespace Quillon {

LevelConsoleCommands::LevelConsoleCommands(LevelService& levelService, Console& console, Contexts& contexts)
    : _levelService(levelService), _console(console), _contexts(contexts) {
    _console.Register("LoadStage", *this, &LevelConsoleCommands::LoadStage)
        .ParamNames({"zoneNumber", "levelNumber"})
        .Help("Loads a level (the level number is clamped to the zone)");
    _console.Register("GetNumberOfCompletedLevels", *this, &LevelConsoleCommands::GetNumberOfCompletedLevels)
        .Help("Prints how many levels were played before the current one");
}

LevelConsoleCommands::~LevelConsoleCommands() {
    // The commands were registered with this object as their target, so they have to go before it
    // does.
    _console.Unregister(this);
}

void LevelConsoleCommands::LoadStage(int zoneNumber, int levelNumber) {
    if (zoneNumber < 0) {
        throw std::invalid_argument("zone number " + std::to_string(zoneNumber) + " is negative");
    }
    // LoadLevel makes the same check, but as a coroutine it would report through its task.
    // Throwing here fails the command itself, before LevelLoading is touched.
    if (!ZoneProgression::IsPlayableZoneNumber(zoneNumber)) {
        throw std::invalid_argument("zone number " + std::to_string(zoneNumber) +
                                    " is too large; the last zone number is " +
                                    std::to_string(ZoneProgression::kLastZoneNumber));
    }
    if (levelNumber < 0) {
        throw std::invalid_argument("level number " + std::to_string(levelNumber) + " is negative");
    }
    _contexts.meta->ReplaceLevelLoading(_levelService.LoadLevel(zoneNumber, levelNumber));
}

void LevelConsoleCommands::GetNumberOfCompletedLevels() {
    // The count is worked out from the current zone and level, so both must be set.
    _console.Print(std::to_string(_levelService.GetTotalCompletedLevels()));
}

} // namespace Quillon
