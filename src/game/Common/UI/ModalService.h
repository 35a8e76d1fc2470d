#pragma once

#include "game/Common/UI/IModalService.h"
#include "game/Common/UI/ModalWindowParams.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class ModalConfig;
class ModalWindow;
class SceneObject;

// Keeps the stack of dialog requests over the one dialog: closing the top shows the one beneath.
class ModalService final : public IModalService, public IInjectable {
public:
    ModalService() = default;
    ~ModalService() override;
    ModalService(const ModalService&) = delete;
    ModalService& operator=(const ModalService&) = delete;

    void Inject(DiContainer& container) override;

    // Makes the dialog under `rootObject` from the configured template, hidden.
    void SetRoot(SceneObject& rootObject);

    void ShowModal(const ModalWindowParams& modalWindowParams) override;
    void ShowModal(const std::string& header, const std::string& content) override;
    // Hides the dialog and forgets every request.
    void CloseAllModals() override;
    void CloseLastModal() override;

    bool IsShowing() const;
    ModalWindow* modalWindow() const { return _modalWindow.get(); }
    // The requests, bottom first.
    const std::vector<ModalWindowParams>& modalStack() const { return _modalWindowParams; }

private:
    void ModalWindowClosed();

    ModalConfig* modalConfig = nullptr;
    DiContainer* _diContainer = nullptr;
    Ref<ModalWindow> _modalWindow;
    std::vector<ModalWindowParams> _modalWindowParams;
    bool _closingAll = false;
    bool _missingRootLogged = false;
};

} // namespace Quillon
