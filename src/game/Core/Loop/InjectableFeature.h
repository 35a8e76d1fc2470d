#pragma once

#include "platform/di/DiContainer.h"
#include "platform/ecs/Feature.h"

#include <string>
#include <vector>

namespace Quillon {

// A feature that injects itself and every system below it. Systems are reached once per
// role list they are in, so a system with several roles is injected several times; injection
// only assigns single instances, so that gives the same result.
class InjectableFeature : public Feature {
public:
    InjectableFeature() = default;
    explicit InjectableFeature(std::string name) : Feature(std::move(name)) {}

    void IncjectSelfAndChildren(DiContainer& container);

    template <class TSystem>
    void InjectInChilndren(const std::vector<TSystem*>& collection, DiContainer& container) {
        for (TSystem* member : collection) {
            InjectMember(*member, container);
        }
    }

    // While the container is still installing, the object waits for the end of installing.
    static void InjectOrQueue(DiContainer& container, ISystem& obj);

private:
    static void InjectMember(ISystem& member, DiContainer& container);
};

} // namespace Quillon
