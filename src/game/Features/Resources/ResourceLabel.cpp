/*
 * Keeps a text label in step with one banked amount. Init takes the label's text as the format,
 * registers a listener entity and shows the current amount; later changes arrive through
 * OnAnyStoredResources.
 */
#include "game/Features/Resources/ResourceLabel.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/ITextLabel.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ResourceLabel, field("resourceType", &ResourceLabel::resourceType),
                field("richText", &ResourceLabel::richText))

void ResourceLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void ResourceLabel::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: the format was taken the first time
    }
    // Has to be read before the first Show, which overwrites the label and with it the
    // placeholder.
    _format = ResourceWidgets::RequireLabel(*this).text();
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyStoredResourcesListener(static_cast<IAnyStoredResourcesListener*>(this));
    _listener = listener;
    // Until StoredResources exists the label keeps its designer text instead of showing 0.
    if (contexts.meta->hasStoredResources()) {
        Show(ResourceWidgets::AmountOf(contexts.meta->storedResources().values, resourceType));
    }
}

void ResourceLabel::OnAnyStoredResources(MetaEntity& entity, const std::map<ResourceType, int>& values) {
    Show(ResourceWidgets::AmountOf(values, resourceType));
}

void ResourceLabel::Show(int amount) {
    // With the format "x{0}" and an amount of 25 the label reads "x25"; without richText it reads
    // "25".
    ResourceWidgets::RequireLabel(*this).text(richText ? ResourceWidgets::FillFormat(_format, amount)
                                                       : std::to_string(amount));
}

void ResourceLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
