#pragma once

namespace Quillon {

// A depth-test comparison, as materials name it: Always draws over everything already drawn.
enum class CompareFunction {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

} // namespace Quillon
