#pragma once

#include "game/Common/Storage/IApplicationEventService.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// Forwards the engine's quit and pause notices to the events of IApplicationEventService. The
// events exist from construction: services made while the scene is still being installed
// subscribe before the scene's behaviours are injected, and must not lose their subscription.
class ApplicationEventManager final : public Behaviour, public IApplicationEventService {
public:
    BetterEvent<>& ApplicationQuit() override { return _applicationQuit; }
    BetterEvent<bool>& ApplicationPause() override { return _applicationPause; }

    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    BetterEvent<> _applicationQuit{10};
    BetterEvent<bool> _applicationPause{10};
};

} // namespace Quillon
