// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"

#include "game/Core/Entities/Generated/Meta/MetaComponentsLookup.h"

namespace Quillon {

namespace {
Matcher WithMetaNames(Matcher matcher) {
    matcher.SetComponentNames(&MetaComponentsLookup::componentNames());
    return matcher;
}
} // namespace

const Matcher& MetaMatcher::Active() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Active}));
    return matcher;
}

const Matcher& MetaMatcher::AnglePosition() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnglePosition}));
    return matcher;
}

const Matcher& MetaMatcher::CloudSaveSyncCompleted() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::CloudSaveSyncCompleted}));
    return matcher;
}

const Matcher& MetaMatcher::ConfirmIAP() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::ConfirmIAP}));
    return matcher;
}

const Matcher& MetaMatcher::CurrentLevel() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::CurrentLevel}));
    return matcher;
}

const Matcher& MetaMatcher::CurrentSkin() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::CurrentSkin}));
    return matcher;
}

const Matcher& MetaMatcher::CurrentZone() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::CurrentZone}));
    return matcher;
}

const Matcher& MetaMatcher::GameResult() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::GameResult}));
    return matcher;
}

const Matcher& MetaMatcher::GameState() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::GameState}));
    return matcher;
}

const Matcher& MetaMatcher::HapticDisabled() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::HapticDisabled}));
    return matcher;
}

const Matcher& MetaMatcher::LevelLoaded() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::LevelLoaded}));
    return matcher;
}

const Matcher& MetaMatcher::LevelLoading() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::LevelLoading}));
    return matcher;
}

const Matcher& MetaMatcher::LevelProgress() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::LevelProgress}));
    return matcher;
}

const Matcher& MetaMatcher::MainCamera() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::MainCamera}));
    return matcher;
}

const Matcher& MetaMatcher::Offer() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Offer}));
    return matcher;
}

const Matcher& MetaMatcher::Position() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Position}));
    return matcher;
}

const Matcher& MetaMatcher::RequestIAP() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::RequestIAP}));
    return matcher;
}

const Matcher& MetaMatcher::Resource() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Resource}));
    return matcher;
}

const Matcher& MetaMatcher::RoundCollectibles() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::RoundCollectibles}));
    return matcher;
}

const Matcher& MetaMatcher::RoundResources() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::RoundResources}));
    return matcher;
}

const Matcher& MetaMatcher::SaveRequest() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::SaveRequest}));
    return matcher;
}

const Matcher& MetaMatcher::Signal() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Signal}));
    return matcher;
}

const Matcher& MetaMatcher::SkinUnlocked() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::SkinUnlocked}));
    return matcher;
}

const Matcher& MetaMatcher::StartPurchaseIAP() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::StartPurchaseIAP}));
    return matcher;
}

const Matcher& MetaMatcher::StoredResources() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::StoredResources}));
    return matcher;
}

const Matcher& MetaMatcher::Transform() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Transform}));
    return matcher;
}

const Matcher& MetaMatcher::Velocity() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::Velocity}));
    return matcher;
}

const Matcher& MetaMatcher::ZoomLookAt() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::ZoomLookAt}));
    return matcher;
}

const Matcher& MetaMatcher::ZoomOutLookAt() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::ZoomOutLookAt}));
    return matcher;
}

const Matcher& MetaMatcher::AnyConfirmIAPListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyConfirmIAPListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyCurrentLevelListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyCurrentLevelListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyCurrentSkinListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyCurrentSkinListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyCurrentZoneListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyCurrentZoneListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyGameResultListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyGameResultListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyGameStateListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyGameStateListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyLevelLoadingListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyLevelLoadingListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyLevelProgressListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyLevelProgressListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyOfferListener() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyOfferListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyRequestIAPListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyRequestIAPListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyRoundResourcesListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyRoundResourcesListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnySignalListener() {
    static const Matcher matcher = WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnySignalListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnySkinUnlockedListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnySkinUnlockedListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyStartPurchaseIAPListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyStartPurchaseIAPListener}));
    return matcher;
}

const Matcher& MetaMatcher::AnyStoredResourcesListener() {
    static const Matcher matcher =
        WithMetaNames(Matcher::AllOf({MetaComponentsLookup::AnyStoredResourcesListener}));
    return matcher;
}

Matcher MetaMatcher::AllOf(std::initializer_list<int> indices) {
    return WithMetaNames(Matcher::AllOf(indices));
}

Matcher MetaMatcher::AllOf(std::initializer_list<Matcher> matchers) {
    return WithMetaNames(Matcher::AllOf(matchers));
}

Matcher MetaMatcher::AnyOf(std::initializer_list<int> indices) {
    return WithMetaNames(Matcher::AnyOf(indices));
}

Matcher MetaMatcher::AnyOf(std::initializer_list<Matcher> matchers) {
    return WithMetaNames(Matcher::AnyOf(matchers));
}

} // namespace Quillon
