/*
 * Sets a level slot's look from a given state, choosing the background material and toggling the
 * indicator in one call.
 */
#include "game/Features/FlowScreens/LevelWidgetView.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMaterial.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT_ENUM(LevelWidgetView::State, Previous, Current, Next)
QUILLON_REFLECT(LevelWidgetView, field("backgroundSprite", &LevelWidgetView::backgroundSprite),
                field("activeMaterial", &LevelWidgetView::activeMaterial),
                field("inactiveMaterial", &LevelWidgetView::inactiveMaterial),
                field("currentIndicator", &LevelWidgetView::currentIndicator))

void LevelWidgetView::SetState(State state) {
    // Both images are tested before anything changes, so a throw leaves the old state and look.
    if (!backgroundSprite || !currentIndicator) {
        throw std::runtime_error(ToString() + ": backgroundSprite and currentIndicator must both be set");
    }
    _state = state;
    // Current and Next share inactiveMaterial; the indicator alone separates them.
    backgroundSprite->material(state == State::Previous ? activeMaterial : inactiveMaterial);
    currentIndicator->enabled(state == State::Current);
}

} // namespace Quillon
