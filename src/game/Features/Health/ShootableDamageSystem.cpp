#include "game/Features/Health/ShootableDamageSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

#include <algorithm>

namespace Quillon {

ShootableDamageSystem::ShootableDamageSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          Matcher::AllOf({GameMatcher::Damage(), GameMatcher::ShootableId()}).Added())) {}

bool ShootableDamageSystem::Filter(GameEntity& entity) {
    return entity.hasDamage() && entity.hasShootableId();
}

void ShootableDamageSystem::Execute(std::span<GameEntity* const> requests) {
    for (GameEntity* request : requests) {
        // An earlier request of the batch may have led to this one's destruction.
        if (!request->isEnabled()) {
            continue;
        }
        // A target that is gone (or went back to its pool, which destroys its entity) reads as none.
        GameEntity* target = request->shootableId().instance.Get();
        if (target != nullptr && !target->isDead() && target->hasHealth()) {
            // Health never rises: a negative or undefined amount does nothing.
            const float amount = request->damage().value;
            const float damage = amount > 0.0f ? amount : 0.0f;
            const float health = std::max(target->health().value - damage, 0.0f);
            target->ReplaceHealth(health);
            if (health <= 0.0f) {
                target->isDead(true);
            }
        }
        request->Destroy();
    }
}

} // namespace Quillon
