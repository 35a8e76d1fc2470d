// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class SceneObject;
struct SceneObjectComponent;

// What every entity type carrying SceneObject offers (Game, Input).
class ISceneObjectEntity {
public:
    virtual SceneObjectComponent& sceneObject() const = 0;
    virtual bool hasSceneObject() const = 0;
    virtual void AddSceneObject(SceneObject* newInstance) = 0;
    virtual void ReplaceSceneObject(SceneObject* newInstance) = 0;
    virtual void RemoveSceneObject() = 0;

protected:
    ~ISceneObjectEntity() = default;
};

} // namespace Quillon
