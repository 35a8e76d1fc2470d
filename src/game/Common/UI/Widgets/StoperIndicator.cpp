/*
 * Shows the minutes left, rounded up, and redraws once a minute. SetTime computes the count and
 * schedules the first, shorter wait; Next then lowers the count and schedules 60-second waits
 * until it reaches zero. One pending task is held at a time, and a new time aborts it.
 */
#include "game/Common/UI/Widgets/StoperIndicator.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace Quillon {

QUILLON_REFLECT(StoperIndicator, field("_timerText", &StoperIndicator::_timerText))

std::string StoperIndicator::Show(int m) {
    std::string text = m < 600 ? "0" : "";
    text += std::to_string(m / 60) + ":";
    text += m % 60 <= 9 ? "0" : "";
    text += std::to_string(m % 60);
    return text;
}

void StoperIndicator::SetTime(DateTime target) {
    SetTime(static_cast<int>(std::floor((target - DateTime::Now()).TotalSeconds())));
}

void StoperIndicator::SetTime(int seconds) {
    // A moment already past shows 00:00 and schedules nothing.
    if (seconds < 0) {
        seconds = 0;
    }
    // 125 seconds show 3 minutes, drop to 2 after 5 seconds, then to 1 and 0 at 60-second steps.
    // An exact 120 starts at 3 with a zero delay before it reads 2.
    _minutes = seconds / 60 + 1;
    if (_timerTask) {
        _timerTask->Abort();
        _timerTask.reset();
    }
    if (seconds == 0) {
        _minutes = 0;
        Display();
        return;
    }
    Display();
    Schedule(static_cast<float>(seconds % 60));
}

void StoperIndicator::Schedule(float seconds) {
    _timerTask = Timer::InvokeDelayed(
        seconds, [this] { Next(); }, true);
}

void StoperIndicator::Next() {
    _minutes = _minutes > 0 ? _minutes - 1 : 0;
    Display();
    if (_minutes > 0) {
        Schedule(60.0f);
    } else {
        _timerTask.reset();
    }
}

void StoperIndicator::Display() {
    if (!_timerText) {
        _timerText = Ref<Label>(sceneObject().GetComponent<Label>());
    }
    if (_timerText) {
        _timerText->text(Show(_minutes));
    }
}

void StoperIndicator::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void StoperIndicator::OnDisable() {
    // The pending callback captures `this`, so it is dropped here; counting starts again only with
    // another SetTime.
    if (_timerTask) {
        _timerTask->Abort();
        _timerTask.reset();
    }
}

} // namespace Quillon
