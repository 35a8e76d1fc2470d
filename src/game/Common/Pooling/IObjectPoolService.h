#pragma once

#include "platform/scene/TemplateRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class PrewarmConfig;
class SceneObject;

// Hands out instances of templates and takes them back, so objects made and removed many times
// in play are parked rather than destroyed.
class IObjectPoolService {
public:
    virtual ~IObjectPoolService() = default;

    // An instance of the template at the world position and rotation, active.
    virtual SceneObject& Create(const SceneObject& templateObject, const glm::vec3& position,
                                const glm::quat& rotation) = 0;
    // At the origin, unrotated.
    virtual SceneObject& Create(const SceneObject& templateObject);
    // Back to its pool; an object that no pool made is destroyed for good.
    virtual void Destroy(SceneObject& obj) = 0;
    // The template's pool then holds exactly `count` parked instances.
    virtual void Prewarm(const SceneObject& templateObject, int count) = 0;
    // Each entry's template and count, in list order.
    virtual void Prewarm(const PrewarmConfig& prewarmConfig);
    // Destroys every parked instance of every pool.
    virtual void Clear() = 0;
    // Returns every handed-out instance of every pool.
    virtual void Clean() = 0;

    // The same for a template named by a designer field.
    SceneObject& Create(const TemplateRef& templateRef, const glm::vec3& position,
                        const glm::quat& rotation) {
        return Create(templateRef.get(), position, rotation);
    }
    SceneObject& Create(const TemplateRef& templateRef) { return Create(templateRef.get()); }
    void Prewarm(const TemplateRef& templateRef, int count) { Prewarm(templateRef.get(), count); }
};

} // namespace Quillon
