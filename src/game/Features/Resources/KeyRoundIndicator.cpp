/*
 * Draws the sum of banked and round keys whenever RoundResources changes. Init keeps the contexts,
 * registers the listener entity and draws once; later notifications carry only the round map, so
 * Show reads the banked keys afresh each time.
 */
#include "game/Features/Resources/KeyRoundIndicator.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/KeySlots.h"
#include "game/Features/Resources/ResourceAmount.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(KeyRoundIndicator, field("keysOn", &KeyRoundIndicator::keysOn),
                field("keysOff", &KeyRoundIndicator::keysOff))

void KeyRoundIndicator::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void KeyRoundIndicator::Init(Contexts& contexts) {
    if (_listener) {
        return;
    }
    // Set before the first Show, which reads the banked amount through it.
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyRoundResourcesListener(static_cast<IAnyRoundResourcesListener*>(this));
    _listener = listener;
    Show(ResourceWidgets::RoundAmount(*contexts.meta, ResourceType::Key));
}

void KeyRoundIndicator::OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) {
    Show(ResourceWidgets::AmountOf(values, ResourceType::Key));
}

void KeyRoundIndicator::Show(int roundKeys) {
    // With 1 banked key and 2 from the round this gives 3, so slots 0 to 2 are on.
    const int keys =
        AddToAmount(ResourceWidgets::StoredAmount(*_contexts->meta, ResourceType::Key), roundKeys);
    ResourceWidgets::ShowKeys(*this, keysOn, keysOff, keys);
}

void KeyRoundIndicator::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
