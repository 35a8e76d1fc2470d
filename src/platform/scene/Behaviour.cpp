/*
 * Ties running tasks to the behaviour that started them and passes changes of its enabled flag on
 * to the scene manager. StartRoutine keeps a handle to each unfinished task so that the stop
 * methods and the destructor can end it, and hooks its completion to report faults. The life token
 * lets that hook, and references elsewhere, notice that the behaviour is gone.
 */
#include "platform/scene/Behaviour.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

// Only the token's lifetime matters, never the character in it.
Behaviour::Behaviour() : _life(std::make_shared<char>(0)) {}

Behaviour::~Behaviour() {
    // Frames of routines may point at this behaviour: they must never run again.
    std::vector<Task<>> routines = std::move(_routines);
    for (const Task<>& routine : routines) {
        routine.Stop();
    }
}

Transform& Behaviour::transform() const {
    return _sceneObject->transform();
}

void Behaviour::enabled(bool value) {
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    // Before the behaviour is attached to an object there is no manager to tell, so only the flag
    // changes.
    if (_sceneObject) {
        internal::SceneManagerAccess::OnEnabledChanged(_sceneObject->manager(), *this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _sceneObject && _sceneObject->activeInHierarchy() && _awoken;
}

const std::string& Behaviour::typeName() const {
    if (_type) {
        return _type->name();
    }
    if (_unregisteredName.empty()) {
        _unregisteredName = internal::TypeNameOf(typeid(*this));
    }
    return _unregisteredName;
}

std::string Behaviour::ToString() const {
    return (_sceneObject ? _sceneObject->name() : std::string("?")) + " (" + typeName() + ")";
}

Task<> Behaviour::StartRoutine(Task<> routine) {
    if (!_sceneObject || !_sceneObject->activeInHierarchy() || _destroyed) {
        routine.Stop();
        throw std::logic_error("StartRoutine: " + ToString() + " is on an inactive or destroyed object");
    }
    // A task that is already done gets no hook and no place in the list, so its fault is reported
    // here.
    if (routine.IsCompleted()) {
        if (routine.IsFaulted()) {
            internal::SceneManagerAccess::ReportRoutineFault(_sceneObject->manager(), *this,
                                                             routine.Exception());
        }
        return routine;
    }
    // Finished tasks stay listed until the next start. With three entries of which two are done,
    // routineCount gives 1, and a start leaves two entries.
    std::erase_if(_routines, [](const Task<>& t) { return t.IsCompleted(); });
    _routines.push_back(routine);
    std::weak_ptr<char> alive = _life;
    routine.state()->onDone = [this, alive](internal::TaskStateBase& state) {
        // The hook holds a plain this pointer, so the token must be checked before any member is
        // touched.
        if (alive.expired()) {
            return;
        }
        if (state.status == internal::TaskStatus::Faulted) {
            state.observed = true;
            internal::SceneManagerAccess::ReportRoutineFault(_sceneObject->manager(), *this, state.exception);
        }
    };
    return routine;
}

void Behaviour::StopRoutine(const Task<>& routine) {
    auto it = std::find(_routines.begin(), _routines.end(), routine);
    if (it == _routines.end()) {
        return;
    }
    // The handle is copied and its entry erased before Stop, so anything Stop sets off finds the
    // list already up to date.
    Task<> stopped = *it;
    _routines.erase(it);
    stopped.Stop();
}

std::size_t Behaviour::routineCount() const {
    return std::count_if(_routines.begin(), _routines.end(),
                         [](const Task<>& t) { return !t.IsCompleted(); });
}

void Behaviour::StopAllRoutines() {
    std::vector<Task<>> routines = std::move(_routines);
    // A moved-from vector has no guaranteed content, so it is cleared before use.
    _routines.clear();
    for (const Task<>& routine : routines) {
        routine.Stop();
    }
}

} // namespace Quillon
