#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyLevelProgressListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Fills the Image on its object to the level's progress. A level without kill targets has no
// progress number (NaN); the bar then stays empty rather than passing NaN on to the drawing.
class LevelProgressBar final : public Behaviour, public IAnyLevelProgressListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyLevelProgress(MetaEntity& entity, float value) override;
    void OnDestroy() override;

    // The fill for a progress value: clamped to 0..1, NaN as 0.
    static float FillFor(float progress);

private:
    void Show(float progress);

    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
