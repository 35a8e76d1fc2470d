/*
 * Keeps a list of timed tasks and runs the handlers of those whose time has passed. The methods
 * that create tasks all end in AddTask, and the routine begun by Start calls RunDue every period
 * seconds of scaled game time. _nextStop tracks the earliest due time in the list, so a check with
 * nothing due returns without a scan.
 */
#include "game/Common/Utilities/Scheduler.h"

#include "platform/async/Awaitables.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(Scheduler, field("period", &Scheduler::period))

namespace {
float GameTime() {
    return static_cast<float>(ClockNow(Clock::Scaled, "Scheduler"));
}

std::shared_ptr<Scheduler::Task> MakeTask(bool oneTimeOnly, std::function<void()> handler, float period,
                                          float time) {
    auto task = std::make_shared<Scheduler::Task>();
    task->OneTimeOnly = oneTimeOnly;
    task->Handler = std::move(handler);
    task->Period = period;
    task->Time = time;
    return task;
}
} // namespace

std::shared_ptr<Scheduler::Task> Scheduler::Invoke(std::function<void()> handler) {
    // Time 0 makes it due at the next check once the clock is past 0; the handler never runs
    // inside this call.
    return InvokeInTime(0.f, std::move(handler));
}

std::shared_ptr<Scheduler::Task> Scheduler::InvokeInTime(float time, std::function<void()> handler) {
    return AddTask(MakeTask(true, std::move(handler), 0.f, time));
}

std::shared_ptr<Scheduler::Task> Scheduler::InvokeDelayed(float delay, std::function<void()> handler) {
    return InvokeInTime(GameTime() + delay, std::move(handler));
}

std::shared_ptr<Scheduler::Task> Scheduler::Schedule(std::function<void()> handler, float taskPeriod) {
    // Time 0 puts the first run at the next check, not one taskPeriod from now.
    return AddTask(MakeTask(false, std::move(handler), taskPeriod, 0.f));
}

std::shared_ptr<Scheduler::Task> Scheduler::AddTask(std::shared_ptr<Task> task) {
    if (!task) {
        throw std::invalid_argument("Scheduler::AddTask: the task is empty");
    }
    // Adding can only bring the stop nearer; moving it later takes the rescans in RemoveTask and
    // RunDue.
    _nextStop = std::min(_nextStop, task->Time);
    _tasks.push_back(task);
    return task;
}

bool Scheduler::RemoveTask(const std::shared_ptr<Task>& task) {
    auto it = std::find(_tasks.begin(), _tasks.end(), task);
    if (it == _tasks.end()) {
        return false;
    }
    _tasks.erase(it);
    // Only a task at the earliest time can be the one holding _nextStop, so removing a later one
    // needs no rescan.
    if (task->Time <= _nextStop) {
        _nextStop = std::numeric_limits<float>::max();
        for (const std::shared_ptr<Task>& remaining : _tasks) {
            _nextStop = std::min(_nextStop, remaining->Time);
        }
    }
    return true;
}

void Scheduler::RunDue(float now) {
    if (now < _nextStop) {
        return;
    }
    _nextStop = std::numeric_limits<float>::max();
    _due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // The test is strict, so a task due exactly now waits for a later check. Tasks that stay
        // are closed up in their old order.
        if (_tasks[i]->Time < now) {
            _due.push_back(std::move(_tasks[i]));
        } else {
            _nextStop = std::min(_nextStop, _tasks[i]->Time);
            _tasks[kept++] = std::move(_tasks[i]);
        }
    }
    _tasks.resize(kept);
    // The list is whole again before handlers run, so they may add tasks to it; a task added here
    // waits for a later check even if it is already due.
    for (std::shared_ptr<Task>& task : _due) {
        if (task->Handler) {
            task->Handler();
        }
        if (!task->OneTimeOnly) {
            // Counted from this check, not from the old due time: with Period 5, a task due at 10
            // but run at 10.5 is next due at 15.5.
            task->Time = now + task->Period;
            AddTask(task);
        }
    }
    _due.clear();
}

void Scheduler::Start() {
    StartRoutine(Run());
}

Quillon::Task<> Scheduler::Run() {
    while (true) {
        RunDue(GameTime());
        co_await Seconds(period, Clock::Scaled);
    }
}

} // namespace Quillon
