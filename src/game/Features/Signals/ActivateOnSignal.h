#pragma once

#include "game/Features/Signals/Signal.h"
#include "game/Features/Signals/SignalListener.h"

namespace Quillon {

// Shows its own object on one of `activateSignals`, hides it on one of `deactivateSignals`. At
// load it sets the object active exactly when `startActive`; only then, so an object authored
// inactive is not hidden again by its own first activation.
class ActivateOnSignal final : public SignalListener {
public:
    void OnAnySignal(MetaEntity& entity, const Signal* value) override;

    bool startActive = false;
    SignalList activateSignals;
    SignalList deactivateSignals;

protected:
    void OnLoaded() override;
};

} // namespace Quillon
