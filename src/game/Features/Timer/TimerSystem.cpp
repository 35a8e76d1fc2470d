#include "game/Features/Timer/TimerSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

TimerSystem::TimerSystem(Contexts& contexts) : _group(contexts.game->GetGroup(GameMatcher::Timer())) {}

TimerSystem::~TimerSystem() {
    ReleaseBuffer();
}

void TimerSystem::Inject(DiContainer& container) {
    _frameTimer = &container.Resolve<FrameTimer>();
}

void TimerSystem::Execute() {
    // Buffered entities are retained: a callback may cancel a later timer (or reset the whole
    // context) and make a new one, which must not take over the cancelled timer's entity.
    _group.GetEntities(_buffer);
    for (GameEntity* timer : _buffer) {
        timer->Retain(this);
    }
    struct ReleaseOnExit {
        TimerSystem* system;
        ~ReleaseOnExit() { system->ReleaseBuffer(); }
    } releaseOnExit{this};

    for (GameEntity* timer : _buffer) {
        if (!timer->isEnabled() || !timer->hasTimer()) {
            continue; // cancelled by an earlier callback of this pass
        }
        const TimerComponent& component = timer->timer();
        if (TimerService::Now(*_frameTimer, component.timeMode) > component.dueTime) {
            // Copied: the callback may replace or remove the component it came from. If it
            // throws, the entity stays and the timer fires again next pass.
            std::function<void()> callback = component.callback;
            if (callback) {
                callback();
            }
            if (timer->isEnabled()) {
                timer->Destroy();
            }
        }
    }
}

void TimerSystem::ReleaseBuffer() {
    for (GameEntity* timer : _buffer) {
        timer->Release(this);
    }
    _buffer.clear();
}

} // namespace Quillon
