// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

// Destroys every Meta entity holding LevelLoaded.
class DestroyLevelLoadedMetaSystem final : public ICleanupSystem {
public:
    explicit DestroyLevelLoadedMetaSystem(Contexts& contexts)
        : _group(contexts.meta->GetGroup(MetaMatcher::LevelLoaded())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (MetaEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<MetaEntity>& _group;
    std::vector<MetaEntity*> _buffer;
};

// Destroys every Meta entity holding Signal.
class DestroySignalMetaSystem final : public ICleanupSystem {
public:
    explicit DestroySignalMetaSystem(Contexts& contexts)
        : _group(contexts.meta->GetGroup(MetaMatcher::Signal())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (MetaEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<MetaEntity>& _group;
    std::vector<MetaEntity*> _buffer;
};

MetaCleanupSystems::MetaCleanupSystems(Contexts& contexts) : Feature("MetaCleanupSystems") {
    Add<DestroyLevelLoadedMetaSystem>(contexts);
    Add<DestroySignalMetaSystem>(contexts);
}

} // namespace Quillon
