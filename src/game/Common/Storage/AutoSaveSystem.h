#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class IApplicationEventService;
class IStorageService;

// Writes the store out when the application quits or goes to the background.
class AutoSaveSystem {
public:
    AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService);
    ~AutoSaveSystem();
    AutoSaveSystem(const AutoSaveSystem&) = delete;
    AutoSaveSystem& operator=(const AutoSaveSystem&) = delete;

    void OnApplicationQuit();
    void OnApplicationPause(bool isPause);

private:
    IApplicationEventService& _appEventService;
    IStorageService& _storageService;
    // The scene behaviour behind the events, when they belong to one: scenes and containers go
    // away in no set order, and events destroyed with their behaviour need no unsubscribing.
    Ref<Behaviour> _eventsOwner;
    bool _eventsOwnedByBehaviour = false;
};

} // namespace Quillon
