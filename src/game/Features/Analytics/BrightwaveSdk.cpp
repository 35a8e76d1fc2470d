/*
 * Holds the one kit instance, built on the first call.
 */
#include "game/Features/Analytics/BrightwaveSdk.h"

namespace Quillon {

BrightwaveSdk& BrightwaveSdk::Instance() {
    static BrightwaveSdk sdk;
    return sdk;
}

} // namespace Quillon
