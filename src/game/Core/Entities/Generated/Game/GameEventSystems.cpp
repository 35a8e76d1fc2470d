// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/EventSystemSupport.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentSectorListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyEnemySpawnRequestListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAttackingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAttackingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/ICollectedListener.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/Entities/Generated/Listeners/IEnemyRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IEnemyStepListener.h"
#include "game/Core/Entities/Generated/Listeners/ILoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/ILoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IMovingListener.h"
#include "game/Core/Entities/Generated/Listeners/IOverheatedListener.h"
#include "game/Core/Entities/Generated/Listeners/IShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IStartedListener.h"
#include "game/Core/Entities/Generated/Listeners/ITurretShootListener.h"
#include "game/Core/Entities/Generated/Listeners/IUndergroundListener.h"
#include "game/Core/Entities/Generated/Listeners/IUndergroundRemovedListener.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>
#include <vector>

namespace Quillon {

// Calls the entity's own IAttackingListener for each Game entity that gained or replaced Attacking since the
// last pass.
class AttackingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AttackingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Attacking().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isAttacking() && entity.hasAttackingListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->attackingListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IAttackingListener* listener : _listenerBuffer) {
                listener->OnAttacking(*entity);
            }
        }
    }

private:
    std::vector<IAttackingListener*> _listenerBuffer;
};

// Calls the entity's own IAttackingRemovedListener for each Game entity that lost Attacking since the last
// pass.
class AttackingRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AttackingRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Attacking().Removed())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return !entity.isAttacking() && entity.hasAttackingRemovedListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->attackingRemovedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IAttackingRemovedListener* listener : _listenerBuffer) {
                listener->OnAttackingRemoved(*entity);
            }
        }
    }

private:
    std::vector<IAttackingRemovedListener*> _listenerBuffer;
};

// Calls the entity's own ICollectedListener for each Game entity that gained or replaced Collected since the
// last pass.
class CollectedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit CollectedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Collected().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isCollected() && entity.hasCollectedListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->collectedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (ICollectedListener* listener : _listenerBuffer) {
                listener->OnCollected(*entity);
            }
        }
    }

private:
    std::vector<ICollectedListener*> _listenerBuffer;
};

// Calls every registered IAnyCurrentSectorListener for each Game entity that gained or replaced CurrentSector
// since the last pass.
class AnyCurrentSectorEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyCurrentSectorEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::CurrentSector().Added())),
          _context(*contexts.game),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyCurrentSectorListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.hasCurrentSector(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const CurrentSectorComponent& component = entity->currentSector();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<GameEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyCurrentSectorListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyCurrentSectorListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyCurrentSectorListener* listener : _listenerBuffer) {
                    listener->OnAnyCurrentSector(*entity, component.index);
                }
            }
        }
    }

private:
    Context<GameEntity>& _context;
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyCurrentSectorListener*> _listenerBuffer;
};

// Calls the entity's own IDeadListener for each Game entity that gained or replaced Dead since the last pass.
class DeadEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit DeadEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Dead().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.hasDeadListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->deadListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IDeadListener* listener : _listenerBuffer) {
                listener->OnDead(*entity);
            }
        }
    }

private:
    std::vector<IDeadListener*> _listenerBuffer;
};

// Calls the entity's own IEnemyRemovedListener for each Game entity that lost Enemy since the last pass.
class EnemyRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit EnemyRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Enemy().Removed())) {}

protected:
    bool Filter(GameEntity& entity) override { return !entity.isEnemy() && entity.hasEnemyRemovedListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->enemyRemovedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IEnemyRemovedListener* listener : _listenerBuffer) {
                listener->OnEnemyRemoved(*entity);
            }
        }
    }

private:
    std::vector<IEnemyRemovedListener*> _listenerBuffer;
};

// Calls every registered IAnyEnemySpawnRequestListener for each Game entity that gained or replaced
// EnemySpawnRequest since the last pass.
class AnyEnemySpawnRequestEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyEnemySpawnRequestEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemySpawnRequest().Added())),
          _context(*contexts.game),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyEnemySpawnRequestListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.hasEnemySpawnRequest(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const EnemySpawnRequestComponent& component = entity->enemySpawnRequest();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<GameEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyEnemySpawnRequestListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyEnemySpawnRequestListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyEnemySpawnRequestListener* listener : _listenerBuffer) {
                    listener->OnAnyEnemySpawnRequest(*entity, component.spawnPoint, component.path,
                                                     component.type, component.count);
                }
            }
        }
    }

