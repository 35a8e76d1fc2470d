/*
 * Tells which phase of a contact an event reports.
 */
#pragma once

namespace Quillon {

enum class CollisionEventType : int {
    Enter = 0,
    Stay = 1,
    Exit = 2,
};

} // namespace Quillon
