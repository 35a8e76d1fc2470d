#pragma once

#include "game/Common/Utilities/BetterEvent.h"

namespace Quillon {

// The publisher's kit as this build ships it: there is no remote service, so it is ready as
// soon as it is asked to initialise (on the next frame, as the real kit answers asynchronously).
class BrightwaveSdk {
public:
    static BrightwaveSdk& Instance();

    BetterEvent<>& Ready() { return _ready; }
    void Initialize();
    // Called by the loop's routine once the kit has "answered".
    void ReportReady() { _ready.Invoke(); }
    bool isInitializing() const { return _initializing; }

private:
    BetterEvent<> _ready;
    bool _initializing = false;
};

} // namespace Quillon