private:
    Context<GameEntity>& _context;
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyEnemySpawnRequestListener*> _listenerBuffer;
};

// Calls the entity's own IEnemyStepListener for each Game entity that gained or replaced EnemyStep since the
// last pass.
class EnemyStepEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit EnemyStepEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemyStep().Added())),
          _context(*contexts.game) {}

protected:
    bool Filter(GameEntity& entity) override {
        return entity.hasEnemyStep() && entity.hasEnemyStepListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const EnemyStepComponent& component = entity->enemyStep();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<GameEntity> hold(_context, &component);
            const auto& listeners = entity->enemyStepListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IEnemyStepListener* listener : _listenerBuffer) {
                listener->OnEnemyStep(*entity, component.step, component.elevation);
            }
        }
    }

private:
    Context<GameEntity>& _context;
    std::vector<IEnemyStepListener*> _listenerBuffer;
};

// Calls the entity's own ILoadShootingListener for each Game entity that gained or replaced LoadShooting
// since the last pass.
class LoadShootingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit LoadShootingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().Added())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return entity.isLoadShooting() && entity.hasLoadShootingListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->loadShootingListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (ILoadShootingListener* listener : _listenerBuffer) {
                listener->OnLoadShooting(*entity);
            }
        }
    }

private:
    std::vector<ILoadShootingListener*> _listenerBuffer;
};

// Calls the entity's own ILoadShootingRemovedListener for each Game entity that lost LoadShooting since the
// last pass.
class LoadShootingRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit LoadShootingRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().Removed())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return !entity.isLoadShooting() && entity.hasLoadShootingRemovedListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->loadShootingRemovedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (ILoadShootingRemovedListener* listener : _listenerBuffer) {
                listener->OnLoadShootingRemoved(*entity);
            }
        }
    }

private:
    std::vector<ILoadShootingRemovedListener*> _listenerBuffer;
};

// Calls every registered IAnyLoadShootingListener for each Game entity that gained or replaced LoadShooting
// since the last pass.
class AnyLoadShootingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyLoadShootingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().Added())),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyLoadShootingListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isLoadShooting(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyLoadShootingListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyLoadShootingListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyLoadShootingListener* listener : _listenerBuffer) {
                    listener->OnAnyLoadShooting(*entity);
                }
            }
        }
    }

private:
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyLoadShootingListener*> _listenerBuffer;
};

// Calls every registered IAnyLoadShootingRemovedListener for each Game entity that lost LoadShooting since
// the last pass.
class AnyLoadShootingRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyLoadShootingRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().Removed())),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyLoadShootingRemovedListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return !entity.isLoadShooting(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyLoadShootingRemovedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyLoadShootingRemovedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyLoadShootingRemovedListener* listener : _listenerBuffer) {
                    listener->OnAnyLoadShootingRemoved(*entity);
                }
            }
        }
    }

private:
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyLoadShootingRemovedListener*> _listenerBuffer;
};

// Calls the entity's own IMovingListener for each Game entity that gained or replaced Moving since the last
// pass.
class MovingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit MovingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Moving().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isMoving() && entity.hasMovingListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->movingListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IMovingListener* listener : _listenerBuffer) {
                listener->OnMoving(*entity);
            }
        }
    }

private:
    std::vector<IMovingListener*> _listenerBuffer;
};

// Calls the entity's own IOverheatedListener for each Game entity that gained or replaced Overheated since
// the last pass.
class OverheatedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit OverheatedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Overheated().Added())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return entity.isOverheated() && entity.hasOverheatedListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->overheatedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IOverheatedListener* listener : _listenerBuffer) {
                listener->OnOverheated(*entity);
            }
        }
    }

private:
    std::vector<IOverheatedListener*> _listenerBuffer;
};

// Calls every registered IAnyPausedListener for each Game entity that gained or replaced Paused since the
// last pass.
class AnyPausedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyPausedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Paused().Added())),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyPausedListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isPaused(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyPausedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyPausedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyPausedListener* listener : _listenerBuffer) {
                    listener->OnAnyPaused(*entity);
                }
            }
        }
    }

private:
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyPausedListener*> _listenerBuffer;
};

// Calls every registered IAnyPausedRemovedListener for each Game entity that lost Paused since the last pass.
class AnyPausedRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyPausedRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Paused().Removed())),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyPausedRemovedListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return !entity.isPaused(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyPausedRemovedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyPausedRemovedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyPausedRemovedListener* listener : _listenerBuffer) {
                    listener->OnAnyPausedRemoved(*entity);
                }
            }
        }
    }

