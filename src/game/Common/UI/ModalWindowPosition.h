#pragma once

namespace Quillon {

// Anchors of a dialog, numbered row by row from the upper left (0 upper-left .. 8 lower-right).
struct ModalWindowPosition {
    static constexpr int Top = 1;
    static constexpr int Middle = 4;
    static constexpr int Bottom = 7;
};

} // namespace Quillon
