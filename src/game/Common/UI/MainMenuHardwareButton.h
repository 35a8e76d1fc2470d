#pragma once

#include "game/Common/UI/HardwareButton.h"
#include "platform/di/IInjectable.h"

namespace Quillon {

class Application;
class ModalService;

// In the main menu the back key asks whether to quit. While any dialog shows, the key is the
// dialog's: this one leaves the press alone.
class MainMenuHardwareButton final : public HardwareButton, public IInjectable {
public:
    static constexpr float kTextSize = 15.0f;

    void Inject(DiContainer& container) override;
    void Clicked() override;

protected:
    bool CanTakePress() const override;

private:
    ModalService* _modalService = nullptr;
    Application* _application = nullptr;
};

} // namespace Quillon
