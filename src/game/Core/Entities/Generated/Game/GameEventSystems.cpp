// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameEventSystems.h"

#include "game/Core/Entities/Generated/Components/CurrentSectorComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpawnRequestComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyStepComponent.h"
#include "game/Core/Entities/Generated/Contexts.h"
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
#include "platform/ecs/EventSystem.h"

namespace Quillon {

// Calls the entity's own IAttackingListener for each Game entity that gained or replaced Attacking since the
// last pass.
class AttackingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Attacking,
                         GameComponentsLookup::AttackingListener, &IAttackingListener::OnAttacking> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IAttackingRemovedListener for each Game entity that lost Attacking since the last
// pass.
class AttackingRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfRemoved, GameComponentsLookup::Attacking,
                         GameComponentsLookup::AttackingRemovedListener,
                         &IAttackingRemovedListener::OnAttackingRemoved> {
    using EventSystem::EventSystem;
};

// Calls the entity's own ICollectedListener for each Game entity that gained or replaced Collected since the
// last pass.
class CollectedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Collected,
                         GameComponentsLookup::CollectedListener, &ICollectedListener::OnCollected> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyCurrentSectorListener for each Game entity that gained or replaced CurrentSector
// since the last pass.
class AnyCurrentSectorEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyAdded, GameComponentsLookup::CurrentSector,
                         GameComponentsLookup::AnyCurrentSectorListener,
                         &IAnyCurrentSectorListener::OnAnyCurrentSector, &CurrentSectorComponent::index> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IDeadListener for each Game entity that gained or replaced Dead since the last pass.
class DeadEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Dead,
                         GameComponentsLookup::DeadListener, &IDeadListener::OnDead> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IEnemyRemovedListener for each Game entity that lost Enemy since the last pass.
class EnemyRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfRemoved, GameComponentsLookup::Enemy,
                         GameComponentsLookup::EnemyRemovedListener, &IEnemyRemovedListener::OnEnemyRemoved> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyEnemySpawnRequestListener for each Game entity that gained or replaced
// EnemySpawnRequest since the last pass.
class AnyEnemySpawnRequestEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyAdded, GameComponentsLookup::EnemySpawnRequest,
                         GameComponentsLookup::AnyEnemySpawnRequestListener,
                         &IAnyEnemySpawnRequestListener::OnAnyEnemySpawnRequest,
                         &EnemySpawnRequestComponent::spawnPoint, &EnemySpawnRequestComponent::path,
                         &EnemySpawnRequestComponent::type, &EnemySpawnRequestComponent::count> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IEnemyStepListener for each Game entity that gained or replaced EnemyStep since the
// last pass.
class EnemyStepEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::EnemyStep,
                         GameComponentsLookup::EnemyStepListener, &IEnemyStepListener::OnEnemyStep,
                         &EnemyStepComponent::step, &EnemyStepComponent::elevation> {
    using EventSystem::EventSystem;
};

// Calls the entity's own ILoadShootingListener for each Game entity that gained or replaced LoadShooting
// since the last pass.
class LoadShootingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::LoadShooting,
                         GameComponentsLookup::LoadShootingListener, &ILoadShootingListener::OnLoadShooting> {
    using EventSystem::EventSystem;
};

// Calls the entity's own ILoadShootingRemovedListener for each Game entity that lost LoadShooting since the
// last pass.
class LoadShootingRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfRemoved, GameComponentsLookup::LoadShooting,
                         GameComponentsLookup::LoadShootingRemovedListener,
                         &ILoadShootingRemovedListener::OnLoadShootingRemoved> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyLoadShootingListener for each Game entity that gained or replaced LoadShooting
// since the last pass.
class AnyLoadShootingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyAdded, GameComponentsLookup::LoadShooting,
                         GameComponentsLookup::AnyLoadShootingListener,
                         &IAnyLoadShootingListener::OnAnyLoadShooting> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyLoadShootingRemovedListener for each Game entity that lost LoadShooting since
// the last pass.
class AnyLoadShootingRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyRemoved, GameComponentsLookup::LoadShooting,
                         GameComponentsLookup::AnyLoadShootingRemovedListener,
                         &IAnyLoadShootingRemovedListener::OnAnyLoadShootingRemoved> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IMovingListener for each Game entity that gained or replaced Moving since the last
// pass.
class MovingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Moving,
                         GameComponentsLookup::MovingListener, &IMovingListener::OnMoving> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IOverheatedListener for each Game entity that gained or replaced Overheated since
// the last pass.
class OverheatedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Overheated,
                         GameComponentsLookup::OverheatedListener, &IOverheatedListener::OnOverheated> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyPausedListener for each Game entity that gained or replaced Paused since the
// last pass.
class AnyPausedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyAdded, GameComponentsLookup::Paused,
                         GameComponentsLookup::AnyPausedListener, &IAnyPausedListener::OnAnyPaused> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyPausedRemovedListener for each Game entity that lost Paused since the last pass.
class AnyPausedRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyRemoved, GameComponentsLookup::Paused,
                         GameComponentsLookup::AnyPausedRemovedListener,
                         &IAnyPausedRemovedListener::OnAnyPausedRemoved> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IShootingListener for each Game entity that gained or replaced Shooting since the
// last pass.
class ShootingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Shooting,
                         GameComponentsLookup::ShootingListener, &IShootingListener::OnShooting> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyShootingListener for each Game entity that gained or replaced Shooting since the
// last pass.
class AnyShootingEventSystem final
    : public EventSystem<&Contexts::game, EventMark::AnyAdded, GameComponentsLookup::Shooting,
                         GameComponentsLookup::AnyShootingListener, &IAnyShootingListener::OnAnyShooting> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IStartedListener for each Game entity that gained or replaced Started since the last
// pass.
class StartedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Started,
                         GameComponentsLookup::StartedListener, &IStartedListener::OnStarted> {
    using EventSystem::EventSystem;
};

// Calls the entity's own ITurretShootListener for each Game entity that gained or replaced TurretShoot since
// the last pass.
class TurretShootEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::TurretShoot,
                         GameComponentsLookup::TurretShootListener, &ITurretShootListener::OnTurretShoot> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IUndergroundListener for each Game entity that gained or replaced Underground since
// the last pass.
class UndergroundEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfAdded, GameComponentsLookup::Underground,
                         GameComponentsLookup::UndergroundListener, &IUndergroundListener::OnUnderground> {
    using EventSystem::EventSystem;
};

// Calls the entity's own IUndergroundRemovedListener for each Game entity that lost Underground since the
// last pass.
class UndergroundRemovedEventSystem final
    : public EventSystem<&Contexts::game, EventMark::SelfRemoved, GameComponentsLookup::Underground,
                         GameComponentsLookup::UndergroundRemovedListener,
                         &IUndergroundRemovedListener::OnUndergroundRemoved> {
    using EventSystem::EventSystem;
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
