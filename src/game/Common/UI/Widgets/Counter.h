/*
 * Declares a countdown that owns its end point, its callback and the routine that refreshes the
 * label. Set chooses the end point, On and Off start and stop the refreshing, and the public
 * format fields decide how BuildString writes the time.
 */
#pragma once

#include "game/Common/Storage/DateTime.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>

namespace Quillon {

class Label;
class LocalizationService;

// A countdown label: "<prefix> <remaining><suffix>" refreshed every `_updateRate` seconds of game
// time until `TimePoint` (local clock, DateTime::Now), then `finished` runs once.
class Counter final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Start() override;
    void OnEnable() override;

    void Init();
    void Set(DateTime point, bool turnOn);
    // Replaces the stored callback, also when given an empty one.
    void On(std::function<void()> finished);
    void Off();
    void OverrideAffixes(std::string prefix, std::string suffix);
    void UpdateField() { UpdateField(false); }
    void UpdateField(bool forceUpdate);
    std::string BuildString(TimeSpan time) const;

    DateTime TimePoint() const { return _timePoint; }
    bool IsRunning() const { return _isRunning; }

    std::string _daysFormat = "{0}d";
    std::string _hoursFormat = "{0}h";
    std::string _minutesFormat = "{0}m";
    std::string _secondsFormat = "{0:00}s";
    std::string _millisecondsFormat;
    // Zero or less makes Tick use one second.
    float _updateRate = 1.0f;
    // Counts time parts such as days or hours, not digits.
    int _significantDigits = 2;
    std::string _prefix;
    std::string _suffix;
    bool _useLocalization = true;

private:
    Quillon::Task<> Tick();
    void StartTicking();
    std::string Affix(const std::string& text) const;

    DateTime _timePoint;
    bool _isRunning = false;
    std::function<void()> finished;
    Label* _counterLabel = nullptr;
    // Stays null when the container has no such service.
    LocalizationService* _service = nullptr;
    // Kept so that a running Tick can be stopped before another starts.
    Quillon::Task<> _ticking;
};

} // namespace Quillon
