#pragma once

namespace Quillon {

enum class GameResult : int {
    None = 0,
    Success = 1,
    Failure = 2,
};

// "None", "Success", "Failure"; "?" for a value outside the enumeration.
const char* GameResultName(GameResult result);

} // namespace Quillon
