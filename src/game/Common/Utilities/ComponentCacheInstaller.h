#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds the one ComponentCache; the core installer runs it.
class ComponentCacheInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
