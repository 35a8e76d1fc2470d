#pragma once

#include "game/Features/Signals/Signal.h"
#include "game/Features/Signals/SignalListener.h"
#include "platform/scene/ActionList.h"

namespace Quillon {

// Runs designer-bound actions on signals: OnActivateSignal for one of `activateSignals`, then
// OnDeactivateSignal for one of `deactivateSignals` (a signal in both runs both).
class InvokeOnSignal final : public SignalListener {
public:
    void OnAnySignal(MetaEntity& entity, const Signal* value) override;

    SignalList activateSignals;
    SignalList deactivateSignals;
    ActionList OnActivateSignal;
    ActionList OnDeactivateSignal;
};

} // namespace Quillon
