/*
 * Finds bindings by contract type and id, from a container up through its parents, and turns the
 * match into an object pointer. Provide does that last step: it hands back a bound instance, or
 * makes a singleton on first request and keeps it. Making one may resolve its dependencies along
 * the same path, so bindings, singletons and the inject queue can all change in the middle of a
 * call. Objects travel as void* already adjusted to the contract, since the header's templates
 * cast them straight back.
 */
#include "platform/di/DiContainer.h"

#include "platform/di/TypeName.h"

#include <algorithm>

namespace Quillon {

namespace {

// The objects being built or injected, innermost last. Resolution is main-thread only; one
// stack per thread keeps a stray worker from corrupting the main thread's chain.
thread_local std::vector<std::type_index> tRequests;

std::string Describe(std::type_index type, std::string_view id) {
    std::string text = TypeName(type);
    if (!id.empty()) {
        text += " with id \"" + std::string(id) + "\"";
    }
    return text;
}

std::string WantedBy() {
    return tRequests.empty() ? std::string() : " (wanted by " + TypeName(tRequests.back()) + ")";
}

// With A then B on the stack and A requested again, this gives "A -> B -> A". Requests outside the
// loop, before the first A, are left out.
std::string CycleThrough(std::type_index concrete) {
    auto first = std::find(tRequests.begin(), tRequests.end(), concrete);
    std::string chain;
    for (auto it = first; it != tRequests.end(); ++it) {
        chain += TypeName(*it) + " -> ";
    }
    return chain + TypeName(concrete);
}

} // namespace

namespace internal {

RequestScope::RequestScope(std::type_index type) {
    tRequests.push_back(type);
}

// Popping in a destructor keeps the stack balanced when a constructor or injection throws.
RequestScope::~RequestScope() {
    tRequests.pop_back();
}

} // namespace internal

DiContainer::DiContainer() = default;

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

DiContainer::~DiContainer() {
    // The ordered list keeps every object alive; dropping it from the back destroys each
    // service before the services it was built from.
    _singletons.clear();
    // An explicit loop, because std::vector promises no order for destroying its elements.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer() {
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<DiContainer>(new DiContainer(this));
}

void DiContainer::BeginInstall() {
    if (_installing) {
        throw DiError("DiContainer: BeginInstall called while already installing");
    }
    _installing = true;
}

void DiContainer::EndInstall() {
    if (!_installing) {
        throw DiError("DiContainer: EndInstall called without BeginInstall");
    }
    // Cleared before anything is made, so a QueueForInject call from a constructor run below
    // injects at once.
    _installing = false;
    // Checked before the first service is made, so an unfinished binding stops the install with
    // nothing built by this call.
    for (const auto& binding : _bindings) {
        if (binding->kind == internal::BindingKind::Incomplete) {
            Provide(*binding); // throws the incomplete-binding error
        }
    }
    // Indexes, not iterators: a constructor may add bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->nonLazy) {
            Provide(*_bindings[i]);
        }
    }
    while (!_injectQueue.empty()) {
        PendingInject next = std::move(_injectQueue.front());
        // Taken out before it runs: the injection may resolve other queued instances, which erases
        // their entries too, so each round starts again from the front.
        _injectQueue.erase(_injectQueue.begin());
        next.inject();
    }
}

internal::Binding& DiContainer::AddBinding(std::type_index contract) {
    // Each binding has its own allocation, so the pointers in _byContract stay valid when
    // _bindings grows.
    _bindings.push_back(std::make_unique<internal::Binding>(contract));
    internal::Binding& binding = *_bindings.back();
    _byContract[contract].push_back(&binding);
    return binding;
}

void* DiContainer::ResolveRaw(std::type_index contract, std::string_view id, bool required) {
    // The nearest container that binds the contract answers; a parent is asked only when a
    // child binds nothing for it.
    for (DiContainer* container = this; container != nullptr; container = container->_parent) {
        auto found = container->_byContract.find(contract);
        if (found == container->_byContract.end()) {
            continue;
        }
        internal::Binding* match = nullptr;
        int count = 0;
        for (internal::Binding* binding : found->second) {
            if (binding->id == id) {
                match = binding;
                ++count;
            }
        }
        // Duplicates throw even when the binding is optional, and a parent is not consulted to
        // settle them.
        if (count > 1) {
            throw DiError("DiContainer: " + std::to_string(count) + " bindings for " +
                          Describe(contract, id) + WantedBy() +
                          " where one was wanted; use ResolveAll for several");
        }
        // A contract bound here only under other ids leaves match null, and the search goes on to
        // the parent.
        if (match != nullptr) {
            // The container holding the binding provides it, so a parent's singleton is made and
            // kept by the parent and does not see the child's bindings.
            return container->Provide(*match);
        }
    }
    if (!required) {
        return nullptr;
    }
    throw DiError("DiContainer: no binding for " + Describe(contract, id) + WantedBy());
}

