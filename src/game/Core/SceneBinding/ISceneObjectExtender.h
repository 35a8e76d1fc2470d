#pragma once

namespace Quillon {

class Contexts;
class SceneObjectEntity;

// Adds components to the entity of a scene binding and keeps what it needs of it. Either a
// behaviour placed on the bound object (or below it), or a shared plain object named in the
// binding's componentProcessors list.
class ISceneObjectExtender {
public:
    virtual ~ISceneObjectExtender() = default;
    virtual void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) = 0;
    virtual void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) = 0;
};

} // namespace Quillon
