#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyCurrentLevelListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentZoneListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;
class Label;
class LevelService;

// Writes the level number into the Label on its object: within the zone, or counted over the
// whole game (`Absolute`), plus `offset`.
class LevelLabel final : public Behaviour, public IAnyCurrentLevelListener, public IInjectable {
public:
    enum class Mode { Absolute = 0, WithinZone = 1 };

    // An object destroyed without ever being active gets no OnDestroy.
    ~LevelLabel() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts, LevelService& levelService);
    void OnDestroy() override;
    void OnAnyCurrentLevel(MetaEntity& entity, int number, const LevelConfig* levelConfig) override;

    void UpdateLabel();

    Mode mode = Mode::Absolute;
    int offset = 0;

private:
    Label* _label = nullptr;
    LevelService* _levelService = nullptr;
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

// Writes the zone number plus `offset` into the first Label on its object or below.
class ZoneLabel final : public Behaviour, public IAnyCurrentZoneListener, public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~ZoneLabel() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDestroy() override;
    void OnAnyCurrentZone(MetaEntity& entity, int number, const ZoneConfig* config) override;

    int offset = 0;

private:
    Label* _label = nullptr;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
