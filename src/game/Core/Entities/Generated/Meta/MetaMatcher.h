// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Matcher.h"

#include <initializer_list>

namespace Quillon {

// One cached all-of matcher per component of the Meta context, named after it.
class MetaMatcher {
public:
    static const Matcher& Active();
    static const Matcher& AnglePosition();
    static const Matcher& CloudSaveSyncCompleted();
    static const Matcher& ConfirmIAP();
    static const Matcher& CurrentLevel();
    static const Matcher& CurrentSkin();
    static const Matcher& CurrentZone();
    static const Matcher& GameResult();
    static const Matcher& GameState();
    static const Matcher& HapticDisabled();
    static const Matcher& LevelLoaded();
    static const Matcher& LevelLoading();
    static const Matcher& LevelProgress();
    static const Matcher& MainCamera();
    static const Matcher& Offer();
    static const Matcher& Position();
    static const Matcher& RequestIAP();
    static const Matcher& Resource();
    static const Matcher& RoundCollectibles();
    static const Matcher& RoundResources();
    static const Matcher& SaveRequest();
    static const Matcher& Signal();
    static const Matcher& SkinUnlocked();
    static const Matcher& StartPurchaseIAP();
    static const Matcher& StoredResources();
    static const Matcher& Transform();
    static const Matcher& Velocity();
    static const Matcher& ZoomLookAt();
    static const Matcher& ZoomOutLookAt();
    static const Matcher& AnyConfirmIAPListener();
    static const Matcher& AnyCurrentLevelListener();
    static const Matcher& AnyCurrentSkinListener();
    static const Matcher& AnyCurrentZoneListener();
    static const Matcher& AnyGameResultListener();
    static const Matcher& AnyGameStateListener();
    static const Matcher& AnyLevelLoadingListener();
    static const Matcher& AnyLevelProgressListener();
    static const Matcher& AnyOfferListener();
    static const Matcher& AnyRequestIAPListener();
    static const Matcher& AnyRoundResourcesListener();
    static const Matcher& AnySignalListener();
    static const Matcher& AnySkinUnlockedListener();
    static const Matcher& AnyStartPurchaseIAPListener();
    static const Matcher& AnyStoredResourcesListener();

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);
};

} // namespace Quillon
