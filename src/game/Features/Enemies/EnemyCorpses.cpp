/*
 * Puts a pooled corpse where an enemy fell and sets a timer that hands it back. Pooled objects are
 * reused, so each hand-out gets a number, and a timer acts only while its own number is still the
 * latest for that object.
 */
#include "game/Features/Enemies/EnemyCorpses.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Quillon {

EnemyCorpses::EnemyCorpses(Contexts& contexts, IObjectPoolService& objectPoolService,
                           TimerService& timerService)
    : _contexts(contexts), _objectPoolService(objectPoolService), _timerService(timerService) {}

void EnemyCorpses::Spawn(const TemplateRef& corpseTemplate, const glm::vec3& position, float duration) {
    SceneObject& corpse =
        _objectPoolService.Create(corpseTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A first hand-out creates the record with count 0, so its number is 1.
    Take& take = _takes[corpse.instanceId()];
    ++take.count;
    take.object = corpse;
    const int instanceId = corpse.instanceId();
    const std::uint64_t count = take.count;
    // Example: take 1 is returned early and the object goes out again as take 2; the first timer
    // then finds 2 instead of 1 and does nothing. The callback captures this object, which must
    // outlive the timers it sets.
    _timerService.SetTimer(duration, [this, instanceId, count] { Return(instanceId, count); });
}

void EnemyCorpses::Return(int instanceId, std::uint64_t take) {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return; // left in place until the pool clean or the level unload
    }
    auto found = _takes.find(instanceId);
    if (found == _takes.end() || found->second.count != take) {
        return;
    }
    // The object may have been destroyed with its scene, or parked already.
    SceneObject* corpse = found->second.object.get();
    if (corpse == nullptr || corpse->isDestroyed() || !corpse->activeSelf()) {
        return;
    }
    _objectPoolService.Destroy(*corpse);
}

} // namespace Quillon
