/*
 * Shows progress through a zone by switching a row of level widgets. Init registers one meta
 * entity for both events: a zone change decides which widgets are active, and a level change sets
 * the state of each widget. The two handlers share only the widget list, so neither needs the
 * other to run first.
 */
#include "game/Features/FlowScreens/ZoneProgressBar.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/FlowScreens/LevelWidgetView.h"
#include "game/Features/Level/ZoneConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(ZoneProgressBar, field("stageWidgets", &ZoneProgressBar::stageWidgets))

ZoneProgressBar::~ZoneProgressBar() {
    DestroyListenerEntity(_selfMeta);
}

void ZoneProgressBar::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void ZoneProgressBar::Init(Contexts& contexts) {
    if (_selfMeta) {
        return; // injected again: keep the one listener entity
    }
    _contexts = &contexts;
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyCurrentLevelListener(static_cast<IAnyCurrentLevelListener*>(this));
    entity->AddAnyCurrentZoneListener(static_cast<IAnyCurrentZoneListener*>(this));
    _selfMeta = entity;
}

// A null config counts as zero levels and hides the whole row. With five widgets and three levels,
// indices 0 to 2 are active and 3 and 4 are not.
void ZoneProgressBar::OnAnyCurrentZone(MetaEntity&, int, const ZoneConfig* config) {
    const std::size_t levels = config != nullptr ? config->levels.size() : 0;
    for (std::size_t i = 0; i < stageWidgets.size(); ++i) {
        if (stageWidgets[i]) {
            stageWidgets[i]->sceneObject().SetActive(i < levels);
        }
    }
}

void ZoneProgressBar::OnAnyCurrentLevel(MetaEntity&, int level, const LevelConfig*) {
    for (std::size_t i = 0; i < stageWidgets.size(); ++i) {
        if (!stageWidgets[i]) {
            continue;
        }
        // Signed, so that a negative level compares correctly and marks each widget Next. For
        // level 2 of four, widgets 0 and 1 become Previous, 2 Current and 3 Next.
        const int index = static_cast<int>(i);
        stageWidgets[i]->SetState(index < level    ? LevelWidgetView::State::Previous
                                  : index == level ? LevelWidgetView::State::Current
                                                   : LevelWidgetView::State::Next);
    }
}

void ZoneProgressBar::OnDestroy() {
    DestroyListenerEntity(_selfMeta);
}

} // namespace Quillon