void DiContainer::ResolveAllRaw(std::type_index contract, std::string_view id, std::vector<void*>& out) {
    for (DiContainer* container = this; container != nullptr; container = container->_parent) {
        auto found = container->_byContract.find(contract);
        if (found == container->_byContract.end()) {
            continue;
        }
        // Copied: providing one may bind more of the same contract.
        std::vector<internal::Binding*> bindings = found->second;
        for (internal::Binding* binding : bindings) {
            if (binding->id == id) {
                out.push_back(container->Provide(*binding));
            }
        }
    }
}

// Creates nothing. True also for incomplete or duplicate bindings, for which resolving still
// throws.
bool DiContainer::HasBindingRaw(std::type_index contract, std::string_view id) const {
    for (const DiContainer* container = this; container != nullptr; container = container->_parent) {
        auto found = container->_byContract.find(contract);
        if (found != container->_byContract.end() &&
            std::any_of(found->second.begin(), found->second.end(),
                        [&](const internal::Binding* binding) { return binding->id == id; })) {
            return true;
        }
    }
    return false;
}

void* DiContainer::Provide(internal::Binding& binding) {
    switch (binding.kind) {
    case internal::BindingKind::Instance:
        if (!_injectQueue.empty()) {
            // Matched by identity because queue entries hold the address of the whole object,
            // which can differ from a pointer to one of its bases.
            RunPendingInject(binding.identity);
        }
        return binding.instance;
    case internal::BindingKind::Incomplete:
        throw DiError("DiContainer: the binding of " + Describe(binding.contract, binding.id) +
                      " is incomplete; finish it with AsSingle() or FromInstance()");
    case internal::BindingKind::Single:
        break;
    }

    // Keyed by concrete type, so several contracts bound to one type share an object. The
    // reference survives nested creations, since unordered_map keeps its elements in place when it
    // rehashes.
    Singleton& single = _singletons[binding.concrete];
    // Tested before `creating`: once create has filled the slot, a request made during injection
    // gets the object, so only a loop through constructors is reported as circular.
    if (single.object) {
        return binding.upcast(single.object.get());
    }
    if (single.creating) {
        throw DiError("DiContainer: circular dependency: " + CycleThrough(binding.concrete));
    }
    single.creating = true;
    try {
        binding.create(*this, single.object);
    } catch (...) {
        single.creating = false;
        // A half-injected object is never handed out, but stays alive: something built
        // during its injection may already point at it.
        if (single.object) {
            // The emptied slot lets a later request build a new object from scratch.
            _owned.push_back(std::move(single.object));
            single.object.reset();
        }
        throw;
    }
    single.creating = false;
    // Added only once ready: if A's constructor needs B, B is appended first and A second, so A is
    // destroyed before B.
    Own(single.object);
    return binding.upcast(single.object.get());
}

void DiContainer::Own(std::shared_ptr<void> object) {
    _owned.push_back(std::move(object));
}

void DiContainer::QueuePending(const void* identity, std::function<void()> inject) {
    _injectQueue.push_back(PendingInject{identity, std::move(inject)});
}

void DiContainer::RunPendingInject(const void* identity) {
    auto pending =
        std::find_if(_injectQueue.begin(), _injectQueue.end(),
                     [identity](const PendingInject& entry) { return entry.identity == identity; });
    if (pending == _injectQueue.end()) {
        return;
    }
    std::function<void()> inject = std::move(pending->inject);
    // Erased before the call, so resolving the same object from within its own injection finds no
    // entry and does not recurse. The call may also change the queue, which would invalidate the
    // iterator.
    _injectQueue.erase(pending);
    inject();
}

} // namespace Quillon
