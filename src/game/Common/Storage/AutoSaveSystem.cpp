/*
 * Ties saving to the application's events for as long as the object lives: the constructor
 * subscribes, the destructor unsubscribes, and both handlers save immediately.
 */
#include "game/Common/Storage/AutoSaveSystem.h"

#include "game/Common/Storage/IApplicationEventService.h"
#include "game/Common/Storage/IStorageService.h"

namespace Quillon {

AutoSaveSystem::AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService)
    : _appEventService(appEventService), _storageService(storageService) {
    // Tracks the owner only when the service is a scene behaviour; other implementations must
    // outlive this object.
    if (auto* owner = dynamic_cast<Behaviour*>(&appEventService)) {
        _eventsOwner = owner;
        _eventsOwnedByBehaviour = true;
    }
    _appEventService.ApplicationQuit().Add(this, &AutoSaveSystem::OnApplicationQuit);
    _appEventService.ApplicationPause().Add(this, &AutoSaveSystem::OnApplicationPause);
}

// Unsubscribing keeps a later notice from reaching a destroyed system.
AutoSaveSystem::~AutoSaveSystem() {
    // An empty reference alone could also mean there never was an owner, so the flag tells the
    // cases apart. With the owner gone, the service reference must not be used.
    if (_eventsOwnedByBehaviour && !_eventsOwner) {
        return;
    }
    _appEventService.ApplicationQuit().Remove(this, &AutoSaveSystem::OnApplicationQuit);
    _appEventService.ApplicationPause().Remove(this, &AutoSaveSystem::OnApplicationPause);
}

void AutoSaveSystem::OnApplicationQuit() {
    _storageService.SaveImmiediate();
}

void AutoSaveSystem::OnApplicationPause(bool isPause) {
    // The event also reports resuming, when there is nothing to save.
    if (isPause) {
        _storageService.SaveImmiediate();
    }
}

} // namespace Quillon
