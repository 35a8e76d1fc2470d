#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

// Like Manager<T>, but Instance() searches the loaded scenes whenever nothing is stored. (Objects
// that survive scene loads are not an engine feature yet: the instance lives as long as its scene.)
template <class T>
class PersistentManager : public Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = Quillon::FindObjectOfType<T>();
        }
        return _instance;
    }
    static void Instance(T* value) { _instance = value; }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    virtual void Initialize() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance != self) {
            sceneObject().manager().Destroy(sceneObject());
            return;
        }
        _instance = self;
        Initialize();
    }
    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) {
            _instance = nullptr;
        }
    }
    void OnApplicationQuit() override { _instance = nullptr; }

private:
    static inline T* _instance = nullptr;
};

} // namespace Quillon
