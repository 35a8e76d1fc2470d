#pragma once

#include "game/Common/Utilities/IUpdateable.h"
#include "game/Common/Utilities/UpdateListeners.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// Fans the frame's Update out to its listeners, last subscribed first.
class UpdateManager : public Behaviour {
public:
    void Subscribe(IUpdateable& listener) { _listeners.Subscribe(listener); }
    void UnSubscribe(IUpdateable& listener) { _listeners.UnSubscribe(listener); }
    const std::vector<IUpdateable*>& listeners() const { return _listeners.listeners; }

    void Update() override { _listeners.CallAll(); }

private:
    UpdateListeners _listeners;
};

} // namespace Quillon
