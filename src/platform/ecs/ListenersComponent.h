#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

// What every listener component holds: the listeners of one event mark registered on an entity,
// in registration order (see EventSystem).
template <class TListener>
struct ListenersComponent : IComponent {
    std::vector<TListener*> value;

    void Assign(const std::vector<TListener*>& newValue) { value = newValue; }
};

} // namespace Quillon
