#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds EnemyTally as a single instance, made when installing ends so it hears the first round.
class EnemyTallyInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
