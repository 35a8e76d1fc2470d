#pragma once

#include "game/Common/UI/ModalConfig.h"
#include "game/Core/Boot/InstallerAsset.h"
#include "platform/scene/ConfigRef.h"

namespace Quillon {

// Binds ModalService as a single instance and the dialog's configuration.
class ModalInstaller final : public InstallerAsset {
public:
    ConfigRef<ModalConfig> modalConfig;

    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
