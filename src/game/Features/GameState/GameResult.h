#pragma once

namespace Quillon {

enum class GameResult : int {
    None = 0,
    Success = 1,
    Failure = 2,
};

} // namespace Quillon