private:
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyPausedRemovedListener*> _listenerBuffer;
};

// Calls the entity's own IShootingListener for each Game entity that gained or replaced Shooting since the
// last pass.
class ShootingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ShootingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Shooting().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isShooting() && entity.hasShootingListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->shootingListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IShootingListener* listener : _listenerBuffer) {
                listener->OnShooting(*entity);
            }
        }
    }

private:
    std::vector<IShootingListener*> _listenerBuffer;
};

// Calls every registered IAnyShootingListener for each Game entity that gained or replaced Shooting since the
// last pass.
class AnyShootingEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit AnyShootingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Shooting().Added())),
          _carriers(contexts.game->GetGroup(GameMatcher::AnyShootingListener())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isShooting(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<GameEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyShootingListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyShootingListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyShootingListener* listener : _listenerBuffer) {
                    listener->OnAnyShooting(*entity);
                }
            }
        }
    }

private:
    Group<GameEntity>& _carriers;
    std::vector<ListenerCarrier<GameEntity>> _carrierBuffer;
    std::vector<IAnyShootingListener*> _listenerBuffer;
};

// Calls the entity's own IStartedListener for each Game entity that gained or replaced Started since the last
// pass.
class StartedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit StartedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Started().Added())) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.isStarted() && entity.hasStartedListener(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->startedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IStartedListener* listener : _listenerBuffer) {
                listener->OnStarted(*entity);
            }
        }
    }

private:
    std::vector<IStartedListener*> _listenerBuffer;
};

// Calls the entity's own ITurretShootListener for each Game entity that gained or replaced TurretShoot since
// the last pass.
class TurretShootEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit TurretShootEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::TurretShoot().Added())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return entity.isTurretShoot() && entity.hasTurretShootListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->turretShootListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (ITurretShootListener* listener : _listenerBuffer) {
                listener->OnTurretShoot(*entity);
            }
        }
    }

private:
    std::vector<ITurretShootListener*> _listenerBuffer;
};

// Calls the entity's own IUndergroundListener for each Game entity that gained or replaced Underground since
// the last pass.
class UndergroundEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit UndergroundEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Underground().Added())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return entity.isUnderground() && entity.hasUndergroundListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->undergroundListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IUndergroundListener* listener : _listenerBuffer) {
                listener->OnUnderground(*entity);
            }
        }
    }

private:
    std::vector<IUndergroundListener*> _listenerBuffer;
};

// Calls the entity's own IUndergroundRemovedListener for each Game entity that lost Underground since the
// last pass.
class UndergroundRemovedEventSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit UndergroundRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Underground().Removed())) {}

protected:
    bool Filter(GameEntity& entity) override {
        return !entity.isUnderground() && entity.hasUndergroundRemovedListener();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const auto& listeners = entity->undergroundRemovedListener().value;
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (IUndergroundRemovedListener* listener : _listenerBuffer) {
                listener->OnUndergroundRemoved(*entity);
            }
        }
    }

private:
    std::vector<IUndergroundRemovedListener*> _listenerBuffer;
};

GameEventSystems::GameEventSystems(Contexts& contexts) : Feature("GameEventSystems") {
    Add<AttackingEventSystem>(contexts);
    Add<AttackingRemovedEventSystem>(contexts);
    Add<CollectedEventSystem>(contexts);
    Add<AnyCurrentSectorEventSystem>(contexts);
    Add<DeadEventSystem>(contexts);
    Add<EnemyRemovedEventSystem>(contexts);
    Add<AnyEnemySpawnRequestEventSystem>(contexts);
    Add<EnemyStepEventSystem>(contexts);
    Add<LoadShootingEventSystem>(contexts);
    Add<LoadShootingRemovedEventSystem>(contexts);
    Add<AnyLoadShootingEventSystem>(contexts);
    Add<AnyLoadShootingRemovedEventSystem>(contexts);
    Add<MovingEventSystem>(contexts);
    Add<OverheatedEventSystem>(contexts);
    Add<AnyPausedEventSystem>(contexts);
    Add<AnyPausedRemovedEventSystem>(contexts);
    Add<ShootingEventSystem>(contexts);
    Add<AnyShootingEventSystem>(contexts);
    Add<StartedEventSystem>(contexts);
    Add<TurretShootEventSystem>(contexts);
    Add<UndergroundEventSystem>(contexts);
    Add<UndergroundRemovedEventSystem>(contexts);
}

} // namespace Quillon
