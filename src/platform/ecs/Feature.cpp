/*
 * Runs systems in the order they were added, one list per role, and records which one threw. Each
 * pass goes through a shared wrapper that notes the failing system's name and rethrows, so the
 * first exception ends the pass and the systems after it are not called. Nested features pass the
 * name up level by level until the outermost caller takes it.
 */
#include "platform/ecs/Feature.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Quillon {

namespace {
std::string ClassName(const ISystem& system) {
    const char* mangled = typeid(system).name();
    // The demangler allocates its result with malloc, hence the free deleter. If demangling fails,
    // the mangled name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("Quillon::", 0) == 0) {
        // Nine is the length of the prefix, so "Quillon::Feature" becomes "Feature". Only a
        // leading prefix goes; one inside template arguments stays.
        name.erase(0, 9);
    }
    return name;
}

// Remembers the innermost failing system in `failed` (a nested feature has named its own failing
// member and hands that up); the exception itself goes on unchanged.
template <class TSystem, class Call>
void Run(TSystem* system, std::string& failed, Call call) {
    try {
        call(system);
    } catch (...) {
        auto* nested = dynamic_cast<Feature*>(system);
        // Taking the name also empties the nested feature's record, so it cannot turn up again
        // with a later failure.
        std::string name = nested != nullptr ? nested->TakeFailedSystemName() : std::string();
        // The first recorded name stays until it is taken. A nested feature that recorded nothing
        // is reported by its own class name.
        if (failed.empty()) {
            failed = name.empty() ? ClassName(*system) : std::move(name);
        }
        throw;
    }
}
} // namespace

std::string Feature::TakeFailedSystemName() {
    std::string name;
    name.swap(_failedSystemName);
    return name;
}

// The role lists hold plain pointers to an object owned by _systems; they stay valid when that
// vector grows, since only the owning pointers move. Adding to a feature while one of its passes
// is running can invalidate the loop's iterators.
Feature& Feature::Add(std::unique_ptr<ISystem> system) {
    ISystem* added = system.get();
    if (auto* role = dynamic_cast<IInitializeSystem*>(added)) {
        _initializeSystems.push_back(role);
    }
    if (auto* role = dynamic_cast<IExecuteSystem*>(added)) {
        _executeSystems.push_back(role);
    }
    if (auto* role = dynamic_cast<ICleanupSystem*>(added)) {
        _cleanupSystems.push_back(role);
    }
    if (auto* role = dynamic_cast<ITearDownSystem*>(added)) {
        _tearDownSystems.push_back(role);
    }
    _systems.push_back(std::move(system));
    return *this;
}

void Feature::Initialize() {
    for (IInitializeSystem* system : _initializeSystems) {
        Run(system, _failedSystemName, [](auto* s) { s->Initialize(); });
    }
}

void Feature::Execute() {
    for (IExecuteSystem* system : _executeSystems) {
        Run(system, _failedSystemName, [](auto* s) { s->Execute(); });
    }
}

void Feature::Cleanup() {
    for (ICleanupSystem* system : _cleanupSystems) {
        Run(system, _failedSystemName, [](auto* s) { s->Cleanup(); });
    }
}

void Feature::TearDown() {
    for (ITearDownSystem* system : _tearDownSystems) {
        Run(system, _failedSystemName, [](auto* s) { s->TearDown(); });
    }
}

// Looks only through the execute list, so a reactive system is found through its execute role.
// Nested features are searched to any depth and other systems are skipped. These calls bypass Run,
// so an exception here records no name.
void Feature::ActivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Activate();
        } else if (auto* nested = dynamic_cast<Feature*>(system)) {
            nested->ActivateReactiveSystems();
        }
    }
}

void Feature::DeactivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Deactivate();
        } else if (auto* nested = dynamic_cast<Feature*>(system)) {
            nested->DeactivateReactiveSystems();
        }
    }
}

void Feature::ClearReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Clear();
        } else if (auto* nested = dynamic_cast<Feature*>(system)) {
            nested->ClearReactiveSystems();
        }
    }
}

} // namespace Quillon
