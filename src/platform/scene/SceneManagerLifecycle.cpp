// Behaviour lifecycle: Awake, OnEnable/OnDisable and Start, the loop's passes and the application
// notices.

#include "platform/scene/SceneManager.h"

#include "platform/async/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneLifecycle.h"

#include <algorithm>

namespace Quillon {

// Whatever the callback throws is logged with the behaviour's type and path and goes no further,
// so one failing behaviour does not stop the caller's loop over the others. The callers here set
// their state flags before this call, so a callback that throws still counts as delivered and is
// not repeated.
void SceneManager::Invoke(Behaviour& behaviour, const char* what, void (Behaviour::*method)()) {
    try {
        (behaviour.*method)();
    } catch (...) {
        Log::Error(std::string(what) + " of " + behaviour.typeName() + " on \"" +
                   behaviour.sceneObject().path() +
                   "\" failed: " + DescribeException(std::current_exception()));
    }
}

void SceneManager::InsertLive(Behaviour& behaviour) {
    // The binary search needs _live to be sorted by RunsBefore already. upper_bound places a
    // newcomer after the entries it ties with.
    auto it = std::upper_bound(_live.begin(), _live.end(), &behaviour, SceneLifecycle::RunsBefore);
    _live.insert(it, &behaviour);
    // Pass snapshots compare themselves with this number, so a change to _live without a bump
    // would leave them running on an old list.
    ++_liveVersion;
}

void SceneManager::RemoveLive(Behaviour& behaviour) {
    _live.erase(std::remove(_live.begin(), _live.end(), &behaviour), _live.end());
    ++_liveVersion;
    // _pendingStart holds raw pointers, so a behaviour that leaves has to be dropped here as well,
    // or FlushStarts would read it later.
    _pendingStart.erase(std::remove(_pendingStart.begin(), _pendingStart.end(), &behaviour),
                        _pendingStart.end());
}

void SceneManager::Awaken(Behaviour& behaviour) {
    if (behaviour._awoken || behaviour._destroyed) {
        return;
    }
    // Set before Awake runs: if Awake activates its own tree again, the nested Awaken returns at
    // the guard instead of calling Awake twice.
    behaviour._awoken = true;
    InsertLive(behaviour);
    Invoke(behaviour, "Awake", &Behaviour::Awake);
}

void SceneManager::Enable(Behaviour& behaviour) {
    // The delivered flag pairs OnEnable with OnDisable, so repeated calls have no effect. Activity
    // is tested here rather than by the callers alone because Awake, which runs just before, may
    // have disabled the behaviour.
    if (behaviour._onEnableDelivered || !behaviour.isActiveAndEnabled() || behaviour._destroyPending) {
        return;
    }
    behaviour._onEnableDelivered = true;
    // _startPending keeps a behaviour from being queued twice when it is toggled off and on before
    // its Start, and _started keeps it from being queued again afterwards.
    if (!behaviour._started && !behaviour._startPending) {
        behaviour._startPending = true;
        _pendingStart.push_back(&behaviour);
    }
    Invoke(behaviour, "OnEnable", &Behaviour::OnEnable);
}

void SceneManager::Disable(Behaviour& behaviour) {
    // OnDisable goes only to a behaviour that got OnEnable. A queued Start is left in place;
    // FlushStarts drops it if the behaviour is still disabled by then.
    if (!behaviour._onEnableDelivered) {
        return;
    }
    behaviour._onEnableDelivered = false;
    Invoke(behaviour, "OnDisable", &Behaviour::OnDisable);
}

void SceneManager::CollectTree(SceneObject& root, std::vector<SceneObject*>& out, bool activeOnly) const {
    // Only the object's own flag is tested, so callers that want active objects must check what
    // lies above root themselves. An inactive object hides its whole subtree: for A with inactive
    // child B and active grandchild C, activeOnly yields A, otherwise A, B, C.
    if (activeOnly && !root._activeSelf) {
        return;
    }
    out.push_back(&root);
    for (int i = 0; i < root.transform().childCount(); ++i) {
        CollectTree(root.transform().GetChild(i)->sceneObject(), out, activeOnly);
    }
}

void SceneManager::ActivateTree(SceneObject& root) {
    if (!IsLive(root) || !root.activeInHierarchy()) {
        return;
    }
    std::vector<SceneObject*> objects;
    CollectTree(root, objects, true);
    std::vector<Behaviour*> behaviours;
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->_behaviours) {
            behaviours.push_back(behaviour.get());
        }
    }
    // Execution order holds for Awake and OnEnable too; ties keep hierarchy order.
    std::stable_sort(behaviours.begin(), behaviours.end(), SceneLifecycle::OrderedBefore);
    for (Behaviour* behaviour : behaviours) {
        // Earlier calls may have deactivated or destroyed parts of the tree.
        if (behaviour->_destroyed || !behaviour->_sceneObject->activeInHierarchy() ||
            !IsLive(*behaviour->_sceneObject)) {
            continue;
        }
        // On a tree that was active before, Awaken returns at once and only OnEnable is delivered
        // again. Awaken comes first so that Awake precedes OnEnable.
        Awaken(*behaviour);
        Enable(*behaviour);
    }
}

