#pragma once

namespace Quillon {

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo,    // every other loop plays back from the end value to the start value
};

} // namespace Quillon
