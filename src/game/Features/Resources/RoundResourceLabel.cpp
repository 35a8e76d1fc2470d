/*
 * Keeps a text label at the banked amount of one resource plus what the current round has
 * collected. Injection creates a Meta entity that carries this object as a listener, and
 * round-resource events then redraw the label through Show. Destruction gives that entity up
 * again.
 */
#include "game/Features/Resources/RoundResourceLabel.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/ITextLabel.h"
#include "game/Features/Resources/ResourceAmount.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <string>

namespace Quillon {

QUILLON_REFLECT(RoundResourceLabel, field("resourceType", &RoundResourceLabel::resourceType))

void RoundResourceLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void RoundResourceLabel::Init(Contexts& contexts) {
    // A second injection would otherwise create another listener entity and lose the reference to
    // the first.
    if (_listener) {
        return;
    }
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyRoundResourcesListener(static_cast<IAnyRoundResourcesListener*>(this));
    _listener = listener;
    // Draws the first value at once instead of waiting for an event.
    Show(ResourceWidgets::RoundAmount(*contexts.meta, resourceType));
}

void RoundResourceLabel::OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) {
    Show(ResourceWidgets::AmountOf(values, resourceType));
}

void RoundResourceLabel::Show(int roundAmount) {
    // What banking the round would leave, so the label never shows more than can be banked.
    const int total = AddToAmount(ResourceWidgets::StoredAmount(*_contexts->meta, resourceType), roundAmount);
    ResourceWidgets::RequireLabel(*this).text(std::to_string(total));
}

void RoundResourceLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
