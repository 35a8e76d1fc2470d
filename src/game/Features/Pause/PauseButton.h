#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

class Contexts;
class PauseService;

// Toggles the pause during play. The UI calls OnPointerClick on a click of the button.
class PauseButton final : public Behaviour, public IInjectable, public IPointerClickHandler {
public:
    void Inject(DiContainer& container) override;

    // Only in Gameplay: pauses, or unpauses.
    void OnPointerClick();
    void OnPointerClick(const PointerEventData& event) override;

private:
    PauseService* _pauseService = nullptr;
    Contexts* _contexts = nullptr;
};

} // namespace Quillon
