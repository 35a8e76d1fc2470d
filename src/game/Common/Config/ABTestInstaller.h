#pragma once

#include "game/Common/Config/ABTestConfigMap.h"
#include "game/Core/Boot/InstallerAsset.h"
#include "platform/scene/ConfigRef.h"

namespace Quillon {

// Picks the configuration for the stored cohort and binds it, and each of its configuration assets
// under its own exact type, so services and systems receive their configuration by injection.
// Needs the PrefsStore and the Console bound in the container (or a parent).
class ABTestInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;

    ConfigRef<ABTestConfigMap> configMap;
};

} // namespace Quillon
