/*
 * Keeps the instances of one template and moves them between play and a first-in, first-out queue.
 * Instantiate takes the oldest parked instance or makes an injected copy, and Recycle puts an
 * instance back. The `_instances` entry of each copy carries a parked flag that must agree with
 * the queue: it is set when parking and cleared when taking out. The container and the template
 * have to be set before the first copy is made, or MakeCopy throws.
 */
#include "game/Common/Pooling/ObjectPool.h"

#include "game/Common/Pooling/InjectSceneObject.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>
#include <vector>

namespace Quillon {

void ObjectPool::Inject(DiContainer& container) {
    _diContainer = &container;
}

void ObjectPool::Template(const SceneObject& value) {
    // The Ref holds a non-const object, hence the cast; MakeCopy reads the template back through a
    // const pointer.
    _template = const_cast<SceneObject*>(&value);
    _templateTransform = &value.transform();
}

// Adds `count` new copies whatever is already parked: with 2 waiting, a count of 3 leaves 5. Each
// id goes into the caller's map so the instance can be traced to this pool.
void ObjectPool::Reserve(int count, InstancePoolMap& instance2pool) {
    for (int i = 0; i < count; ++i) {
        SceneObject& instance = Instantiate(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true);
        instance2pool[instance.instanceId()] = this;
    }
}

SceneObject& ObjectPool::Instantiate(const glm::vec3& position, const glm::quat& rotation, bool reserve) {
    // A reserve skips the queue; otherwise it would take out a parked instance and park it again
    // without the pool growing.
    SceneObject* instance = reserve ? nullptr : TakeOldestParked();
    if (instance != nullptr) {
        Transform& instanceTransform = GetTransform(*instance);
        instanceTransform.SetPositionAndRotation(position, rotation);
        instanceTransform.SetParent(&transform(), false);
        instance->SetActive(true);
    } else {
        instance = &MakeCopy(position, rotation);
        // The entry must exist before Recycle runs below, because that is where the parked flag is
        // kept.
        _instances[instance->instanceId()].transform = &instance->transform();
        if (reserve) {
            Recycle(*instance);
        }
        instance->transform().SetParent(&transform(), false);
        ++_highWaterMark;
    }
    // A reserved copy is inactive and takes no message: it hears "StartPooled" when handed out.
    instance->SendMessage(START);
    return *instance;
}

void ObjectPool::Recycle(SceneObject& obj) {
    auto known = _instances.find(obj.instanceId());
    if (known != _instances.end()) {
        if (known->second.parked) {
            return;
        }
        // Set before the message goes out, so a "DestroyPooled" handler that recycles the same
        // object again returns early and does not queue it twice.
        known->second.parked = true;
    }
    obj.SendMessage(DESTROY);
    obj.SetActive(false);
    GetTransform(obj).SetParent(&transform(), false);
    // The link belongs to the finished use; the next holder must not inherit it.
    if (obj.entityLink().has_value()) {
        obj.entityLink({});
    }
    pool.push_back(Ref<SceneObject>(obj));
}

bool ObjectPool::IsParked(const SceneObject& obj) const {
    auto known = _instances.find(obj.instanceId());
    return known != _instances.end() && known->second.parked;
}

void ObjectPool::Clear() {
    for (const Ref<SceneObject>& parked : pool) {
        if (!IsGone(parked)) {
            // The id is read while the object still exists. Instances in play are not in the
            // queue, so they and their entries stay.
            _instances.erase(parked->instanceId());
            sceneObject().manager().Destroy(*parked);
        }
    }
    pool.clear();
}

void ObjectPool::Clean() {
    // Snapshot: parking moves the instance among the pool object's children.
    std::vector<SceneObject*> instances;
    for (int i = 0; i < transform().childCount(); ++i) {
        instances.push_back(&transform().GetChild(i)->sceneObject());
    }
    for (SceneObject* instance : instances) {
        if (instance->activeSelf() && !instance->isDestroyed()) {
            Recycle(*instance);
        }
    }
}

void ObjectPool::Remove(int count, InstancePoolMap&) {
    int removed = 0;
    while (removed < count && !pool.empty()) {
        Ref<SceneObject> oldest = pool.front();
        pool.pop_front();
        --_highWaterMark;
        // Only living instances count toward `count`. With a count of 1 and a queue of gone, A, B,
        // the gone reference and A are dropped and B stays.
        if (!IsGone(oldest)) {
            _instances.erase(oldest->instanceId());
            sceneObject().manager().Destroy(*oldest);
            ++removed;
        }
    }
}

Transform& ObjectPool::GetTransform(SceneObject& obj) {
    auto known = _instances.find(obj.instanceId());
    return known != _instances.end() && known->second.transform != nullptr ? *known->second.transform
                                                                           : obj.transform();
}

// A parked instance that something else destroyed is dropped here instead of being handed out.
SceneObject* ObjectPool::TakeOldestParked() {
    while (!pool.empty()) {
        Ref<SceneObject> oldest = pool.front();
        pool.pop_front();
        if (!IsGone(oldest)) {
            // Clearing the flag lets the next Recycle of this instance through.
            _instances[oldest->instanceId()].parked = false;
            return oldest.get();
        }
        --_highWaterMark;
    }
    return nullptr;
}

SceneObject& ObjectPool::MakeCopy(const glm::vec3& position, const glm::quat& rotation) {
    const SceneObject* original = _template.get();
    if (original == nullptr) {
        throw std::logic_error("object \"" + sceneObject().path() + "\": the pool's template is gone");
    }
    if (_diContainer == nullptr) {
        throw std::logic_error("object \"" + sceneObject().path() + "\": the pool was never injected");
    }
    // Made inactive so every behaviour is injected before its Awake.
    SceneObject& copy = sceneObject().manager().Instantiate(*original, position, rotation, nullptr, true);
    InjectSceneObject(copy, *_diContainer);
    copy.SetActive(original->activeSelf());
    return copy;
}

bool ObjectPool::IsGone(const Ref<SceneObject>& parked) {
    // Covers both an empty reference and an object that can still be reached but is already marked
    // destroyed.
    return !parked || parked->isDestroyed();
}

} // namespace Quillon
