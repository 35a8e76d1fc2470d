#pragma once

#include "game/Features/Signals/Signal.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Raises `signal` on every click of the Button on its object.
class SignalButton final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    // What a click does.
    void Raise();

    ConfigRef<Signal> signal;

private:
    Contexts* _contexts = nullptr;
    int _clickListener = 0;
};

} // namespace Quillon
