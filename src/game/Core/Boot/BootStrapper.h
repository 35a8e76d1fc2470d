#pragma once

#include "game/Common/Utilities/BetterEvent.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class IBootOperation;

// Start-up: loads the core scene and the additional scenes on top of the boot scene, makes
// the core scene active, runs the boot operations in order, raises BootDone and removes itself.
class BootStrapper final : public Behaviour, public IInjectable {
public:
    std::string coreScene;
    std::vector<std::string> additionalScenesToLoad;

    // Raised once when start-up has finished. Starts with a handler that does nothing.
    static BetterEvent<>& BootDone();

    void Inject(DiContainer& container) override;
    void StartGame();

    // The running start-up, for tools and tests that wait on it.
    const Task<>& startGameTask() const { return _startGame; }
    // The message of the failure that ended start-up; none while it runs or after it succeeded.
    const std::optional<std::string>& startUpError() const { return _startUpError; }

private:
    Task<> StartGameAsync();

    std::vector<IBootOperation*> _bootOperations;
    Task<> _startGame;
    std::optional<std::string> _startUpError;
};

} // namespace Quillon
