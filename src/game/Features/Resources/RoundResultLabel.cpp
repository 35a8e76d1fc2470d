/*
 * Writes the round's amount of one resource into a label when the game state becomes GameOver.
 * Init registers for state changes through a listener entity, and the handler reads the round
 * resources only at that moment, so pickups during play do not touch the text. The coin and gem
 * variants differ in the resource type they hand to the base constructor.
 */
#include "game/Features/Resources/RoundResultLabel.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Resources/ITextLabel.h"
#include "game/Features/Resources/ResourceWidgetSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(RoundCoinsLabel, field("iconToApped", &RoundResultLabel::iconToApped))
QUILLON_REFLECT(RoundGemsLabel, field("iconToApped", &RoundResultLabel::iconToApped))

void RoundResultLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void RoundResultLabel::Init(Contexts& contexts) {
    if (_listener) {
        return;
    }
    _contexts = &contexts;
    _listener = GameStateListenerEntity(*contexts.meta, *this);
}

void RoundResultLabel::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    if (current != GameState::GameOver) {
        return;
    }
    MetaContext& meta = *_contexts->meta;
    // A context without round resources counts as "0". With 25 collected and the suffix " coins",
    // the label reads "25 coins".
    const std::string amount =
        meta.hasRoundResources()
            ? std::to_string(ResourceWidgets::AmountOf(meta.roundResources().values, _resourceType))
            : "0";
    ResourceWidgets::RequireLabel(*this).text(amount + iconToApped);
}

void RoundResultLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
