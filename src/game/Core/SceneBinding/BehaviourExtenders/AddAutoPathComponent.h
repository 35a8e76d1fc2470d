#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

// AutoPath: the path animation on this extender's own object, which the route systems play, pause
// and slow down.
class AddAutoPathComponent final : public Behaviour, public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}
};

} // namespace Quillon
