/*
 * Listens to StoredResources and redraws the key slots on each change, using just the Key entry of
 * the map. Init also draws once itself, so the slots do not wait for a first change; with no
 * StoredResources yet that counts as 0 keys.
 */
#include "game/Features/Resources/KeyIndicator.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/KeySlots.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(KeyIndicator, field("keysOn", &KeyIndicator::keysOn),
                field("keysOff", &KeyIndicator::keysOff))

void KeyIndicator::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void KeyIndicator::Init(Contexts& contexts) {
    // A second injection stops here; otherwise the widget would register twice and lose track of
    // its first listener entity.
    if (_listener) {
        return;
    }
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyStoredResourcesListener(static_cast<IAnyStoredResourcesListener*>(this));
    _listener = listener;
    ResourceWidgets::ShowKeys(*this, keysOn, keysOff,
                              ResourceWidgets::StoredAmount(*contexts.meta, ResourceType::Key));
}

void KeyIndicator::OnAnyStoredResources(MetaEntity& entity, const std::map<ResourceType, int>& values) {
    ResourceWidgets::ShowKeys(*this, keysOn, keysOff, ResourceWidgets::AmountOf(values, ResourceType::Key));
}

void KeyIndicator::OnDestroy() {
    // The listener entity points at this widget, so it must not outlive it.
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
