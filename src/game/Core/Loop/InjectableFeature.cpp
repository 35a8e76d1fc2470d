/*
 * Walks a feature tree depth first, injecting the feature itself and then the members of its four
 * role lists.
 */
#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

void InjectableFeature::IncjectSelfAndChildren(DiContainer& container) {
    InjectOrQueue(container, *this);
    InjectInChilndren(cleanupSystems(), container);
    InjectInChilndren(executeSystems(), container);
    InjectInChilndren(initializeSystems(), container);
    InjectInChilndren(tearDownSystems(), container);
}

void InjectableFeature::InjectMember(ISystem& member, DiContainer& container) {
    // Only an InjectableFeature is descended into; a plain Feature gets injected itself, but the
    // systems below it are not reached from here.
    if (auto* feature = dynamic_cast<InjectableFeature*>(&member)) {
        feature->IncjectSelfAndChildren(container);
    } else {
        InjectOrQueue(container, member);
    }
}

void InjectableFeature::InjectOrQueue(DiContainer& container, ISystem& obj) {
    if (container.IsInstalling()) {
        container.QueueForInject(obj);
    } else {
        container.Inject(obj);
    }
}

} // namespace Quillon
