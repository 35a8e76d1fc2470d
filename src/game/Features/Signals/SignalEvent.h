#pragma once

#include "game/Features/Signals/Signal.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Raises its signals, in order, when a designer-bound action calls Signal.
class SignalEvent final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;

    void Signal();

    SignalList signals;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Quillon
