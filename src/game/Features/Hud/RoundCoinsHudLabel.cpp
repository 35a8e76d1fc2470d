/*
 * Keeps a Label showing the round's coin count from the Meta context. Init registers a listener
 * entity and writes the present amount, later changes come in through OnAnyRoundResources, and
 * OnDestroy removes the entity.
 */
#include "game/Features/Hud/RoundCoinsHudLabel.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(RoundCoinsHudLabel, field("prefix", &RoundCoinsHudLabel::prefix))

void RoundCoinsHudLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void RoundCoinsHudLabel::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyRoundResourcesListener(static_cast<IAnyRoundResourcesListener*>(this));
    // Stored before Show, which throws without a Label, so OnDestroy can still find the entity.
    _listener = listener;
    Show(ResourceWidgets::RoundAmount(*contexts.meta, ResourceType::Coin));
}

void RoundCoinsHudLabel::OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) {
    // Reads the amount from the map passed in, not from the context as Init does.
    Show(ResourceWidgets::AmountOf(values, ResourceType::Coin));
}

void RoundCoinsHudLabel::Show(int coins) {
    Label* label = GetComponent<Label>();
    if (label == nullptr) {
        throw std::runtime_error(ToString() + ": no Label on the object to write to");
    }
    // A prefix of "x" and 12 coins give "x12"; an empty prefix leaves the bare number.
    label->text(prefix + std::to_string(coins));
}

void RoundCoinsHudLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
