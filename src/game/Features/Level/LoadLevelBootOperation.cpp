#include "game/Features/Level/LoadLevelBootOperation.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Features/Level/LevelService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void LoadLevelBootOperation::Inject(DiContainer& container) {
    _levelService = &container.Resolve<LevelService>();
    _storageService = &container.Resolve<IStorageService>();
}

Task<> LoadLevelBootOperation::Invoke() {
    const int levelNumber = _storageService->GetInt(SaveKeys::level, 0);
    const int zoneNumber = _storageService->GetInt(SaveKeys::zone, 0);
    co_await _levelService->LoadLevel(zoneNumber, levelNumber);
}

} // namespace Quillon
