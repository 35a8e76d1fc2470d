#pragma once

namespace Quillon {

// The common base of what the type registry creates (behaviours, configuration assets) and of what
// reference fields point at (scene objects, behaviours), so they can be handled without their type.
class Reflectable {
public:
    virtual ~Reflectable() = default;
};

} // namespace Quillon
