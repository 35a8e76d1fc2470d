/*
 * Keeps an Image's fill in step with the level progress in the Meta context. Init creates a
 * listener entity and paints the present value; later changes arrive through OnAnyLevelProgress,
 * and OnDestroy removes the entity. Both paths go through Show.
 */
#include "game/Features/Hud/LevelProgressBar.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(LevelProgressBar)

void LevelProgressBar::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void LevelProgressBar::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    MetaEntity* listener = contexts.meta->CreateEntity();
    listener->AddAnyLevelProgressListener(static_cast<IAnyLevelProgressListener*>(this));
    // Stored before Show, which can throw, so OnDestroy can still find the entity.
    _listener = listener;
    Show(contexts.meta->hasLevelProgress() ? contexts.meta->levelProgress().value : 0.0f);
}

void LevelProgressBar::OnAnyLevelProgress(MetaEntity& entity, float value) {
    Show(value);
}

float LevelProgressBar::FillFor(float progress) {
    // std::clamp would hand NaN back, because its comparisons with NaN are false.
    if (std::isnan(progress)) {
        return 0.0f;
    }
    // Progress 1.3 fills to 1, and -0.2 to 0.
    return std::clamp(progress, 0.0f, 1.0f);
}

void LevelProgressBar::Show(float progress) {
    Image* image = GetComponent<Image>();
    if (image == nullptr) {
        throw std::runtime_error(ToString() + ": no Image on the object to fill");
    }
    image->fillAmount(FillFor(progress));
}

void LevelProgressBar::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
