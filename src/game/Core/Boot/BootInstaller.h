#pragma once

#include "game/Core/Boot/InstallerAsset.h"

namespace Quillon {

// Fills the boot scene's container: what start-up and every later scene rely on.
class BootInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
