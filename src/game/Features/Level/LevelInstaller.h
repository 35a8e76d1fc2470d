#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds the level service, the start-up step that loads the stored level and the level console
// commands (made at once, so the commands exist from the start). Needs the ZoneList, the game-state
// service, the store and the console in this container or a parent.
class LevelInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
