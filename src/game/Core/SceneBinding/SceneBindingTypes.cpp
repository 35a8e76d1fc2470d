/*
 * Holds the two lists through which the scene binding's types become known to the program. Plain
 * extenders go into a registry that stores a name, a type and a bind function for each;
 * EntityProcessorService fills it on first use and SceneObjectEntity::GetProcessors reads the
 * names from it. Behaviours are listed as bare type_info pointers, because they are placed on
 * objects and not shared through the container. A new extender needs its include here and an entry
 * in the list of its kind. The plain list rejects a behaviour at compile time.
 */
#include "game/Core/SceneBinding/SceneBindingTypes.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddAutoPathComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingDamageBoxComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingEnemyCapacityComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingIdComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddDegradableMaterialComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddDetectionSphereComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemiesPerSecComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemyPathComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemyPathsComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpawnPointSpawnableTypesComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpawnPointsComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpeedFactorComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveForceComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveRadiusComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddGunPointComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddNavAgentComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddNavPathGeneratorComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddResourceComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorDefensiveStructuresComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorHideoutsComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorIdComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorLookAtComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorsOrderComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnCountComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnPointIdComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnPointRadiusComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnableEnemiesComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddStageIdComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddStageKillTargetComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddStagesComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddTurretCannonComponent.h"
#include "game/Core/SceneBinding/CollisionEventsDetector.h"
#include "game/Core/SceneBinding/PlainExtenderRegistry.h"
#include "game/Core/SceneBinding/PlainExtenders/AddBarrelRotationComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddBaseComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddBuildingComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddCollectibleComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddColliderComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddDefensiveStructureComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddDegradableComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddDegradableObjectComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddElevationComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddEnemyComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddEnemyPathPointComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddEnemySpawnPointComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddExplosiveComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddGameBoardComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddHelicopterPathComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddHideoutComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddHitExplosionComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddPlayerComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddPlayerLookAtComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddRigidBodyComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddSectorActivatorComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddSectorComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddShootableComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStageComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStageEnemyCountComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStageKillCountComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStartStageHelicopterCPComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStartingSpawnPointComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStopHelicopterCPComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddStopLookAtCPComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddTurretComponent.h"
#include "game/Core/SceneBinding/PlainExtenders/AddUndergroundComponent.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityExtender.h"

// The game is a static library: the linker keeps only the files something refers to, and a type
// registered from a file it dropped would be unknown to the scenes. These lists refer to every
// type of this folder, and the processor service always pulls this file in.

