/*
 * Runs designer-bound action lists when a signal delivered by the base class is found in the
 * matching signal list.
 */
#include "game/Features/Signals/InvokeOnSignal.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(InvokeOnSignal, field("activateSignals", &InvokeOnSignal::activateSignals),
                field("deactivateSignals", &InvokeOnSignal::deactivateSignals),
                field("OnActivateSignal", &InvokeOnSignal::OnActivateSignal),
                field("OnDeactivateSignal", &InvokeOnSignal::OnDeactivateSignal))

void InvokeOnSignal::OnAnySignal(MetaEntity&, const Signal* value) {
    if (ContainsSignal(activateSignals, value)) {
        OnActivateSignal.Invoke();
    }
    // Tested independently of the first list, unlike in ActivateOnSignal, where a match there ends
    // the search.
    if (ContainsSignal(deactivateSignals, value)) {
        OnDeactivateSignal.Invoke();
    }
}

} // namespace Quillon
