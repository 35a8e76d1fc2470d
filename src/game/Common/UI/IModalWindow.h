/*
 * Contract for a dialog that opens with given settings and closes.
 */
#pragma once

namespace Quillon {

struct ModalWindowParams;

class IModalWindow {
public:
    virtual ~IModalWindow() = default;
    virtual void Open(const ModalWindowParams& settings) = 0;
    virtual void Close() = 0;
};

} // namespace Quillon
