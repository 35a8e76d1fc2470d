#pragma once

#include "platform/ecs/Systems.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

// An ordered group of systems with four lists, one per role. Adding a system appends it to
// every list whose role it has; a nested feature has all four, so it sits in every list and
// its members run at its position.
class Feature : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    explicit Feature(std::string name = {}) : _name(std::move(name)) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    Feature& Add(std::unique_ptr<ISystem> system);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Add(std::unique_ptr<ISystem>(std::move(system)));
        return added;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    const std::string& name() const { return _name; }

    // The innermost system whose call threw, below this feature, since the last
    // TakeFailedSystemName(), by its class name, so whoever catches at the pass boundary can say
    // which system failed.
    std::string TakeFailedSystemName();
    const std::vector<IInitializeSystem*>& initializeSystems() const { return _initializeSystems; }
    const std::vector<IExecuteSystem*>& executeSystems() const { return _executeSystems; }
    const std::vector<ICleanupSystem*>& cleanupSystems() const { return _cleanupSystems; }
    const std::vector<ITearDownSystem*>& tearDownSystems() const { return _tearDownSystems; }

private:
    std::string _name;
    std::vector<std::unique_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
    std::vector<ITearDownSystem*> _tearDownSystems;
    std::string _failedSystemName;
};

} // namespace Quillon
