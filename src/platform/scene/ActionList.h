#pragma once

#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class Behaviour;

// One designer-bound call: a method without arguments, registered with `method(...)` in
// QUILLON_REFLECT, on a behaviour of the scene. Loads from
//   {"target": {"ref": "<id>", "component": "<Type>"}, "method": "<Name>"}
struct ActionCall {
    Ref<Behaviour> target;
    std::string method;
};

// What a button click, an animation event or a signal runs: the designer's calls in list order,
// then the listeners code added. A call whose target is gone is skipped; one naming a method the
// target does not have logs an error once and is skipped, so one bad entry stops nothing else.
class ActionList {
public:
    using Listener = std::function<void()>;

    void Invoke();

    // Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    // Code listeners only; the designer's calls stay (as a button's click list does).
    void RemoveAllListeners();

    std::size_t listenerCount() const { return _listeners.size(); }

    // Whether `call` names a method its target's type has (for asset validation).
    static bool Resolves(const ActionCall& call);

    std::vector<ActionCall> calls;

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
    std::vector<bool> _reported;
};

} // namespace Quillon
