/*
 * Declares a behaviour that carries references to both update managers and passes them on when
 * InstallBindings is called.
 */
#pragma once

#include "game/Common/Utilities/LateUpdateManager.h"
#include "game/Common/Utilities/UpdateManager.h"
#include "platform/di/IInstaller.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

// Binds the scene's update managers as instances.
class UpdateManagerInstaller : public Behaviour, public IInstaller {
public:
    // Both references must be set, or InstallBindings throws.
    Ref<UpdateManager> updateManager;
    Ref<LateUpdateManager> lateUpdateManager;

    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
