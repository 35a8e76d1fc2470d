#pragma once

#include "game/Common/Storage/DateTime.h"
#include "support/SceneTestWorld.h"

namespace Quillon::Testing {

// A headless world whose wall clock starts at 2026-01-01 12:00 and follows its unscaled time.
class WidgetWorld : public SceneTestWorld {
public:
    WidgetWorld() {
        DateTime::SetClock([this] { return start.AddSeconds(app().unscaledTime()); });
    }
    ~WidgetWorld() { DateTime::SetClock({}); }
    WidgetWorld(const WidgetWorld&) = delete;
    WidgetWorld& operator=(const WidgetWorld&) = delete;

    const DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
};

} // namespace Quillon::Testing
