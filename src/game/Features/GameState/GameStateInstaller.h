#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds GameStateService as a single instance (made on first use).
class GameStateInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
