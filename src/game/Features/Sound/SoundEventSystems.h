#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Contexts;
class GameSounds;
class SoundPlayer;

// Each system plays the game's sound for one kind of event; without GameSounds in the container
// they stay silent.

// A shot of the spinning gun: the player's Shoot request while it fires.
class ShotSoundSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit ShotSoundSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    Contexts& _contexts;
    GameSounds* _sounds = nullptr;
};

// The barrel spins up while the player loads a shot and falls silent when it lets go.
class BarrelSoundSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit BarrelSoundSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    GameSounds* _sounds = nullptr;
};

// An enemy groans as it rises from the ground.
class RiseSoundSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit RiseSoundSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    GameSounds* _sounds = nullptr;
};

// Plays what entities entering its group call for, noted the moment they enter (a dead enemy goes
// back to its pool and a damage request is served within the same step, long before the frame's
// systems could look at them).
class NotedSoundSystem : public IReactiveSystem, public IInjectable, private IGroupObserver<GameEntity> {
public:
    using Channel = Ref<SoundPlayer> GameSounds::*;

    NotedSoundSystem(Group<GameEntity>& group, bool oncePerFrame);
    ~NotedSoundSystem() override;
    void Inject(DiContainer& container) override;
    void Execute() override;
    void Activate() override;
    void Deactivate() override;
    void Clear() override { _noted.clear(); }

protected:
    // The channel an entity entering the group sounds on, or null.
    virtual Channel ChannelOf(const GameEntity& entity) const = 0;

private:
    void OnEntityAdded(Group<GameEntity>& group, GameEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<GameEntity>&, GameEntity&, int, IComponent*) override {}
    void OnEntityUpdated(Group<GameEntity>&, GameEntity&, int, IComponent*, IComponent*) override {}
    void OnEntityReplaced(Group<GameEntity>&, GameEntity&, int, IComponent*, IComponent*) override {}

    Group<GameEntity>& _group;
    bool _oncePerFrame;
    bool _active = false;
    GameSounds* _sounds = nullptr;
    std::vector<Channel> _noted;
};

// Deaths: an enemy's death cry, an explosive's blast, a building's collapse.
class DeathSoundSystem final : public NotedSoundSystem {
public:
    explicit DeathSoundSystem(Contexts& contexts);

protected:
    Channel ChannelOf(const GameEntity& entity) const override;
};

// A shot's damage landing: one sound a frame, however many it hit.
class HitSoundSystem final : public NotedSoundSystem {
public:
    explicit HitSoundSystem(Contexts& contexts);

protected:
    Channel ChannelOf(const GameEntity& entity) const override;
};

// A pickup collected.
class PickupSoundSystem final : public NotedSoundSystem {
public:
    explicit PickupSoundSystem(Contexts& contexts);

protected:
    Channel ChannelOf(const GameEntity& entity) const override;
};

} // namespace Quillon
