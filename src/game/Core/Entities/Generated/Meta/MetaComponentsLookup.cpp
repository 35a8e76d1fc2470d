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
        "RoundResources",              // 18
        "SaveRequest",                 // 19
        "Signal",                      // 20
        "SkinUnlocked",                // 21
        "StartPurchaseIAP",            // 22
        "StoredResources",             // 23
        "Transform",                   // 24
        "Velocity",                    // 25
        "ZoomLookAt",                  // 26
        "ZoomOutLookAt",               // 27
        "AnyConfirmIAPListener",       // 28
        "AnyCurrentLevelListener",     // 29
        "AnyCurrentSkinListener",      // 30
        "AnyCurrentZoneListener",      // 31
        "AnyGameResultListener",       // 32
        "AnyGameStateListener",        // 33
        "AnyLevelLoadingListener",     // 34
        "AnyLevelProgressListener",    // 35
        "AnyOfferListener",            // 36
        "AnyRequestIAPListener",       // 37
        "AnyRoundResourcesListener",   // 38
        "AnySignalListener",           // 39
        "AnySkinUnlockedListener",     // 40
        "AnyStartPurchaseIAPListener", // 41
        "AnyStoredResourcesListener",  // 42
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
        "Quillon.RoundResourcesComponent",              // 18
        "Quillon.SaveRequestComponent",                 // 19
        "Quillon.SignalComponent",                      // 20
        "Quillon.SkinUnlockedComponent",                // 21
        "Quillon.StartPurchaseIAPComponent",            // 22
        "Quillon.StoredResourcesComponent",             // 23
        "Quillon.TransformComponent",                   // 24
        "Quillon.VelocityComponent",                    // 25
        "Quillon.ZoomLookAtComponent",                  // 26
        "Quillon.ZoomOutLookAtComponent",               // 27
        "Quillon.AnyConfirmIAPListenerComponent",       // 28
        "Quillon.AnyCurrentLevelListenerComponent",     // 29
        "Quillon.AnyCurrentSkinListenerComponent",      // 30
        "Quillon.AnyCurrentZoneListenerComponent",      // 31
        "Quillon.AnyGameResultListenerComponent",       // 32
        "Quillon.AnyGameStateListenerComponent",        // 33
        "Quillon.AnyLevelLoadingListenerComponent",     // 34
        "Quillon.AnyLevelProgressListenerComponent",    // 35
        "Quillon.AnyOfferListenerComponent",            // 36
        "Quillon.AnyRequestIAPListenerComponent",       // 37
        "Quillon.AnyRoundResourcesListenerComponent",   // 38
        "Quillon.AnySignalListenerComponent",           // 39
        "Quillon.AnySkinUnlockedListenerComponent",     // 40
        "Quillon.AnyStartPurchaseIAPListenerComponent", // 41
        "Quillon.AnyStoredResourcesListenerComponent",  // 42
    };
    return types;
}

} // namespace Quillon
