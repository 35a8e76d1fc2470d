#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyLevelLoadingListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace Quillon {

class Contexts;

// Keeps the Window on its object open while a level load runs: closed at load, opened when a
// load starts, closed when the latest load ends, whether it succeeded or failed.
class LoadingWindow final : public Behaviour, public IAnyLevelLoadingListener, public IInjectable {
public:
    // An object destroyed without ever being active gets no OnDestroy.
    ~LoadingWindow() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDestroy() override;
    void OnAnyLevelLoading(MetaEntity& entity, const Task<>& task) override;

private:
    Task<> CloseAfter(Task<> load, std::uint64_t serial);

    std::uint64_t _loadSerial = 0;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
