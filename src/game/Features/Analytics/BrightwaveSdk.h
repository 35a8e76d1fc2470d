#pragma once

#include "game/Common/Utilities/BetterEvent.h"

namespace Quillon {

// The publisher's kit as this build ships it: there is no remote service, so it is ready as
// soon as it is asked to initialise (on the next frame, as the real kit answers asynchronously).
class BrightwaveSdk {
public:
    static BrightwaveSdk& Instance();

    BetterEvent<>& Ready() { return _ready; }
    // Called once the kit has "answered" the request to initialise.
    void ReportReady() { _ready.Invoke(); }

private:
    BetterEvent<> _ready;
};

} // namespace Quillon
