#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class GameSounds;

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

// Deaths: an enemy's death cry, an explosive's blast, a building's collapse.
class DeathSoundSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit DeathSoundSystem(Contexts& contexts);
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

// A shot's damage landing (one sound a frame, however many it hit) and pickups collected.
class HitAndPickupSoundSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit HitAndPickupSoundSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    GameSounds* _sounds = nullptr;
};

} // namespace Quillon
