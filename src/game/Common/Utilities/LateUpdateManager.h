#pragma once

#include "game/Common/Utilities/IUpdateable.h"
#include "game/Common/Utilities/UpdateListeners.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// Fans the frame's LateUpdate out to its listeners, last subscribed first.
class LateUpdateManager : public Behaviour {
public:
    void Subscribe(IUpdateable& listener) { _listeners.Subscribe(listener); }
    void UnSubscribe(IUpdateable& listener) { _listeners.UnSubscribe(listener); }
    const std::vector<IUpdateable*>& listeners() const { return _listeners.listeners; }

    void LateUpdate() override { _listeners.CallAll(); }

private:
    UpdateListeners _listeners;
};

} // namespace Quillon
