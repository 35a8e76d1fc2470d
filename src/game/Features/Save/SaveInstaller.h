#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds SaveService as a single instance (made on first use).
class SaveInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
