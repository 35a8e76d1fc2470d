#include "game/Features/Timer/TimerSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"

#include <span>

namespace Quillon {

TimerSystem::TimerSystem(Contexts& contexts) : _queue(*contexts.game) {}

void TimerSystem::Inject(DiContainer& container) {
    _frameTimer = &container.Resolve<FrameTimer>();
}

void TimerSystem::Execute() {
    _queue.TakeDue(*_frameTimer, _due);

    // A throwing callback ends the pass: it and the timers after it go back to the queue and
    // fire on the next pass.
    std::size_t next = 0;
    struct RestoreOnThrow {
        TimerSystem* system;
        std::size_t& next;
        ~RestoreOnThrow() {
            if (next < system->_due.size()) {
                system->_queue.Restore(std::span(system->_due).subspan(next));
            }
            system->_due.clear();
        }
    } restoreOnThrow{this, next};
    TimerQueue::Pass pass(_queue, *_frameTimer, _due, next);

    for (; next < _due.size(); ++next) {
        // Handles, not pointers: a callback may cancel a later timer (or reset the whole context)
        // and make a new one, which must not pass for the cancelled one.
        GameEntity* timer = _due[next].timer.Get();
        if (timer == nullptr || !timer->hasTimer()) {
            continue; // cancelled by an earlier callback of this pass
        }
        const TimerComponent& component = timer->timer();
        if (!(TimerService::Now(*_frameTimer, component.timeMode) > component.dueTime)) {
            continue; // moved later by an earlier callback; its new entry is queued
        }
        // Copied: the callback may replace or remove the component it came from.
        std::function<void()> callback = component.callback;
        if (callback) {
            callback();
        }
        if (GameEntity* fired = _due[next].timer.Get()) {
            fired->Destroy();
        }
    }
}

} // namespace Quillon
