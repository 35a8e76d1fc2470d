#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds ResourceService, and the resource console commands made as soon as installing ends so
// they exist from start-up.
class ResourceInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
