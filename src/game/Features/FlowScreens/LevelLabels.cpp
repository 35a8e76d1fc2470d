/*
 * Keeps two labels in step with the game: each creates its own meta entity carrying a listener,
 * and rewrites its text when the current level or zone is announced. Init must run first, since it
 * finds the Label and subscribes; the listener entity is destroyed with the object. LevelLabel
 * recomputes its number from the contexts or LevelService, while ZoneLabel uses the number it is
 * handed.
 */
#include "game/Features/FlowScreens/LevelLabels.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Level/LevelService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"

#include <stdexcept>
#include <string>

namespace Quillon {

QUILLON_REFLECT_ENUM(LevelLabel::Mode, Absolute, WithinZone)
QUILLON_REFLECT(LevelLabel, field("mode", &LevelLabel::mode), field("offset", &LevelLabel::offset))
QUILLON_REFLECT(ZoneLabel, field("offset", &ZoneLabel::offset))

LevelLabel::~LevelLabel() {
    DestroyListenerEntity(_listener);
}

void LevelLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>(), container.Resolve<LevelService>());
}

void LevelLabel::Init(Contexts& contexts, LevelService& levelService) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    _label = GetComponent<Label>();
    if (_label == nullptr) {
        throw std::runtime_error(ToString() + ": no Label on the object to write to");
    }
    _contexts = &contexts;
    _levelService = &levelService;
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyCurrentLevelListener(static_cast<IAnyCurrentLevelListener*>(this));
    // Stored last, so an Init that threw for want of a Label leaves this empty and can be run
    // again.
    _listener = entity;
}

// The event's number is ignored because Absolute mode needs the completed total instead.
void LevelLabel::OnAnyCurrentLevel(MetaEntity&, int, const LevelConfig*) {
    UpdateLabel();
}

void LevelLabel::UpdateLabel() {
    if (_label == nullptr || _contexts == nullptr) {
        throw std::logic_error(ToString() + ": updated before it was injected");
    }
    std::int64_t n = 0;
    // Without a current level the number is 0, so only the offset shows; level 3 with offset 1
    // reads "4".
    if (mode == Mode::WithinZone) {
        n = _contexts->meta->hasCurrentLevel() ? _contexts->meta->currentLevel().number : 0;
    } else {
        n = _levelService->GetTotalCompletedLevels();
    }
    _label->text(std::to_string(n + offset));
}

void LevelLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

ZoneLabel::~ZoneLabel() {
    DestroyListenerEntity(_listener);
}

void ZoneLabel::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void ZoneLabel::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    _label = GetComponent<Label>();
    if (_label == nullptr) {
        const auto below = GetComponentsInChildren<Label>(true);
        _label = below.empty() ? nullptr : below.front();
    }
    if (_label == nullptr) {
        throw std::runtime_error(ToString() + ": no Label on the object or below it to write to");
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyCurrentZoneListener(static_cast<IAnyCurrentZoneListener*>(this));
    _listener = entity;
}

void ZoneLabel::OnAnyCurrentZone(MetaEntity&, int number, const ZoneConfig*) {
    // Subscribing happens after the Label is found, so the pointer is set here. Widening first
    // keeps a large number plus offset from overflowing int.
    _label->text(std::to_string(static_cast<long long>(number) + offset));
}

void ZoneLabel::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