namespace Quillon {

// The order here is the order in which AutoProcessorTypes and GetProcessors report the types. It
// does not decide the order in which an entity is filled: that follows each binding's
// componentProcessors list. Registration compares simple names without their namespace, so a
// repeated line, or a class of the same name from another namespace, throws std::logic_error. The
// error appears when the registry is first filled, not at compile time.
void RegisterPlainExtenders(PlainExtenderRegistry& registry) {
    // The class name becomes the key: typeid gives "Quillon::AddBarrelRotationComponent", which is
    // stored as "AddBarrelRotationComponent". Bindings must list exactly that string, so renaming
    // a class here also means changing the componentProcessors fields that name it.
    registry.Add<AddBarrelRotationComponent>();
    registry.Add<AddBaseComponent>();
    registry.Add<AddBuildingComponent>();
    // Reads the transform's position while the entity is being made, so the object must already
    // stand in its authored place when its binding starts.
    registry.Add<AddCollectibleComponent>();
    // Stricter than AddRigidBodyComponent below: its OnEntityCreated throws when the object has no
    // collider, so a binding may name it only on an object that has one.
    registry.Add<AddColliderComponent>();
    registry.Add<AddDefensiveStructureComponent>();
    registry.Add<AddDegradableComponent>();
    registry.Add<AddDegradableObjectComponent>();
    // Like AddEnemyPathPointComponent and AddHideoutComponent, it only sets a flag, so its place
    // in a componentProcessors list does not matter to those two.
    registry.Add<AddElevationComponent>();
    registry.Add<AddEnemyComponent>();
    registry.Add<AddEnemyPathPointComponent>();
    registry.Add<AddEnemySpawnPointComponent>();
    registry.Add<AddExplosiveComponent>();
    registry.Add<AddGameBoardComponent>();
    registry.Add<AddHelicopterPathComponent>();
    registry.Add<AddHideoutComponent>();
    registry.Add<AddHitExplosionComponent>();
    registry.Add<AddPlayerComponent>();
    registry.Add<AddPlayerLookAtComponent>();
    // Leaves the entity without the component when the object has no Rigidbody, so naming it on
    // such an object raises no error.
    registry.Add<AddRigidBodyComponent>();
    registry.Add<AddSectorActivatorComponent>();
    registry.Add<AddSectorComponent>();
    registry.Add<AddShootableComponent>();
    registry.Add<AddStageComponent>();
    registry.Add<AddStageEnemyCountComponent>();
    registry.Add<AddStageKillCountComponent>();
    registry.Add<AddStartStageHelicopterCPComponent>();
    registry.Add<AddStartingSpawnPointComponent>();
    registry.Add<AddStopHelicopterCPComponent>();
    registry.Add<AddStopLookAtCPComponent>();
    // Sets the shoot timestamp to 0 as well as the turret flag, so an extender that wants another
    // starting value must come later in the binding's order.
    registry.Add<AddTurretComponent>();
    registry.Add<AddUndergroundComponent>();
}

// Lists the binding, its helper for late additions and the collision detector beside the behaviour
// extenders, since all of them are components that scenes load by name. The raw pointers need no
// owner: type_info objects live until the program ends. A behaviour extender is not looked up in
// EntityProcessorService; its binding finds it by walking the object tree.
const std::vector<const std::type_info*>& SceneBindingBehaviourTypes() {
    // Built on the first call and shared by later ones, so callers may keep the reference. typeid
    // on a class name creates no object, so listing a behaviour here runs none of its
    // constructors.
    static const std::vector<const std::type_info*> types{
        &typeid(CollisionEventsDetector),
        &typeid(SceneObjectEntity),
        &typeid(SceneObjectEntityExtender),
        &typeid(AddAutoPathComponent),
        &typeid(AddBuildingDamageBoxComponent),
        &typeid(AddBuildingEnemyCapacityComponent),
        &typeid(AddBuildingIdComponent),
        &typeid(AddDegradableMaterialComponent),
        &typeid(AddDetectionSphereComponent),
        &typeid(AddEnemiesPerSecComponent),
        &typeid(AddEnemySpeedFactorComponent),
        &typeid(AddEnemyPathComponent),
        &typeid(AddEnemyPathsComponent),
        &typeid(AddEnemySpawnPointSpawnableTypesComponent),
        &typeid(AddEnemySpawnPointsComponent),
        &typeid(AddExplosiveForceComponent),
        &typeid(AddExplosiveRadiusComponent),
        &typeid(AddGunPointComponent),
        &typeid(AddHealthComponent),
        &typeid(AddNavAgentComponent),
        &typeid(AddNavPathGeneratorComponent),
        &typeid(AddResourceComponent),
        &typeid(AddSectorDefensiveStructuresComponent),
        &typeid(AddSectorHideoutsComponent),
        &typeid(AddSectorIdComponent),
        &typeid(AddSectorLookAtComponent),
        &typeid(AddSectorsOrderComponent),
        &typeid(AddSpawnCountComponent),
        &typeid(AddSpawnPointIdComponent),
        &typeid(AddSpawnPointRadiusComponent),
        &typeid(AddSpawnableEnemiesComponent),
        &typeid(AddStageIdComponent),
        &typeid(AddStageKillTargetComponent),
        &typeid(AddStagesComponent),
        &typeid(AddTurretCannonComponent),
    };
    return types;
}

} // namespace Quillon
