#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <unordered_map>

namespace Quillon {

class ObjectPool;
class SceneObject;
class Transform;

// Instance id -> the pool that made the instance. Ids are never reused, unlike addresses.
using InstancePoolMap = std::unordered_map<int, Ref<ObjectPool>>;

// The pool of one template, on a pool object of its own: parked instances wait inactive under
// it, oldest first out.
class ObjectPool : public Behaviour, public IInjectable {
public:
    static constexpr const char* START = "StartPooled";
    static constexpr const char* DESTROY = "DestroyPooled";

    void Inject(DiContainer& container) override;

    const SceneObject* Template() const { return _template.get(); }
    void Template(const SceneObject& value);
    const Transform* TemplateTransform() const { return _templateTransform; }
    // Parked instances.
    int Count() const { return static_cast<int>(pool.size()); }
    // Instances this pool has made and not destroyed.
    int HighWaterMark() const { return _highWaterMark; }

    void Reserve(int count, InstancePoolMap& instance2pool);
    // A parked instance (unless `reserve`) or a new copy, placed at the world position and
    // rotation, and told "StartPooled". A reserved copy is parked at once.
    SceneObject& Instantiate(const glm::vec3& position, const glm::quat& rotation, bool reserve);
    // Tells the instance "DestroyPooled", then parks it. An instance that is parked already is left
    // as it is, so no instance is ever queued twice (and handed out twice).
    void Recycle(SceneObject& obj);
    // True while the instance waits in this pool.
    bool IsParked(const SceneObject& obj) const;
    // Destroys every parked instance for good.
    void Clear();
    // Parks every instance under the pool object that is active itself.
    void Clean();
    // Destroys up to `count` of the oldest parked instances for good.
    void Remove(int count, InstancePoolMap& instance2pool);
    Transform& GetTransform(SceneObject& obj);

private:
    SceneObject* TakeOldestParked();
    SceneObject& MakeCopy(const glm::vec3& position, const glm::quat& rotation);
    static bool IsGone(const Ref<SceneObject>& parked);

    std::deque<Ref<SceneObject>> pool;
    DiContainer* _diContainer = nullptr;
    Ref<SceneObject> _template; // read only
    const Transform* _templateTransform = nullptr;
    struct Instance {
        Transform* transform = nullptr;
        bool parked = false;
    };
    // By instance id, for every instance this pool made; entries stay, so parking allocates nothing.
    std::unordered_map<int, Instance> _instances;
    int _highWaterMark = 0;
};

} // namespace Quillon
