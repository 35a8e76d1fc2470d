#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class ModalService;

// Where the dialog lives: the service makes it under this object.
class ModalWindowRoot final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;

private:
    ModalService* _modalService = nullptr;
};

} // namespace Quillon
