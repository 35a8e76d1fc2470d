#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/Transform.h"

namespace Quillon {

class Contexts;

// Marks a pickup and keeps where the designer placed it: the pickup's stored record is keyed by
// that place, which a body that settles or bobs would otherwise change.
class AddCollectibleComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        GameEntity& entity = *goe.Entity();
        entity.isCollectible(true);
        entity.ReplaceAuthoredPosition(goe.transform().position());
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
