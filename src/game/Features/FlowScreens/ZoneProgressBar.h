#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyCurrentLevelListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentZoneListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Contexts;
class LevelWidgetView;

// The zone's levels as a row of widgets: one shown per level of the zone (extra ones hidden),
// those before the current level marked played, the current one highlighted.
class ZoneProgressBar final : public Behaviour,
                              public IAnyCurrentLevelListener,
                              public IAnyCurrentZoneListener,
                              public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~ZoneProgressBar() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDestroy() override;
    void OnAnyCurrentZone(MetaEntity& entity, int number, const ZoneConfig* config) override;
    void OnAnyCurrentLevel(MetaEntity& entity, int level, const LevelConfig* levelConfig) override;

    std::vector<Ref<LevelWidgetView>> stageWidgets;

private:
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _selfMeta;
};

} // namespace Quillon
