// Destroying objects and behaviours: at once, or deferred to the end-of-frame pass.

#include "platform/scene/SceneManager.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

void SceneManager::Destroy(SceneObject& object) {
    if (object.isDestroyed()) {
        return;
    }
    if (object._isTemplate && !object._scene) {
        throw std::logic_error("Destroy: \"" + object.path() +
                               "\" is a template; destroy its copies instead");
    }
    // The whole tree, inactive objects included, is marked at once, but only the top object's id
    // is queued, since DestroyObjectNow collects the tree again when the frame ends.
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyPending = true;
        for (const auto& behaviour : member->_behaviours) {
            behaviour->_destroyPending = true;
        }
    }
    _pendingObjectDestroys.push_back(object._instanceId);
}

void SceneManager::Destroy(Behaviour& behaviour) {
    if (behaviour.isDestroyed()) {
        return;
    }
    behaviour._destroyPending = true;
    // The object's id goes along so that RunPendingBehaviourDestroys can tell whether the
    // behaviour still exists before it touches the pointer.
    _pendingBehaviourDestroys.emplace_back(behaviour.sceneObject()._instanceId, &behaviour);
}

void SceneManager::DestroyImmediate(SceneObject& object) {
    // An object already queued by Destroy can still be destroyed here; its id is then no longer
    // found at the end of the frame.
    if (!object._destroyed) {
        DestroyObjectNow(object);
    }
}

// The order matters: routines stop and the behaviour is disabled while it still counts as
// existing, then it is flagged and OnDestroy runs, and only after that does it leave _live and get
// freed.
void SceneManager::DestroyBehaviourNow(Behaviour& behaviour) {
    if (behaviour._destroyed) {
        return;
    }
    SceneObject& object = behaviour.sceneObject();
    behaviour.StopAllRoutines();
    Disable(behaviour);
    behaviour._destroyed = true;
    object.transform().Restamp();
    // A behaviour that was never awoken gets no OnDestroy.
    if (behaviour._awoken) {
        Invoke(behaviour, "OnDestroy", &Behaviour::OnDestroy);
    }
    RemoveLive(behaviour);
    behaviour._life.reset();
    auto& list = object._behaviours;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.get() == &behaviour; });
    if (it != list.end()) {
        // Ownership moves to a local first, so the destructor runs when the list no longer
        // contains the behaviour.
        std::unique_ptr<Behaviour> owned = std::move(*it);
        list.erase(it);
    }
}

// Works in separate sweeps so that everything is disabled before the first OnDestroy, and nothing
// is freed until the last one has returned. For a parent P with a child C, both enabled and awake,
// the calls are P.OnDisable, C.OnDisable, P.OnDestroy, C.OnDestroy.
void SceneManager::DestroyObjectNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyPending = true;
    }
    // OnDisable for what was enabled, then OnDestroy for what was awake, parents first.
    for (SceneObject* member : tree) {
        for (const auto& behaviour : member->_behaviours) {
            behaviour->StopAllRoutines();
            Disable(*behaviour);
        }
    }
    for (SceneObject* member : tree) {
        for (const auto& behaviour : member->_behaviours) {
            if (behaviour->_destroyed) {
                continue;
            }
            // Set before the call, so the check above keeps OnDestroy from running twice.
            behaviour->_destroyed = true;
            member->transform().Restamp(); // lookups made from OnDestroy handlers no longer see it
            if (behaviour->_awoken) {
                Invoke(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
            }
        }
    }
    FreeObject(object);
}

// Frees a tree without calling OnDisable or OnDestroy. DestroyObjectNow runs those beforehand;
// templates and the manager's final cleanup come here directly.
void SceneManager::FreeObject(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyed = true;
        member->_life.reset();
        for (const auto& behaviour : member->_behaviours) {
            behaviour->StopAllRoutines();
            behaviour->_destroyed = true;
            behaviour->_life.reset();
            RemoveLive(*behaviour);
        }
    }
    // Only the top object is linked to anything that survives, so the members below it need no
    // unlinking.
    Unlink(object);
    // Children first, so no freed object is ever reached through a parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* member = *it;
        // The children are already freed by now, so their pointers must be gone before this object
        // is destroyed too.
        member->transform()._children.clear();
        _objects.erase(member->_instanceId);
    }
}

void SceneManager::RunPendingBehaviourDestroys() {
    // By index: OnDestroy may destroy more.
    for (std::size_t i = 0; i < _pendingBehaviourDestroys.size(); ++i) {
        // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
        const int objectId = _pendingBehaviourDestroys[i].first;
        Behaviour* const behaviour = _pendingBehaviourDestroys[i].second;
        auto it = _objects.find(objectId);
        if (it == _objects.end()) {
            continue; // went with its object
        }
        const auto& list = it->second->_behaviours;
        // The stored pointer is only compared until it is found in the object's list; a behaviour
        // freed in the meantime is skipped without being dereferenced.
        if (std::any_of(list.begin(), list.end(), [&](const auto& b) { return b.get() == behaviour; })) {
            DestroyBehaviourNow(*behaviour);
        }
    }
    _pendingBehaviourDestroys.clear();
}

// Behaviours queued on their own go first, then objects, with the behaviour queue drained again
// after each object because its handlers may have added to it. Going by index lets objects queued
// by those handlers be destroyed in the same pass.
void SceneManager::RunEndOfFrame() {
    RunPendingBehaviourDestroys();
    for (std::size_t i = 0; i < _pendingObjectDestroys.size(); ++i) {
        // Looked up by id, because the object may already be gone, for instance through
        // DestroyImmediate.
        auto it = _objects.find(_pendingObjectDestroys[i]);
        if (it != _objects.end() && !it->second->_destroyed) {
            DestroyObjectNow(*it->second);
        }
        RunPendingBehaviourDestroys();
    }
    _pendingObjectDestroys.clear();
}

void SceneManager::ForgetTemplate(SceneObject& root) {
    FreeObject(root);
}

// Uses the object's own manager, so no manager needs to be active, unlike the free Instantiate
// functions.
void Destroy(SceneObject& object) {
    object.manager().Destroy(object);
}

void Destroy(Behaviour& behaviour) {
    behaviour.sceneObject().manager().Destroy(behaviour);
}

} // namespace Quillon
