#pragma once

#include "game/Common/Storage/DateTime.h"
#include "game/Common/Utilities/Timer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

namespace Quillon {

// A minutes stopwatch "HH:MM" (hours, minutes) counting down in real time, whatever the game's
// time scale. It stops at 00:00.
class StoperIndicator final : public Behaviour {
public:
    void SetTime(DateTime target);
    void SetTime(int seconds);
    void SetActive(bool active);
    void OnDisable() override;

    // m minutes as shown: hours and minutes, two digits each below 10 hours (125 gives 02:05).
    static std::string Show(int minutes);

    int minutes() const { return _minutes; }

    // The label on the own object when not set.
    Ref<Label> _timerText;

private:
    void Display();
    void Schedule(float seconds);
    void Next();

    std::shared_ptr<Timer::Task> _timerTask;
    int _minutes = 0;
};

} // namespace Quillon
