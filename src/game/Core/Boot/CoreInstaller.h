#pragma once

#include "game/Core/Boot/InstallerAsset.h"

namespace Quillon {

// Fills the core scene's container: the two system trees, the controller that runs them and
// the feature services.
class CoreInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
