#pragma once

namespace Quillon {

// Base of every component. Components are plain data stored by value in their context's
// columns; a removed component keeps its last values until the slot is used again, so an add or
// replace must set every field. Never deleted through this base, hence no virtual destructor.
struct IComponent {
protected:
    ~IComponent() = default;
};

} // namespace Quillon
