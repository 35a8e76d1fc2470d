#pragma once

#include "game/Features/Signals/Signal.h"
#include "game/Features/Signals/SignalListener.h"

namespace Quillon {

class Window;

// Opens the Window on its object on one of `openSignals`, closes it on one of `closeSignals`.
class SignalWindow final : public SignalListener {
public:
    void OnAnySignal(MetaEntity& entity, const Signal* value) override;

    SignalList openSignals;
    SignalList closeSignals;

private:
    Window& window();

    Window* _window = nullptr;
};

} // namespace Quillon