void SceneManager::DeactivateTree(SceneObject& root) {
    std::vector<SceneObject*> objects;
    // Inactive objects must be included: root's own flag may already be false here, and an
    // active-only walk would then return nothing.
    CollectTree(root, objects, false);
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->_behaviours) {
            // An inactive object's routines stop, enabled or not.
            behaviour->StopAllRoutines();
            if (!behaviour->isActiveAndEnabled()) {
                Disable(*behaviour);
            }
        }
    }
}

void SceneManager::OnBehaviourAdded(Behaviour& behaviour) {
    // The numbers are assigned even when the object is inactive or not live, and before Awake can
    // run. In those cases Awake waits for ActivateTree or the scene load.
    behaviour._sequence = _nextSequence++;
    behaviour._instanceId = _nextInstanceId++;
    SceneObject& object = behaviour.sceneObject();
    if (IsLive(object) && object.activeInHierarchy()) {
        Awaken(behaviour);
        Enable(behaviour);
    }
}

void SceneManager::OnActiveChanged(SceneObject& object, bool wasActive) {
    if (!IsLive(object)) {
        return;
    }
    // The caller has already changed the flag, so this is the new state and wasActive the old one.
    // Activating a child under an inactive parent gives false and false, and nothing is called.
    const bool nowActive = object.activeInHierarchy();
    if (!wasActive && nowActive) {
        ActivateTree(object);
    } else if (wasActive && !nowActive) {
        DeactivateTree(object);
    }
}

void SceneManager::OnEnabledChanged(Behaviour& behaviour) {
    // A behaviour that has not been awoken is left alone: ActivateTree will awaken and enable it
    // in the right order.
    if (!IsLive(behaviour.sceneObject()) || !behaviour._awoken) {
        return;
    }
    if (behaviour.isActiveAndEnabled()) {
        Enable(behaviour);
    } else {
        Disable(behaviour);
    }
}

void SceneManager::FlushStarts() {
    if (_pendingStart.empty()) {
        return;
    }
    // The queue is moved out so that behaviours enabled by a Start go into a fresh _pendingStart
    // and do not disturb this loop. The clear is needed because a moved-from vector has no
    // guaranteed contents.
    std::vector<Behaviour*> pending = std::move(_pendingStart);
    _pendingStart.clear();
    std::stable_sort(pending.begin(), pending.end(), SceneLifecycle::RunsBefore);
    // RemoveLive cleans _pendingStart but not this local copy. A Start may destroy a later entry,
    // so its token is tested before the pointer is used.
    std::vector<std::weak_ptr<char>> alive;
    for (Behaviour* behaviour : pending) {
        alive.push_back(behaviour->lifeToken());
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (alive[i].expired()) {
            continue;
        }
        Behaviour& behaviour = *pending[i];
        if (behaviour._started || behaviour._destroyed) {
            continue;
        }
        if (!behaviour.isActiveAndEnabled() || behaviour._destroyPending) {
            // Disabled again before its Start: the next OnEnable queues it anew, so pooled
            // copies parked before their first pass cost nothing per pass.
            behaviour._startPending = false;
            continue;
        }
        // Set before the call, so a Start that disables and enables its own behaviour does not
        // queue it a second time.
        behaviour._started = true;
        behaviour._startPending = false;
        Invoke(behaviour, "Start", &Behaviour::Start);
    }
    // Behaviours enabled during these Starts are in _pendingStart again and start next pass.
}

