/*
 * Stacks copies of the requests over the one window that SetRoot makes. ShowModal pushes a request
 * and opens it at once over the current one. Closing only tells the window to close; its Closed
 * event then pops the top and reopens what lies beneath. Inject must run before SetRoot, and
 * SetRoot before a dialog can show.
 */
#include "game/Common/UI/ModalService.h"

#include "game/Common/Pooling/InjectSceneObject.h"
#include "game/Common/UI/ModalConfig.h"
#include "game/Common/UI/ModalWindow.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

ModalService::~ModalService() {
    // The dialog may outlive the service during a teardown: leave it no handler.
    if (_modalWindow) {
        _modalWindow->Closed().Remove(this, &ModalService::ModalWindowClosed);
    }
}

void ModalService::Inject(DiContainer& container) {
    modalConfig = &container.Resolve<ModalConfig>();
    _diContainer = &container;
}

void ModalService::SetRoot(SceneObject& rootObject) {
    // The old window may still be alive, and its next close would otherwise pop a request meant
    // for the new one.
    if (_modalWindow) {
        _modalWindow->Closed().Remove(this, &ModalService::ModalWindowClosed);
    }
    _modalWindowParams.clear();
    if (!modalConfig->modalWindowTemplate) {
        throw std::runtime_error("ModalService: the ModalConfig has no \"modalWindowTemplate\"");
    }
    SceneObject& copy =
        rootObject.manager().Instantiate(modalConfig->modalWindowTemplate, &rootObject.transform(), true);
    auto* window = copy.GetComponent<ModalWindow>();
    if (window == nullptr) {
        rootObject.manager().Destroy(copy);
        throw std::runtime_error("ModalService: the template \"" + modalConfig->modalWindowTemplate.name() +
                                 "\" has no ModalWindow on its root");
    }
    // Injected before the copy is activated, so the window has its services by then.
    InjectSceneObject(copy, *_diContainer);
    copy.SetActive(true);
    _modalWindow = Ref<ModalWindow>(window);
    // If the Close below raises the event, the handler finds an empty stack: it pops nothing and
    // reopens nothing.
    window->Closed().Add(this, &ModalService::ModalWindowClosed);
    window->Close();
}

void ModalService::ShowModal(const ModalWindowParams& modalWindowParams) {
    if (!_modalWindow) {
        // Warns once for each service; later requests are dropped without a message.
        if (!_missingRootLogged) {
            _missingRootLogged = true;
            Log::Warning("ModalService: no ModalWindowRoot in the scene; the dialog \"" +
                         modalWindowParams.Header + "\" is not shown");
        }
        return;
    }
    _modalWindowParams.push_back(modalWindowParams);
    _modalWindow->Open(modalWindowParams);
}

void ModalService::ShowModal(const std::string& header, const std::string& content) {
    ModalWindowParams params;
    params.Header = header;
    params.ContentBottom = content;
    ShowModal(params);
}

// With A and then B stacked, closing B pops it and opens A again; closing A empties the stack and
// leaves the window hidden.
void ModalService::ModalWindowClosed() {
    if (!_modalWindowParams.empty()) {
        _modalWindowParams.pop_back();
    }
    if (!_closingAll && !_modalWindowParams.empty() && _modalWindow) {
        // Goes to the window directly, since ShowModal would push the same request a second time.
        _modalWindow->Open(_modalWindowParams.back());
    }
}

void ModalService::CloseLastModal() {
    if (_modalWindow) {
        _modalWindow->Close();
    }
}

void ModalService::CloseAllModals() {
    // Keeps the handler from reopening the request beneath while the window closes.
    _closingAll = true;
    if (_modalWindow) {
        _modalWindow->Close();
    }
    _closingAll = false;
    // The handler has popped one request at most; the rest are dropped here without their OnClosed
    // being called.
    _modalWindowParams.clear();
}

bool ModalService::IsShowing() const {
    return _modalWindow && _modalWindow->IsVisible();
}

} // namespace Quillon
