/*
 * Drives a fill image from level progress events: Init subscribes through its own meta entity and
 * draws an empty bar, and each event then passes its value to Show, until the entity is destroyed
 * with the view.
 */
#include "game/Features/FlowScreens/LevelProgressView.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(LevelProgressView, field("fill", &LevelProgressView::fill))

LevelProgressView::~LevelProgressView() {
    DestroyListenerEntity(_listener);
}

void LevelProgressView::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void LevelProgressView::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    // Checked before the entity is created, so a failed Init leaves no listener behind.
    if (!fill) {
        throw std::runtime_error(ToString() + ": no fill image set");
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyLevelProgressListener(static_cast<IAnyLevelProgressListener*>(this));
    _listener = entity;
    Show(0.0f);
}

void LevelProgressView::OnAnyLevelProgress(MetaEntity&, float value) {
    Show(value);
}

void LevelProgressView::Show(float progress) {
    // The image can be destroyed after Init accepted it, so it is tested at each draw.
    if (!fill) {
        throw std::runtime_error(ToString() + ": the fill image is gone");
    }
    fill->fillAmount(progress); // the image keeps it in 0..1, NaN as 0
}

void LevelProgressView::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
