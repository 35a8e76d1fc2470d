/*
 * Plays the shared UI click sound on a pointer click, using the GameSounds found at injection.
 */
#include "game/Features/Sound/UIClickSound.h"

#include "game/Features/Sound/GameSounds.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(UIClickSound)

void UIClickSound::Inject(DiContainer& container) {
    // Null when the container has no GameSounds; clicks then do nothing.
    _sounds = container.TryResolve<GameSounds>();
}

void UIClickSound::OnPointerClick(const PointerEventData&) {
    if (_sounds != nullptr) {
        GameSounds::PlayOn(_sounds->uiClick);
    }
}

} // namespace Quillon
