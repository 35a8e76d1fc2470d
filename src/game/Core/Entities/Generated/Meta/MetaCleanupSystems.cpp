// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/CleanupSystems.h"

namespace Quillon {

// Destroys every Meta entity holding LevelLoaded.
class DestroyLevelLoadedMetaSystem final : public DestroyEntitiesCleanupSystem<MetaEntity> {
public:
    explicit DestroyLevelLoadedMetaSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.meta->GetGroup(MetaMatcher::LevelLoaded())) {}
};

// Destroys every Meta entity holding Signal once its listeners have heard it.
class DestroySignalMetaSystem final : public DestroyDeliveredEntitiesCleanupSystem<MetaEntity> {
public:
    explicit DestroySignalMetaSystem(Contexts& contexts)
        : DestroyDeliveredEntitiesCleanupSystem(*contexts.meta, MetaComponentsLookup::Signal) {}
};

MetaCleanupSystems::MetaCleanupSystems(Contexts& contexts) : Feature("MetaCleanupSystems") {
    Add<DestroyLevelLoadedMetaSystem>(contexts);
    Add<DestroySignalMetaSystem>(contexts);
}

} // namespace Quillon
