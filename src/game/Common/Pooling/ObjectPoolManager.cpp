/*
 * Routes pool calls to one ObjectPool per template, made on first use. Create records which pool
 * each instance came from, and Destroy looks that up to park the object or, with no pool found,
 * destroy it for good. Clear and Clean run over the pools in the order they were made.
 */
#include "game/Common/Pooling/ObjectPoolManager.h"

#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"

namespace Quillon {

ObjectPoolManager::ObjectPoolManager(Transform& root, DiContainer& diContainer)
    : _rootTransform(&root), _diContainer(&diContainer) {}

SceneObject& ObjectPoolManager::Create(const SceneObject& templateObject, const glm::vec3& position,
                                       const glm::quat& rotation) {
    ObjectPool& pool = GetOrCreatePool(templateObject);
    SceneObject& instance = pool.Instantiate(position, rotation, false);
    _instance2pool[instance.instanceId()] = &pool;
    return instance;
}

void ObjectPoolManager::Destroy(SceneObject& obj) {
    auto found = _instance2pool.find(obj.instanceId());
    // The reference is tested too: if the pool itself is gone, the object is destroyed the
    // ordinary way.
    if (found != _instance2pool.end() && found->second) {
        found->second->Recycle(obj);
    } else {
        obj.manager().Destroy(obj);
    }
}

Task<> ObjectPoolManager::Destroy(SceneObject& obj, float delay) {
    Ref<SceneObject> target(obj);
    // After the wait both the manager and the object may be gone. The weak pointer expires with
    // the manager's `_life`, so it is checked before any member is touched.
    std::weak_ptr<char> manager = _life;
    co_await Seconds(delay, Clock::Scaled);
    if (!manager.expired() && target && !target->isDestroyed()) {
        Destroy(*target);
    }
}

void ObjectPoolManager::Prewarm(const SceneObject& templateObject, int count) {
    // Lowers the flag on every way out, including when making a copy throws.
    struct PrewarmingScope {
        bool& flag;
        explicit PrewarmingScope(bool& value) : flag(value) { flag = true; }
        ~PrewarmingScope() { flag = false; }
    } scope(_isPrewarming);

    ObjectPool& pool = GetOrCreatePool(templateObject);
    // Only parked instances count, not those in play. With 3 parked, a count of 5 reserves 2 more
    // and a count of 2 removes the oldest one.
    if (pool.Count() < count) {
        pool.Reserve(count - pool.Count(), _instance2pool);
    } else if (pool.Count() > count) {
        pool.Remove(pool.Count() - count, _instance2pool);
    }
}

// Unloading assets nothing references is left out: the pools key on their templates, which must
// stay loaded.
void ObjectPoolManager::Clear() {
    for (ObjectPool* pool : Pools()) {
        pool->Clear();
    }
}

void ObjectPoolManager::Clean() {
    for (ObjectPool* pool : Pools()) {
        pool->Clean();
    }
}

std::vector<ObjectPool*> ObjectPoolManager::Pools() const {
    std::vector<ObjectPool*> pools;
    // The map has no dependable order, so the id list supplies it.
    for (int templateId : _poolOrder) {
        auto found = _template2pool.find(templateId);
        if (found != _template2pool.end() && found->second) {
            pools.push_back(found->second.get());
        }
    }
    return pools;
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(const SceneObject& templateObject) {
    auto found = _template2pool.find(templateObject.instanceId());
    if (found != _template2pool.end() && found->second) {
        return *found->second;
    }
    return CreatePool(templateObject);
}

ObjectPool& ObjectPoolManager::CreatePool(const SceneObject& templateObject) {
    SceneManager& manager = _rootTransform->sceneObject().manager();
    SceneObject& poolObject = manager.CreateObject(templateObject.name() + " Pool");
    ObjectPool& pool = poolObject.AddComponent<ObjectPool>();
    // Injection and the template must both be in place before the pool can make a copy.
    _diContainer->Inject(pool);
    pool.Template(templateObject);
    poolObject.transform().SetParent(_rootTransform, true);
    // A template whose pool was lost and made again keeps its first place and is not listed twice.
    if (_template2pool.find(templateObject.instanceId()) == _template2pool.end()) {
        _poolOrder.push_back(templateObject.instanceId());
    }
    _template2pool[templateObject.instanceId()] = &pool;
    return pool;
}

} // namespace Quillon
