/*
 * Switches its object on and off as listed signals arrive. The base class does the registration
 * and calls OnLoaded for the starting state.
 */
#include "game/Features/Signals/ActivateOnSignal.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(ActivateOnSignal, field("startActive", &ActivateOnSignal::startActive),
                field("activateSignals", &ActivateOnSignal::activateSignals),
                field("deactivateSignals", &ActivateOnSignal::deactivateSignals))

void ActivateOnSignal::OnLoaded() {
    sceneObject().SetActive(startActive);
}

void ActivateOnSignal::OnAnySignal(MetaEntity&, const Signal* value) {
    // A signal in both lists activates, because the second list is searched only when the first
    // has no match.
    if (ContainsSignal(activateSignals, value)) {
        sceneObject().SetActive(true);
    } else if (ContainsSignal(deactivateSignals, value)) {
        sceneObject().SetActive(false);
    }
}

} // namespace Quillon
