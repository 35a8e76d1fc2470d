#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/reflect/Color.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// The ruined look of a building or prop: the colour every renderer on this object and below
// takes when it degrades.
class AddDegradableMaterialComponent final : public Behaviour, public ISceneObjectExtender {
public:
    Color degradableMaterial{0.25f, 0.23f, 0.22f, 1.0f};

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
