/*
 * Places pooled hit effects and gives each back when its timer runs out. Spawn numbers the take
 * and passes that number to the timer's callback; Return compares it with the instance's latest
 * number before touching the object.
 */
#include "game/Features/Player/HitExplosions.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Quillon {

HitExplosions::HitExplosions(IObjectPoolService& objectPoolService, TimerService& timerService)
    : _objectPoolService(objectPoolService), _timerService(timerService) {}

void HitExplosions::Spawn(const TemplateRef& effectTemplate, const glm::vec3& position, float duration) {
    SceneObject& effect =
        _objectPoolService.Create(effectTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const int instanceId = effect.instanceId();
    Take& take = _takes[instanceId];
    // Say instance 7 goes out as take 1, comes back early and goes out again as take 2: the first
    // timer calls Return(7, 1), finds 2 and leaves the effect alone.
    ++take.count;
    take.object = effect;
    const std::uint64_t count = take.count;
    // The callback captures this, so the object has to outlive its pending timers.
    _timerService.SetTimer(duration, [this, instanceId, count] { Return(instanceId, count); });
}

void HitExplosions::Return(int instanceId, std::uint64_t take) {
    auto found = _takes.find(instanceId);
    if (found == _takes.end() || found->second.count != take) {
        return;
    }
    // Entries stay (one per pooled instance), so a take number is never reused.
    // Destroyed with its scene, or parked already by a pool clean.
    SceneObject* effect = found->second.object.get();
    if (effect == nullptr || effect->isDestroyed() || !effect->activeSelf()) {
        return;
    }
    _objectPoolService.Destroy(*effect);
}

} // namespace Quillon
