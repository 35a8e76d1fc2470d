#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

class DiContainer;

// Binds the processor service and every plain extender type as a shared instance.
class SceneObjectEntityInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
