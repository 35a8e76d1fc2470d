#include "platform/ecs/Feature.h"

namespace Quillon {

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
        system->Initialize();
    }
}

void Feature::Execute() {
    for (IExecuteSystem* system : _executeSystems) {
        system->Execute();
    }
}

void Feature::Cleanup() {
    for (ICleanupSystem* system : _cleanupSystems) {
        system->Cleanup();
    }
}

void Feature::TearDown() {
    for (ITearDownSystem* system : _tearDownSystems) {
        system->TearDown();
    }
}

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
