/*
 * Collects which windows are open and what the modal service holds into one JSON object. It only
 * reads state, and without a modal service it reports an empty stack and no dialog.
 */
#include "game/Common/UI/UiSnapshot.h"

#include "game/Common/UI/ModalService.h"
#include "game/Common/UI/Window.h"
#include "game/Common/Utilities/TransformExtensions.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

nlohmann::json WriteUiSnapshot(const SceneManager& scenes, const ModalService* modalService) {
    // Made an array explicitly, so that with no open windows it is written as [] and not null.
    nlohmann::json openWindows = nlohmann::json::array();
    for (const Window* window : scenes.FindObjectsOfType<Window>(false)) {
        if (window->IsActive()) {
            openWindows.push_back(TransformExtensions::GetScenePath(window->transform()));
        }
    }
    nlohmann::json modalStack = nlohmann::json::array();
    if (modalService != nullptr) {
        for (const ModalWindowParams& request : modalService->modalStack()) {
            modalStack.push_back(request.Header);
        }
    }
    // Each inner pair starts with a string, which makes nlohmann::json build an object from the
    // list.
    return {{"openWindows", std::move(openWindows)},
            {"modalStack", std::move(modalStack)},
            {"dialogShowing", modalService != nullptr && modalService->IsShowing()}};
}

} // namespace Quillon
