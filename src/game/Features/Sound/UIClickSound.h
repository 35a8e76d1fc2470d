#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

class GameSounds;

// Put beside a button: a click on it plays the game's UI click.
class UIClickSound final : public Behaviour, public IInjectable, public IPointerClickHandler {
public:
    void Inject(DiContainer& container) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    GameSounds* _sounds = nullptr;
};

} // namespace Quillon
