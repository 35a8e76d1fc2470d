#pragma once

#include "platform/async/Task.h"

namespace Quillon {

// One awaitable start-up step, run in binding order by the boot sequence.
class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual Task<> Invoke() = 0;
};

} // namespace Quillon
