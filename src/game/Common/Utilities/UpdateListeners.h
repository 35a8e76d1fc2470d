#pragma once

#include "game/Common/Utilities/IUpdateable.h"

#include <algorithm>
#include <vector>

namespace Quillon {

// The listener list of UpdateManager and LateUpdateManager: called from the last subscribed to
// the first, so a listener may unsubscribe itself while it is called.
class UpdateListeners {
public:
    void Subscribe(IUpdateable& listener) { listeners.push_back(&listener); }
    void UnSubscribe(IUpdateable& listener) {
        auto it = std::find(listeners.begin(), listeners.end(), &listener);
        if (it != listeners.end()) {
            listeners.erase(it);
        }
    }
    void CallAll() {
        for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
            if (i < static_cast<int>(listeners.size())) { // others may have left meanwhile
                listeners[static_cast<std::size_t>(i)]->UpdateCallback();
            }
        }
    }

    std::vector<IUpdateable*> listeners;
};

} // namespace Quillon
