#pragma once

namespace Quillon {

// Base of every component. Components are plain data; pools reuse instances, so an
// add or replace must set every field.
struct IComponent {
    virtual ~IComponent() = default;
};

} // namespace Quillon
