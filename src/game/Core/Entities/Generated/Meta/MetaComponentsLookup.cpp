// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaComponentsLookup.h"

namespace Quillon {

const std::vector<std::string>& MetaComponentsLookup::componentNames() {
    static const std::vector<std::string> names = {
        "Active",                      // 0
        "AnglePosition",               // 1
        "CloudSaveSyncCompleted",      // 2
        "ConfirmIAP",                  // 3
        "CurrentLevel",                // 4
        "CurrentSkin",                 // 5
        "CurrentZone",                 // 6
        "GameResult",                  // 7
        "GameState",                   // 8
        "HapticDisabled",              // 9
        "LevelLoaded",                 // 10
        "LevelLoading",                // 11
        "LevelProgress",               // 12
        "MainCamera",                  // 13
        "Offer",                       // 14
        "Position",                    // 15
        "RequestIAP",                  // 16
        "Resource",                    // 17
        "RoundCollectibles",           // 18
        "RoundResources",              // 19
        "SaveRequest",                 // 20
        "Signal",                      // 21
        "SkinUnlocked",                // 22
        "StartPurchaseIAP",            // 23
        "StoredResources",             // 24
        "Transform",                   // 25
        "Velocity",                    // 26
        "ZoomLookAt",                  // 27
        "ZoomOutLookAt",               // 28
        "AnyConfirmIAPListener",       // 29
        "AnyCurrentLevelListener",     // 30
        "AnyCurrentSkinListener",      // 31
        "AnyCurrentZoneListener",      // 32
        "AnyGameResultListener",       // 33
        "AnyGameStateListener",        // 34
        "AnyLevelLoadingListener",     // 35
        "AnyLevelProgressListener",    // 36
        "AnyOfferListener",            // 37
        "AnyRequestIAPListener",       // 38
        "AnyRoundResourcesListener",   // 39
        "AnySignalListener",           // 40
        "AnySkinUnlockedListener",     // 41
        "AnyStartPurchaseIAPListener", // 42
        "AnyStoredResourcesListener",  // 43
    };
    return names;
}

const std::vector<std::string>& MetaComponentsLookup::componentTypes() {
    static const std::vector<std::string> types = {
        "Quillon.ActiveComponent",                      // 0
        "Quillon.AnglePositionComponent",               // 1
        "Quillon.CloudSaveSyncCompletedComponent",      // 2
        "Quillon.ConfirmIAPComponent",                  // 3
        "Quillon.CurrentLevelComponent",                // 4
        "Quillon.CurrentSkinComponent",                 // 5
        "Quillon.CurrentZoneComponent",                 // 6
        "Quillon.GameResultComponent",                  // 7
        "Quillon.GameStateComponent",                   // 8
        "Quillon.HapticDisabledComponent",              // 9
        "Quillon.LevelLoadedComponent",                 // 10
        "Quillon.LevelLoadingComponent",                // 11
        "Quillon.LevelProgressComponent",               // 12
        "Quillon.MainCameraComponent",                  // 13
        "Quillon.OfferComponent",                       // 14
        "Quillon.PositionComponent",                    // 15
        "Quillon.RequestIAPComponent",                  // 16
        "Quillon.ResourceComponent",                    // 17
        "Quillon.RoundCollectiblesComponent",           // 18
        "Quillon.RoundResourcesComponent",              // 19
        "Quillon.SaveRequestComponent",                 // 20
        "Quillon.SignalComponent",                      // 21
        "Quillon.SkinUnlockedComponent",                // 22
        "Quillon.StartPurchaseIAPComponent",            // 23
        "Quillon.StoredResourcesComponent",             // 24
        "Quillon.TransformComponent",                   // 25
        "Quillon.VelocityComponent",                    // 26
        "Quillon.ZoomLookAtComponent",                  // 27
        "Quillon.ZoomOutLookAtComponent",               // 28
        "Quillon.AnyConfirmIAPListenerComponent",       // 29
        "Quillon.AnyCurrentLevelListenerComponent",     // 30
        "Quillon.AnyCurrentSkinListenerComponent",      // 31
        "Quillon.AnyCurrentZoneListenerComponent",      // 32
        "Quillon.AnyGameResultListenerComponent",       // 33
        "Quillon.AnyGameStateListenerComponent",        // 34
        "Quillon.AnyLevelLoadingListenerComponent",     // 35
        "Quillon.AnyLevelProgressListenerComponent",    // 36
        "Quillon.AnyOfferListenerComponent",            // 37
        "Quillon.AnyRequestIAPListenerComponent",       // 38
        "Quillon.AnyRoundResourcesListenerComponent",   // 39
        "Quillon.AnySignalListenerComponent",           // 40
        "Quillon.AnySkinUnlockedListenerComponent",     // 41
        "Quillon.AnyStartPurchaseIAPListenerComponent", // 42
        "Quillon.AnyStoredResourcesListenerComponent",  // 43
    };
    return types;
}

} // namespace Quillon
