#pragma once

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Pooling/ObjectPool.h"
#include "platform/async/Task.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillon {

class DiContainer;
class Transform;

// One ObjectPool per template, each on its own object "<template name> Pool" under the root.
class ObjectPoolManager final : public IObjectPoolService {
public:
    ObjectPoolManager(Transform& root, DiContainer& diContainer);

    SceneObject& Create(const SceneObject& templateObject, const glm::vec3& position,
                        const glm::quat& rotation) override;
    void Destroy(SceneObject& obj) override;
    // The same after `delay` seconds of scaled game time, unless the object is gone by then.
    Task<> Destroy(SceneObject& obj, float delay);
    void Prewarm(const SceneObject& templateObject, int count) override;
    void Clear() override;
    void Clean() override;

    using IObjectPoolService::Create;
    using IObjectPoolService::Prewarm;

    std::vector<ObjectPool*> Pools() const;
    bool isPrewarming() const { return _isPrewarming; }

private:
    ObjectPool& GetOrCreatePool(const SceneObject& templateObject);
    ObjectPool& CreatePool(const SceneObject& templateObject);

    // Keyed by instance id: a template's or instance's address may be reused once it is freed.
    std::unordered_map<int, Ref<ObjectPool>> _template2pool;
    std::vector<int> _poolOrder; // template ids in the order their pools were made
    InstancePoolMap _instance2pool;
    Transform* _rootTransform;
    DiContainer* _diContainer;
    bool _isPrewarming = false;
    std::shared_ptr<char> _life = std::make_shared<char>(0); // what a delayed Destroy checks after its wait
};

} // namespace Quillon
