// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class Transform;
struct TransformComponent;

// What every entity type carrying Transform offers (Game, Meta).
class ITransformEntity {
public:
    virtual TransformComponent& transform() const = 0;
    virtual bool hasTransform() const = 0;
    virtual void AddTransform(Transform* newInstance) = 0;
    virtual void ReplaceTransform(Transform* newInstance) = 0;
    virtual void RemoveTransform() = 0;

protected:
    ~ITransformEntity() = default;
};

} // namespace Quillon
