#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds TimerService as a single instance (made on first use).
class TimerInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
