#pragma once

#include "game/Core/Boot/InstallerAsset.h"

namespace Quillon {

// Binds PauseService as a single instance, made as soon as installing ends. An installer asset,
// so a scene's context can list it as well as an installer installing it.
class PauseInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
