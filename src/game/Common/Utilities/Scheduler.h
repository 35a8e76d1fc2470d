#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Quillon {

// Runs handlers at game times, once or every `Period` seconds, checked every `period` seconds of
// game time from the moment the behaviour starts until it is disabled or destroyed.
class Scheduler : public Behaviour {
public:
    struct Task {
        bool OneTimeOnly = true;
        std::function<void()> Handler;
        float Period = 0;
        float Time = 0; // the game time at which it is due
    };

    float period = 1;

    std::shared_ptr<Task> Invoke(std::function<void()> handler); // due at once
    std::shared_ptr<Task> InvokeInTime(float time, std::function<void()> handler);
    std::shared_ptr<Task> InvokeDelayed(float delay, std::function<void()> handler);
    std::shared_ptr<Task> Schedule(std::function<void()> handler, float period);

    std::shared_ptr<Task> AddTask(std::shared_ptr<Task> task);
    bool RemoveTask(const std::shared_ptr<Task>& task);

    float nextStop() const { return _nextStop; }
    const std::vector<std::shared_ptr<Task>>& tasks() const { return _tasks; }

    // One check at game time `now`: what the routine does each `period`.
    void RunDue(float now);

    void Start() override;

private:
    Quillon::Task<> Run();

    float _nextStop = std::numeric_limits<float>::max();
    std::vector<std::shared_ptr<Task>> _tasks;
    std::vector<std::shared_ptr<Task>> _due; // reused by RunDue
};

} // namespace Quillon
