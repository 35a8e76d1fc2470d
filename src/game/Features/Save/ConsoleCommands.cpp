/*
 * Offers a ResetGame console command that clears the storage service. Inject has to run before
 * Start, which uses the resolved console, and OnDestroy withdraws what this object registered.
 */
#include "game/Features/Save/ConsoleCommands.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ConsoleCommands)

void ConsoleCommands::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
    _contexts = &container.Resolve<Contexts>();
    _console = &container.Resolve<Console>();
}

void ConsoleCommands::Start() {
    _console->Register("ResetGame", *this, &ConsoleCommands::ResetGame).Help("Deletes every stored value");
    _registered = true;
}

void ConsoleCommands::OnDestroy() {
    // An object destroyed before Start has registered nothing and may not have a console pointer
    // yet.
    if (_registered) {
        _console->Unregister(this);
        _registered = false;
    }
}

void ConsoleCommands::ResetGame() {
    _storageService->Clear();
}

} // namespace Quillon
