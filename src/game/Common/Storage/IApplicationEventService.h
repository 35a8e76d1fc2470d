#pragma once

#include "game/Common/Utilities/BetterEvent.h"

namespace Quillon {

// The application's quit and pause notices, for services that are not scene behaviours.
class IApplicationEventService {
public:
    virtual ~IApplicationEventService() = default;

    virtual BetterEvent<>& ApplicationQuit() = 0;
    // true when the application goes to the background, false when it comes back.
    virtual BetterEvent<bool>& ApplicationPause() = 0;
};

} // namespace Quillon
