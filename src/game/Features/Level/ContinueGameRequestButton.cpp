/*
 * Turns a click into the LoadLevelRequest flag on the input context and loads nothing itself.
 * LoadLevelSystem picks the flag up, chooses the level from the game result and clears the flag.
 */
#include "game/Features/Level/ContinueGameRequestButton.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ContinueGameRequestButton)

void ContinueGameRequestButton::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void ContinueGameRequestButton::OnClick() {
    _contexts->input->isLoadLevelRequest(true);
}

void ContinueGameRequestButton::OnPointerClick(const PointerEventData&) {
    OnClick();
}

} // namespace Quillon
