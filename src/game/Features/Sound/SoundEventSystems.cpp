/*
 * Turns gameplay changes into sounds played through GameSounds, in two ways. Shots, the barrel and
 * rising enemies use reactive systems, which collect entities and judge their state when the pass
 * runs. Deaths, hits and pickups use NotedSoundSystem, which observes a group, notes a channel the
 * moment an entity joins and plays the notes in Execute. Without a bound GameSounds, all of them
 * stay silent.
 */
#include "game/Features/Sound/SoundEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Sound/GameSounds.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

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
        // Each collected entity gives its own gunfire sound, however many requests it had since
        // the last pass.
        for (std::size_t i = 0; i < entities.size(); ++i) {
            GameSounds::PlayOn(_sounds->gunfire);
        }
    }
}

// Collects both the gain and the loss of LoadShooting. Execute goes by the flag as it stands then,
// so a gain and a loss between two passes end in a stop.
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

RiseSoundSystem::RiseSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Underground().Removed())) {}

void RiseSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

bool RiseSoundSystem::Filter(GameEntity& entity) {
    // An enemy that went back under or died before the pass ran makes no groan.
    return entity.isEnemy() && !entity.isUnderground() && !entity.isDead();
}

void RiseSoundSystem::Execute(std::span<GameEntity* const> risen) {
    if (_sounds != nullptr && !risen.empty()) {
        GameSounds::PlayOn(_sounds->zombieGroan); // a crowd rising at once is one groan
    }
}

NotedSoundSystem::NotedSoundSystem(Group<GameEntity>& group, bool oncePerFrame)
    : _group(group), _oncePerFrame(oncePerFrame) {
    // Observing starts with construction, so a following Activate call finds the flag set and adds
    // no second observer.
    Activate();
}

NotedSoundSystem::~NotedSoundSystem() {
    // The group refers to this object as an observer, so it has to be removed before the object
    // goes away.
    Deactivate();
}

void NotedSoundSystem::Inject(DiContainer& container) {
    _sounds = container.TryResolve<GameSounds>();
}

void NotedSoundSystem::Activate() {
    if (!_active) {
        _group.AddObserver(this);
        _active = true;
    }
}

void NotedSoundSystem::Deactivate() {
    if (_active) {
        _group.RemoveObserver(this);
        _active = false;
    }
    Clear();
}

void NotedSoundSystem::OnEntityAdded(Group<GameEntity>&, GameEntity& entity, int, IComponent*) {
    // Execute uses _sounds without a check and relies on nothing being noted while it is null.
    if (_sounds == nullptr) {
        return;
    }
    if (Channel channel = ChannelOf(entity)) {
        // With _oncePerFrame, three hits before the next Execute leave one note and one sound.
        // Without it, three pickups leave three notes and three sounds.
        if (!_oncePerFrame || std::find(_noted.begin(), _noted.end(), channel) == _noted.end()) {
            _noted.push_back(channel);
        }
    }
}

void NotedSoundSystem::Execute() {
    for (Channel channel : _noted) {
        // A channel is a pointer to a GameSounds member, so a note holds no entity and stays
        // usable after the entity is gone.
        GameSounds::PlayOn(_sounds->*channel);
    }
    _noted.clear();
}

DeathSoundSystem::DeathSoundSystem(Contexts& contexts)
    : NotedSoundSystem(contexts.game->GetGroup(GameMatcher::Dead()), false) {}

NotedSoundSystem::Channel DeathSoundSystem::ChannelOf(const GameEntity& entity) const {
    // The order decides for entities with several flags: an explosive building sounds as an
    // explosion, not a collapse. A null channel means the death is not noted.
    if (entity.isExplosive()) {
        return &GameSounds::explosion;
    }
    if (entity.isBuilding()) {
        return &GameSounds::buildingCollapse;
    }
    return entity.isEnemy() ? &GameSounds::zombieDeath : nullptr;
}

// Hits are taken from entities joining the ShootableId group, and true folds those between two
// Executes into one sound.
HitSoundSystem::HitSoundSystem(Contexts& contexts)
    : NotedSoundSystem(contexts.game->GetGroup(GameMatcher::ShootableId()), true) {}

NotedSoundSystem::Channel HitSoundSystem::ChannelOf(const GameEntity&) const {
    return &GameSounds::hit;
}

// Passing false gives each collected entity its own pickup sound.
PickupSoundSystem::PickupSoundSystem(Contexts& contexts)
    : NotedSoundSystem(contexts.game->GetGroup(GameMatcher::Collected()), false) {}

NotedSoundSystem::Channel PickupSoundSystem::ChannelOf(const GameEntity&) const {
    return &GameSounds::pickup;
}

} // namespace Quillon