// Returns the cached list for this kind of pass, rebuilt only when _live has changed or CallLive
// has marked it stale. Behaviours with idleBit set are left out; with idleBit 0 the test passes
// for all of them.
SceneManager::PassSnapshot& SceneManager::Snapshot(PassKind kind, std::uint8_t idleBit) {
    PassSnapshot& pass = _passes[kind];
    if (pass.version == _liveVersion) {
        return pass; // nothing joined or left since: the life tokens taken then still tell
    }
    pass.version = _liveVersion;
    pass.behaviours.clear();
    pass.alive.clear();
    for (Behaviour* behaviour : _live) {
        if ((behaviour->_idlePasses & idleBit) == 0) {
            pass.behaviours.push_back(behaviour);
            pass.alive.push_back(behaviour->lifeToken());
        }
    }
    return pass;
}

template <class Call>
void SceneManager::Broadcast(const char* what, Call call) {
    // Notices use idle bit 0 and do not require Start to have run, but behaviours that are
    // inactive or disabled still miss them.
    CallLive(BroadcastPass, what, false, call);
}

template <class Call>
void SceneManager::CallLive(PassKind kind, const char* what, bool startedOnly, Call call) {
    // Indexed by PassKind, so the entries must stay in the order of that enum.
    static constexpr std::uint8_t kIdleBits[PassKindCount] = {
        Behaviour::kIdleFixedUpdate, Behaviour::kIdleUpdate, Behaviour::kIdleLateUpdate, 0};
    const std::uint8_t idleBit = kIdleBits[kind];
    // A snapshot: behaviours added during the pass wait for the next one (they need Start first).
    PassSnapshot& pass = Snapshot(kind, idleBit);
    bool learnedIdle = false;
    for (std::size_t i = 0; i < pass.behaviours.size(); ++i) {
        Behaviour* behaviour = pass.behaviours[i];
        // The token has to be tested first, since the pointer may no longer be valid. Activity is
        // read at call time because earlier calls in the same pass can change it.
        if (pass.alive[i].expired() || !behaviour->isActiveAndEnabled() ||
            (startedOnly && (!behaviour->_started || behaviour->_destroyPending))) {
            continue;
        }
        try {
            call(*behaviour);
            // The snapshot held only behaviours with this bit clear, so a bit found set here was
            // set since the snapshot was built.
            learnedIdle = learnedIdle || (behaviour->_idlePasses & idleBit) != 0;
        } catch (...) {
            Log::Error(std::string(what) + " of " + behaviour->typeName() + " on \"" +
                       behaviour->sceneObject().path() +
                       "\" failed: " + DescribeException(std::current_exception()));
        }
    }
    if (learnedIdle) {
        pass.version = ~std::uint64_t{0}; // drop them from the next one
    }
}

void SceneManager::RunFixedUpdate() {
    // Both this pass and Update flush, so Start comes before whichever of the two runs first.
    FlushStarts();
    CallLive(FixedUpdatePass, "FixedUpdate", true, [](Behaviour& b) { b.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    FlushStarts();
    CallLive(UpdatePass, "Update", true, [](Behaviour& b) { b.Update(); });
}

void SceneManager::RunLateUpdate() {
    // No flush here: a behaviour first enabled during Update is skipped as not started and gets
    // its Start at the next fixed update or update.
    CallLive(LateUpdatePass, "LateUpdate", true, [](Behaviour& b) { b.LateUpdate(); });
}

void SceneManager::NotifyApplicationPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void SceneManager::NotifyApplicationFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void SceneManager::NotifyApplicationQuit() {
    Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

} // namespace Quillon
