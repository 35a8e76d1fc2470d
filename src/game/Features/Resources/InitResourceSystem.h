#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class IStorageService;

// Loads the banked amounts from the store (0 for a missing key) into a new StoredResources.
class InitResourceSystem final : public IInitializeSystem, public IInjectable {
public:
    explicit InitResourceSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;
    void Initialize() override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
