/*
 * Runs bound calls by looking up each method by name in the reflection registry at the moment of
 * the call, then runs the listeners added from code. Invoke and Resolves share one lookup, so
 * validation accepts what a run would find.
 */
#include "platform/scene/ActionList.h"

#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

#include <typeinfo>

namespace Quillon {

QUILLON_REFLECT_STRUCT(ActionCall, field("target", &ActionCall::target), field("method", &ActionCall::method))
QUILLON_REFLECT_STRUCT(ActionList, field("calls", &ActionList::calls))

namespace {

// Looks up the target's own class through typeid. `type` is handed back because Invoke also needs
// it for Self; it is null when the class is not registered.
const MethodInfo* FindMethodOf(Behaviour& target, const std::string& name, const TypeInfo*& type) {
    type = TypeRegistry::instance().Find(typeid(target));
    return type != nullptr ? type->FindMethod(name) : nullptr;
}

} // namespace

void ActionList::Invoke() {
    // Only ever grows, so a flag set by an earlier Invoke survives and the error is not logged
    // again.
    if (_reported.size() < calls.size()) {
        _reported.resize(calls.size(), false);
    }
    // Copied: a call may change this list (a button that rebinds itself).
    const std::vector<ActionCall> designed = calls;
    for (std::size_t i = 0; i < designed.size(); ++i) {
        Behaviour* target = designed[i].target.get();
        if (target == nullptr) {
            continue;
        }
        const TypeInfo* type = nullptr;
        const MethodInfo* method = FindMethodOf(*target, designed[i].method, type);
        if (method == nullptr) {
            if (i < _reported.size() && !_reported[i]) {
                _reported[i] = true;
                Log::Error("action: " + target->typeName() + " on \"" + target->sceneObject().path() +
                           "\" has no method \"" + designed[i].method + "\"");
            }
            continue;
        }
        method->Invoke(type->Self(*target));
    }
    // Copied after the designed calls, so listeners those calls add still run now. One added or
    // removed by a listener takes effect at the next Invoke.
    const std::vector<Entry> listeners = _listeners;
    for (const Entry& entry : listeners) {
        entry.listener();
    }
}

int ActionList::AddListener(Listener listener) {
    // Ids are not reused, so removing with an old id does nothing rather than dropping another
    // listener.
    const int id = _nextId++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

void ActionList::RemoveListener(int id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        if (it->id == id) {
            _listeners.erase(it);
            return;
        }
    }
}

void ActionList::RemoveAllListeners() {
    _listeners.clear();
}

bool ActionList::Resolves(const ActionCall& call) {
    Behaviour* target = call.target.get();
    if (target == nullptr) {
        return false;
    }
    const TypeInfo* type = nullptr;
    return FindMethodOf(*target, call.method, type) != nullptr;
}

} // namespace Quillon
