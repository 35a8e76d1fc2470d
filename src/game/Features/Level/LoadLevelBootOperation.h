#pragma once

#include "game/Core/Boot/IBootOperation.h"

namespace Quillon {

class DiContainer;
class IStorageService;
class LevelService;

// The start-up step that loads the stored zone and level: zone 0, level 0 when nothing is stored or
// the stored position is out of range (reported).
class LoadLevelBootOperation final : public IBootOperation {
public:
    void Inject(DiContainer& container);
    Task<> Invoke() override;

private:
    LevelService* _levelService = nullptr;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
