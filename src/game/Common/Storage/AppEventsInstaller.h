#pragma once

#include "game/Common/Storage/ApplicationEventManager.h"
#include "platform/di/IInstaller.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

// Scene installer: binds the scene's ApplicationEventManager as the IApplicationEventService.
class AppEventsInstaller final : public Behaviour, public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;

    Ref<ApplicationEventManager> appEventManager;
};

} // namespace Quillon
