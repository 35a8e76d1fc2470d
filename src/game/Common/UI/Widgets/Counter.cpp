/*
 * Shows the time left until a set point on the Label of its object. Set stores the point and draws
 * at once, On starts the Tick routine, and each refresh goes through UpdateField. The remaining
 * time is measured afresh from DateTime::Now, so a late refresh adds no error; game time only
 * paces the refreshes. Reaching zero calls Off and then the stored callback.
 */
#include "game/Common/UI/Widgets/Counter.h"

#include "game/Common/Localization/LocalizationService.h"
#include "game/Common/Logging/CompositeFormat.h"
#include "platform/app/Time.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Quillon {

QUILLON_REFLECT(
    Counter, field("_daysFormat", &Counter::_daysFormat), field("_hoursFormat", &Counter::_hoursFormat),
    field("_minutesFormat", &Counter::_minutesFormat), field("_secondsFormat", &Counter::_secondsFormat),
    field("_millisecondsFormat", &Counter::_millisecondsFormat), field("_updateRate", &Counter::_updateRate),
    field("_significantDigits", &Counter::_significantDigits), field("_prefix", &Counter::_prefix),
    field("_suffix", &Counter::_suffix), field("_useLocalization", &Counter::_useLocalization))

namespace {
// One part of the remaining time in a designer's format; a broken format shows the bare number.
std::string FormatCounterPart(const std::string& format, int value) {
    // The format gets the value as its only argument, so it can refer to {0} alone.
    const std::array<CompositeFormat::Argument, 1> arguments{CompositeFormat::Argument::Int(value)};
    try {
        return CompositeFormat::Apply(format, arguments);
    } catch (const std::invalid_argument& error) {
        Log::Warning(std::string("Counter: ") + error.what());
        return std::to_string(value);
    }
}
} // namespace

void Counter::Inject(DiContainer& container) {
    // The service is optional; without it Affix returns the texts as written.
    _service = container.TryResolve<LocalizationService>();
}

void Counter::Start() {
    Init();
}

void Counter::OnEnable() {
    // Routines stop with the object; a running countdown picks up again when it comes back.
    if (_isRunning && _ticking.IsCompleted()) {
        StartTicking();
    }
}

void Counter::Init() {
    // Set may come before Start, so both go through here, and the lookup repeats until a label is
    // found.
    if (_counterLabel == nullptr) {
        _counterLabel = sceneObject().GetComponent<Label>();
    }
    if (_counterLabel != nullptr) {
        _counterLabel->text("");
    }
}

void Counter::Set(DateTime point, bool turnOn) {
    Init();
    _timePoint = point;
    // Forced, so the label is drawn even while the object is inactive. A point already past runs
    // the earlier callback here, before On replaces it.
    UpdateField(true);
    if (turnOn) {
        // This drops any stored callback. To have one at the end, call Set with turnOn false and
        // then On with the callback.
        On(nullptr);
    }
}

void Counter::On(std::function<void()> callback) {
    finished = std::move(callback);
    _isRunning = true;
    StartTicking();
}

void Counter::StartTicking() {
    // Stops the earlier routine first, so that two do not refresh the same label.
    if (!_ticking.IsCompleted()) {
        StopRoutine(_ticking);
    }
    // An inactive object just keeps _isRunning set, and OnEnable starts the routine later.
    if (sceneObject().activeInHierarchy()) {
        _ticking = StartRoutine(Tick());
    }
}

Quillon::Task<> Counter::Tick() {
    const double period = _updateRate > 0.0f ? _updateRate : 1.0;
    // Due times from the start, so a late frame does not push every later refresh back.
    double due = Time::time() + period;
    while (_isRunning) {
        // With a period of 1 and a start at 10.0, a wake at 11.3 still aims for 12.0 and waits
        // 0.7.
        co_await Seconds(static_cast<float>(due - Time::time()), Clock::Scaled);
        due += period;
        // Off may have been called during the wait.
        if (_isRunning) {
            UpdateField();
        }
    }
}

void Counter::Off() {
    _isRunning = false;
    if (!_ticking.IsCompleted()) {
        StopRoutine(_ticking);
    }
    if (_counterLabel != nullptr) {
        _counterLabel->text("");
    }
}

void Counter::OverrideAffixes(std::string prefix, std::string suffix) {
    _prefix = std::move(prefix);
    _suffix = std::move(suffix);
}

std::string Counter::Affix(const std::string& text) const {
    if (_useLocalization && _service != nullptr && !text.empty()) {
        return _service->GetLocalizedText(text);
    }
    return text;
}

void Counter::UpdateField(bool forceUpdate) {
    TimeSpan remaining = _timePoint - DateTime::Now();
    if (remaining.Ticks() <= 0) {
        Off();
        // Cleared before it runs: a callback that sets the counter again keeps its new callback,
        // and a second pass at zero does not run it twice.
        std::function<void()> callback = std::move(finished);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        finished = nullptr;
        if (callback) {
            callback();
        }
        remaining = TimeSpan();
    }
    // The expiry above is handled for inactive objects too; only the drawing is skipped.
    if (!forceUpdate && !sceneObject().activeInHierarchy()) {
        return;
    }
    if (_counterLabel == nullptr) {
        return;
    }
    _counterLabel->text(Affix(_prefix) + " " + BuildString(remaining) + Affix(_suffix));
}

std::string Counter::BuildString(TimeSpan time) const {
    // Limits how many parts are shown, starting at the largest nonzero one. Once c is above zero,
    // smaller parts appear even when they are 0: with a limit of 2, one day and five minutes gives
    // "1d0h" in the default formats.
    const int s = _significantDigits;
    int c = 0;
    std::string out;
    if (time.Days() > 0) {
        out += FormatCounterPart(_daysFormat, time.Days());
        c = 1;
    }
    if (c < s && (c > 0 || time.Hours() > 0)) {
        out += FormatCounterPart(_hoursFormat, time.Hours());
        ++c;
    }
    if (c < s && (c > 0 || time.Minutes() > 0)) {
        out += FormatCounterPart(_minutesFormat, time.Minutes());
        ++c;
    }
    if (c < s && (c > 0 || time.Seconds() > 0)) {
        out += FormatCounterPart(_secondsFormat, time.Seconds());
        ++c;
    }
    // Milliseconds need only a free place and a format. With no format, a time under one second
    // gives an empty string.
    if (c < s && !_millisecondsFormat.empty()) {
        out += FormatCounterPart(_millisecondsFormat, time.Milliseconds());
    }
    return out;
}

} // namespace Quillon
