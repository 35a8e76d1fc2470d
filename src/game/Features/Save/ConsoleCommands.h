#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Console;
class Contexts;
class IStorageService;

// Developer-console commands on the store, registered when the object starts.
class ConsoleCommands final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;

    // Deletes every stored value; the disk follows at the next write-out.
    void ResetGame();

private:
    IStorageService* _storageService = nullptr;
    Contexts* _contexts = nullptr;
    Console* _console = nullptr;
    bool _registered = false;
};

} // namespace Quillon
