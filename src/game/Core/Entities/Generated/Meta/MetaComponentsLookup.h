// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <string>
#include <vector>

namespace Quillon {

// The component slots of the Meta context.
struct MetaComponentsLookup {
    static constexpr int Active = 0;
    static constexpr int AnglePosition = 1;
    static constexpr int CloudSaveSyncCompleted = 2;
    static constexpr int ConfirmIAP = 3;
    static constexpr int CurrentLevel = 4;
    static constexpr int CurrentSkin = 5;
    static constexpr int CurrentZone = 6;
    static constexpr int GameResult = 7;
    static constexpr int GameState = 8;
    static constexpr int HapticDisabled = 9;
    static constexpr int LevelLoaded = 10;
    static constexpr int LevelLoading = 11;
    static constexpr int LevelProgress = 12;
    static constexpr int MainCamera = 13;
    static constexpr int Offer = 14;
    static constexpr int Position = 15;
    static constexpr int RequestIAP = 16;
    static constexpr int Resource = 17;
    static constexpr int RoundResources = 18;
    static constexpr int SaveRequest = 19;
    static constexpr int Signal = 20;
    static constexpr int SkinUnlocked = 21;
    static constexpr int StartPurchaseIAP = 22;
    static constexpr int StoredResources = 23;
    static constexpr int Transform = 24;
    static constexpr int Velocity = 25;
    static constexpr int ZoomLookAt = 26;
    static constexpr int ZoomOutLookAt = 27;
    static constexpr int AnyConfirmIAPListener = 28;
    static constexpr int AnyCurrentLevelListener = 29;
    static constexpr int AnyCurrentSkinListener = 30;
    static constexpr int AnyCurrentZoneListener = 31;
    static constexpr int AnyGameResultListener = 32;
    static constexpr int AnyGameStateListener = 33;
    static constexpr int AnyLevelLoadingListener = 34;
    static constexpr int AnyLevelProgressListener = 35;
    static constexpr int AnyOfferListener = 36;
    static constexpr int AnyRequestIAPListener = 37;
    static constexpr int AnyRoundResourcesListener = 38;
    static constexpr int AnySignalListener = 39;
    static constexpr int AnySkinUnlockedListener = 40;
    static constexpr int AnyStartPurchaseIAPListener = 41;
    static constexpr int AnyStoredResourcesListener = 42;

    static constexpr int TotalComponents = 43;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
