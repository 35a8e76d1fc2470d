#pragma once

#include "platform/async/Awaitables.h"

namespace Quillon {

// co_await WaitForUpdate(): a wait that ends at once, one frame later.
inline NextFrameAwaitable WaitForUpdate() {
    return NextFrame();
}

} // namespace Quillon
