#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class GameSounds;
class ModalWindow;
class Window;

// A soft whoosh as its window (on its object or above) or the dialog on its object opens or closes.
class WindowSound final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void OnDestroy() override;

    void OnWindowChanged(Window* window);
    void OnDialogChanged();

private:
    GameSounds* _sounds = nullptr;
    Ref<Window> _window;
    Ref<ModalWindow> _dialog;
};

} // namespace Quillon
