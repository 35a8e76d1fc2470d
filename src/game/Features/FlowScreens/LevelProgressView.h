#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyLevelProgressListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Contexts;
class Image;

// Fills `fill` to the level's progress: empty at load, then each progress change.
class LevelProgressView final : public Behaviour, public IAnyLevelProgressListener, public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~LevelProgressView() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDestroy() override;
    void OnAnyLevelProgress(MetaEntity& entity, float value) override;

    Ref<Image> fill;

private:
    void Show(float progress);

    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
