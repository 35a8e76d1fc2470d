/*
 * Toggles an obstacle and has its world refresh it, only on a real change.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/internal/NavWorldCore.h"

namespace Quillon {

void NavObstacle::enabled(bool value) {
    if (value == _enabled) {
        return;
    }
    _enabled = value;
    _world->RefreshObstacle(*this);
}

} // namespace Quillon
