#include "game/Features/Level/LoadLevelBootOperation.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Features/Level/LevelService.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"

#include <string>

namespace Quillon {

void LoadLevelBootOperation::Inject(DiContainer& container) {
    _levelService = &container.Resolve<LevelService>();
    _storageService = &container.Resolve<IStorageService>();
}

Task<> LoadLevelBootOperation::Invoke() {
    int levelNumber = _storageService->GetInt(SaveKeys::level, 0);
    int zoneNumber = _storageService->GetInt(SaveKeys::zone, 0);
    // A stored position no load accepts would stop every start, and with it the console that
    // could reset the store. A level past the zone's end is fine: the load clamps it.
    if (!ZoneProgression::IsPlayableZoneNumber(zoneNumber) || levelNumber < 0) {
        Log::Warning("LoadLevelBootOperation: the stored position (zone " + std::to_string(zoneNumber) +
                     ", level " + std::to_string(levelNumber) +
                     ") is out of range; loading the first level (zone 0, level 0)");
        zoneNumber = 0;
        levelNumber = 0;
    }
    co_await _levelService->LoadLevel(zoneNumber, levelNumber);
}

} // namespace Quillon
