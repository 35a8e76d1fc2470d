#include "game/Features/Sound/SoundEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Sound/GameSounds.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

ShotSoundSystem::ShotSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Shoot().Added())), _contexts(contexts) {}

void ShotSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool ShotSoundSystem::Filter(GameEntity& entity) {
    // The request itself is cleared as soon as it is served; what counts is that the gun fires.
    return entity.isPlayer() && entity.isShooting();
}

void ShotSoundSystem::Execute(std::span<GameEntity* const> entities) {
    if (_sounds != nullptr && InGameplay(_contexts)) {
        for (std::size_t i = 0; i < entities.size(); ++i) {
            GameSounds::PlayOn(_sounds->gunfire);
        }
    }
}

BarrelSoundSystem::BarrelSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().AddedOrRemoved())) {}

void BarrelSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool BarrelSoundSystem::Filter(GameEntity& entity) {
    return entity.isPlayer();
}

void BarrelSoundSystem::Execute(std::span<GameEntity* const> players) {
    if (_sounds == nullptr || !_sounds->barrelSpin) {
        return;
    }
    SoundPlayer& spin = *_sounds->barrelSpin;
    for (GameEntity* player : players) {
        if (player->isLoadShooting()) {
            spin.Play(false);
        } else {
            spin.Stop();
        }
    }
}

DeathSoundSystem::DeathSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Dead().Added())) {}

void DeathSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool DeathSoundSystem::Filter(GameEntity& entity) {
    return entity.isDead() && (entity.isEnemy() || entity.isExplosive() || entity.isBuilding());
}

void DeathSoundSystem::Execute(std::span<GameEntity* const> dead) {
    if (_sounds == nullptr) {
        return;
    }
    for (GameEntity* entity : dead) {
        if (entity->isExplosive()) {
            GameSounds::PlayOn(_sounds->explosion);
        } else if (entity->isBuilding()) {
            GameSounds::PlayOn(_sounds->buildingCollapse);
        } else {
            GameSounds::PlayOn(_sounds->zombieDeath);
        }
    }
}

RiseSoundSystem::RiseSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Underground().Removed())) {}

void RiseSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool RiseSoundSystem::Filter(GameEntity& entity) {
    return entity.isEnemy() && !entity.isUnderground() && !entity.isDead();
}

void RiseSoundSystem::Execute(std::span<GameEntity* const> risen) {
    if (_sounds != nullptr && !risen.empty()) {
        GameSounds::PlayOn(_sounds->zombieGroan); // a crowd rising at once is one groan
    }
}

HitAndPickupSoundSystem::HitAndPickupSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          {GameMatcher::ShootableId().Added(), GameMatcher::Collected().Added()})) {}

void HitAndPickupSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool HitAndPickupSoundSystem::Filter(GameEntity& entity) {
    return entity.hasShootableId() || entity.isCollected();
}

void HitAndPickupSoundSystem::Execute(std::span<GameEntity* const> entities) {
    if (_sounds == nullptr) {
        return;
    }
    bool hit = false;
    for (GameEntity* entity : entities) {
        if (entity->isCollected()) {
            GameSounds::PlayOn(_sounds->pickup);
        } else {
            hit = true;
        }
    }
    if (hit) {
        GameSounds::PlayOn(_sounds->hit);
    }
}

} // namespace Quillon
