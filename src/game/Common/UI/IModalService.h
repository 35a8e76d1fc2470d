/*
 * Contract for asking for a dialog, by full settings or just two texts, and for closing the last
 * or all.
 */
#pragma once

#include <string>

namespace Quillon {

struct ModalWindowParams;

class IModalService {
public:
    virtual ~IModalService() = default;
    virtual void ShowModal(const ModalWindowParams& modalWindowParams) = 0;
    virtual void ShowModal(const std::string& header, const std::string& content) = 0;
    virtual void CloseAllModals() = 0;
    virtual void CloseLastModal() = 0;
};

} // namespace Quillon
