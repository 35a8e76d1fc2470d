/*
 * Takes the back key while no dialog shows and puts a NO and YES question through ModalService;
 * the application quits from the YES callback.
 */
#include "game/Common/UI/MainMenuHardwareButton.h"

#include "game/Common/UI/ModalService.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(MainMenuHardwareButton, base<HardwareButton>())

void MainMenuHardwareButton::Inject(DiContainer& container) {
    _modalService = &container.Resolve<ModalService>();
    // May be null, in which case YES has nothing to quit.
    _application = container.TryResolve<Application>();
}

bool MainMenuHardwareButton::CanTakePress() const {
    // False until Inject has run, which is why Clicked can use the service without a check of its
    // own.
    return HardwareButton::CanTakePress() && _modalService != nullptr && !_modalService->IsShowing();
}

void MainMenuHardwareButton::Clicked() {
    // Copied to a local so the callback captures the application and not this component, which may
    // be gone when YES is pressed.
    Application* application = _application;
    std::vector<ButtonSetUp> buttons;
    buttons.emplace_back("NO", nullptr, "", true, true, kTextSize, true);
    buttons.emplace_back(
        "YES",
        [application] {
            if (application != nullptr) {
                application->Quit();
            }
        },
        "", true, true, kTextSize, false);
    _modalService->ShowModal(ModalWindowParams()
                                 .SetHeader("QUIT?")
                                 .SetContent("DO YOU WANT TO QUIT GAME?")
                                 .SetButtons(std::move(buttons)));
}

} // namespace Quillon
