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
    static constexpr int RoundCollectibles = 18;
    static constexpr int RoundResources = 19;
    static constexpr int SaveRequest = 20;
    static constexpr int Signal = 21;
    static constexpr int SkinUnlocked = 22;
    static constexpr int StartPurchaseIAP = 23;
    static constexpr int StoredResources = 24;
    static constexpr int Transform = 25;
    static constexpr int Velocity = 26;
    static constexpr int ZoomLookAt = 27;
    static constexpr int ZoomOutLookAt = 28;
    static constexpr int AnyConfirmIAPListener = 29;
    static constexpr int AnyCurrentLevelListener = 30;
    static constexpr int AnyCurrentSkinListener = 31;
    static constexpr int AnyCurrentZoneListener = 32;
    static constexpr int AnyGameResultListener = 33;
    static constexpr int AnyGameStateListener = 34;
    static constexpr int AnyLevelLoadingListener = 35;
    static constexpr int AnyLevelProgressListener = 36;
    static constexpr int AnyOfferListener = 37;
    static constexpr int AnyRequestIAPListener = 38;
    static constexpr int AnyRoundResourcesListener = 39;
    static constexpr int AnySignalListener = 40;
    static constexpr int AnySkinUnlockedListener = 41;
    static constexpr int AnyStartPurchaseIAPListener = 42;
    static constexpr int AnyStoredResourcesListener = 43;

    static constexpr int TotalComponents = 44;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
