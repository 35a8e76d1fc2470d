#pragma once

#include <cstdint>

namespace Quillon {

// Handles into a PhysicsWorld. A handle whose slot was freed and reused no longer matches
// (the generation differs), so a stale handle is told apart from a live one.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no collider

    bool isValid() const { return generation != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no body

    bool isValid() const { return generation != 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

} // namespace Quillon
