#pragma once

namespace Quillon {

class DiContainer;

// For objects injected through a base pointer (systems, behaviours, configuration assets):
// the container finds this interface with a dynamic_cast when the static type has no Inject.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
};

} // namespace Quillon
