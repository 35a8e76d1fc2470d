// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Interfaces/IActiveEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IResourceEntity.h"
#include "game/Core/Entities/Generated/Interfaces/ITransformEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IVelocityEntity.h"
#include "game/Core/Entities/Generated/Meta/MetaComponentsLookup.h"
#include "game/Core/Entities/Generated/Meta/MetaFwd.h"
#include "game/Features/Collectibles/OfferType.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "game/Features/Resources/Resource.h"
#include "game/Features/Resources/ResourceType.h"
#include "platform/async/Task.h"
#include "platform/ecs/Entity.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace Quillon {

class Camera;
class IAnyConfirmIAPListener;
class IAnyCurrentLevelListener;
class IAnyCurrentSkinListener;
class IAnyCurrentZoneListener;
class IAnyGameResultListener;
class IAnyGameStateListener;
class IAnyLevelLoadingListener;
class IAnyLevelProgressListener;
class IAnyOfferListener;
class IAnyRequestIAPListener;
class IAnyRoundResourcesListener;
class IAnySignalListener;
class IAnySkinUnlockedListener;
class IAnyStartPurchaseIAPListener;
class IAnyStoredResourcesListener;
class LevelConfig;
class Signal;
class Skin;
class Transform;
class ZoneConfig;

// An entity of the Meta context, with the accessors of every component it can carry.
class MetaEntity final : public Entity,
                         public IActiveEntity,
                         public IPositionEntity,
                         public IResourceEntity,
                         public ITransformEntity,
                         public IVelocityEntity {
public:
    // Active
    bool isActive() const override { return HasComponent(MetaComponentsLookup::Active); }
    void isActive(bool value) override { SetFlag(MetaComponentsLookup::Active, value); }

    // AnglePosition
    AnglePositionComponent& anglePosition() const {
        return Get<AnglePositionComponent>(MetaComponentsLookup::AnglePosition);
    }
    bool hasAnglePosition() const { return HasComponent(MetaComponentsLookup::AnglePosition); }
    void AddAnglePosition(glm::vec2 newValue);
    void ReplaceAnglePosition(glm::vec2 newValue);
    void RemoveAnglePosition() { RemoveComponent(MetaComponentsLookup::AnglePosition); }

    // CloudSaveSyncCompleted
    bool flagCloudSaveSyncCompleted() const {
        return HasComponent(MetaComponentsLookup::CloudSaveSyncCompleted);
    }
    void flagCloudSaveSyncCompleted(bool value) {
        SetFlag(MetaComponentsLookup::CloudSaveSyncCompleted, value);
    }

    // ConfirmIAP
    ConfirmIAPComponent& confirmIAP() const {
        return Get<ConfirmIAPComponent>(MetaComponentsLookup::ConfirmIAP);
    }
    bool hasConfirmIAP() const { return HasComponent(MetaComponentsLookup::ConfirmIAP); }
    void AddConfirmIAP(const std::string& newValue);
    void ReplaceConfirmIAP(const std::string& newValue);
    void RemoveConfirmIAP() { RemoveComponent(MetaComponentsLookup::ConfirmIAP); }

    // CurrentLevel
    CurrentLevelComponent& currentLevel() const {
        return Get<CurrentLevelComponent>(MetaComponentsLookup::CurrentLevel);
    }
    bool hasCurrentLevel() const { return HasComponent(MetaComponentsLookup::CurrentLevel); }
    void AddCurrentLevel(int newNumber, const LevelConfig* newLevelConfig);
    void ReplaceCurrentLevel(int newNumber, const LevelConfig* newLevelConfig);
    void RemoveCurrentLevel() { RemoveComponent(MetaComponentsLookup::CurrentLevel); }

    // CurrentSkin
    CurrentSkinComponent& currentSkin() const {
        return Get<CurrentSkinComponent>(MetaComponentsLookup::CurrentSkin);
    }
    bool hasCurrentSkin() const { return HasComponent(MetaComponentsLookup::CurrentSkin); }
    void AddCurrentSkin(const Skin* newValue);
    void ReplaceCurrentSkin(const Skin* newValue);
    void RemoveCurrentSkin() { RemoveComponent(MetaComponentsLookup::CurrentSkin); }

    // CurrentZone
    CurrentZoneComponent& currentZone() const {
        return Get<CurrentZoneComponent>(MetaComponentsLookup::CurrentZone);
    }
    bool hasCurrentZone() const { return HasComponent(MetaComponentsLookup::CurrentZone); }
    void AddCurrentZone(int newNumber, const ZoneConfig* newConfig);
    void ReplaceCurrentZone(int newNumber, const ZoneConfig* newConfig);
    void RemoveCurrentZone() { RemoveComponent(MetaComponentsLookup::CurrentZone); }

    // GameResult
    GameResultComponent& gameResult() const {
        return Get<GameResultComponent>(MetaComponentsLookup::GameResult);
    }
    bool hasGameResult() const { return HasComponent(MetaComponentsLookup::GameResult); }
    void AddGameResult(GameResult newValue);
    void ReplaceGameResult(GameResult newValue);
    void RemoveGameResult() { RemoveComponent(MetaComponentsLookup::GameResult); }

    // GameState
    GameStateComponent& gameState() const { return Get<GameStateComponent>(MetaComponentsLookup::GameState); }
    bool hasGameState() const { return HasComponent(MetaComponentsLookup::GameState); }
    void AddGameState(GameState newCurrent, GameState newPrevious);
    void ReplaceGameState(GameState newCurrent, GameState newPrevious);
    void RemoveGameState() { RemoveComponent(MetaComponentsLookup::GameState); }

    // HapticDisabled
    bool isHapticDisabled() const { return HasComponent(MetaComponentsLookup::HapticDisabled); }
    void isHapticDisabled(bool value) { SetFlag(MetaComponentsLookup::HapticDisabled, value); }

    // LevelLoaded
    bool isLevelLoaded() const { return HasComponent(MetaComponentsLookup::LevelLoaded); }
    void isLevelLoaded(bool value) { SetFlag(MetaComponentsLookup::LevelLoaded, value); }

    // LevelLoading
    LevelLoadingComponent& levelLoading() const {
        return Get<LevelLoadingComponent>(MetaComponentsLookup::LevelLoading);
    }
    bool hasLevelLoading() const { return HasComponent(MetaComponentsLookup::LevelLoading); }
    void AddLevelLoading(const Task<>& newTask);
    void ReplaceLevelLoading(const Task<>& newTask);
    void RemoveLevelLoading() { RemoveComponent(MetaComponentsLookup::LevelLoading); }

    // LevelProgress
    LevelProgressComponent& levelProgress() const {
        return Get<LevelProgressComponent>(MetaComponentsLookup::LevelProgress);
    }
    bool hasLevelProgress() const { return HasComponent(MetaComponentsLookup::LevelProgress); }
    void AddLevelProgress(float newValue);
    void ReplaceLevelProgress(float newValue);
    void RemoveLevelProgress() { RemoveComponent(MetaComponentsLookup::LevelProgress); }

    // MainCamera
    MainCameraComponent& mainCamera() const {
        return Get<MainCameraComponent>(MetaComponentsLookup::MainCamera);
    }
    bool hasMainCamera() const { return HasComponent(MetaComponentsLookup::MainCamera); }
    void AddMainCamera(Camera* newCamera);
    void ReplaceMainCamera(Camera* newCamera);
    void RemoveMainCamera() { RemoveComponent(MetaComponentsLookup::MainCamera); }

    // Offer
    OfferComponent& offer() const { return Get<OfferComponent>(MetaComponentsLookup::Offer); }
    bool hasOffer() const { return HasComponent(MetaComponentsLookup::Offer); }
    void AddOffer(OfferType newValue, int newQueueIdx);
    void ReplaceOffer(OfferType newValue, int newQueueIdx);
    void RemoveOffer() { RemoveComponent(MetaComponentsLookup::Offer); }

    // Position
    PositionComponent& position() const override {
        return Get<PositionComponent>(MetaComponentsLookup::Position);
    }
    bool hasPosition() const override { return HasComponent(MetaComponentsLookup::Position); }
    void AddPosition(glm::vec3 newValue) override;
    void ReplacePosition(glm::vec3 newValue) override;
    void RemovePosition() override { RemoveComponent(MetaComponentsLookup::Position); }

    // RequestIAP
    RequestIAPComponent& requestIAP() const {
        return Get<RequestIAPComponent>(MetaComponentsLookup::RequestIAP);
    }
    bool hasRequestIAP() const { return HasComponent(MetaComponentsLookup::RequestIAP); }
    void AddRequestIAP(const std::string& newValue);
    void ReplaceRequestIAP(const std::string& newValue);
    void RemoveRequestIAP() { RemoveComponent(MetaComponentsLookup::RequestIAP); }

    // Resource
    ResourceComponent& resource() const override {
        return Get<ResourceComponent>(MetaComponentsLookup::Resource);
    }
    bool hasResource() const override { return HasComponent(MetaComponentsLookup::Resource); }
    void AddResource(Resource newValue) override;
    void ReplaceResource(Resource newValue) override;
    void RemoveResource() override { RemoveComponent(MetaComponentsLookup::Resource); }

    // RoundCollectibles
    RoundCollectiblesComponent& roundCollectibles() const {
        return Get<RoundCollectiblesComponent>(MetaComponentsLookup::RoundCollectibles);
    }
    bool hasRoundCollectibles() const { return HasComponent(MetaComponentsLookup::RoundCollectibles); }
    void AddRoundCollectibles(const std::vector<std::string>& newKeys);
    void ReplaceRoundCollectibles(const std::vector<std::string>& newKeys);
    void RemoveRoundCollectibles() { RemoveComponent(MetaComponentsLookup::RoundCollectibles); }

    // RoundResources
    RoundResourcesComponent& roundResources() const {
        return Get<RoundResourcesComponent>(MetaComponentsLookup::RoundResources);
    }
    bool hasRoundResources() const { return HasComponent(MetaComponentsLookup::RoundResources); }
    void AddRoundResources(const std::map<ResourceType, int>& newValues);
    void ReplaceRoundResources(const std::map<ResourceType, int>& newValues);
    void RemoveRoundResources() { RemoveComponent(MetaComponentsLookup::RoundResources); }

    // SaveRequest
    bool flagSaveRequest() const { return HasComponent(MetaComponentsLookup::SaveRequest); }
    void flagSaveRequest(bool value) { SetFlag(MetaComponentsLookup::SaveRequest, value); }

    // Signal
    SignalComponent& signal() const { return Get<SignalComponent>(MetaComponentsLookup::Signal); }
    bool hasSignal() const { return HasComponent(MetaComponentsLookup::Signal); }
    void AddSignal(const Signal* newValue);
    void ReplaceSignal(const Signal* newValue);
    void RemoveSignal() { RemoveComponent(MetaComponentsLookup::Signal); }

    // SkinUnlocked
    SkinUnlockedComponent& skinUnlocked() const {
        return Get<SkinUnlockedComponent>(MetaComponentsLookup::SkinUnlocked);
    }
    bool hasSkinUnlocked() const { return HasComponent(MetaComponentsLookup::SkinUnlocked); }
    void AddSkinUnlocked(const Skin* newSkin);
    void ReplaceSkinUnlocked(const Skin* newSkin);
    void RemoveSkinUnlocked() { RemoveComponent(MetaComponentsLookup::SkinUnlocked); }

    // StartPurchaseIAP
    StartPurchaseIAPComponent& startPurchaseIAP() const {
        return Get<StartPurchaseIAPComponent>(MetaComponentsLookup::StartPurchaseIAP);
    }
    bool hasStartPurchaseIAP() const { return HasComponent(MetaComponentsLookup::StartPurchaseIAP); }
    void AddStartPurchaseIAP(const std::string& newValue);
    void ReplaceStartPurchaseIAP(const std::string& newValue);
    void RemoveStartPurchaseIAP() { RemoveComponent(MetaComponentsLookup::StartPurchaseIAP); }

    // StoredResources
    StoredResourcesComponent& storedResources() const {
        return Get<StoredResourcesComponent>(MetaComponentsLookup::StoredResources);
    }
    bool hasStoredResources() const { return HasComponent(MetaComponentsLookup::StoredResources); }
    void AddStoredResources(const std::map<ResourceType, int>& newValues);
    void ReplaceStoredResources(const std::map<ResourceType, int>& newValues);
    void RemoveStoredResources() { RemoveComponent(MetaComponentsLookup::StoredResources); }

    // Transform
    TransformComponent& transform() const override {
        return Get<TransformComponent>(MetaComponentsLookup::Transform);
    }
    bool hasTransform() const override { return HasComponent(MetaComponentsLookup::Transform); }
    void AddTransform(Transform* newInstance) override;
    void ReplaceTransform(Transform* newInstance) override;
    void RemoveTransform() override { RemoveComponent(MetaComponentsLookup::Transform); }

    // Velocity
    VelocityComponent& velocity() const override {
        return Get<VelocityComponent>(MetaComponentsLookup::Velocity);
    }
    bool hasVelocity() const override { return HasComponent(MetaComponentsLookup::Velocity); }
    void AddVelocity(glm::vec3 newValue) override;
    void ReplaceVelocity(glm::vec3 newValue) override;
    void RemoveVelocity() override { RemoveComponent(MetaComponentsLookup::Velocity); }

    // ZoomLookAt
    bool isZoomLookAt() const { return HasComponent(MetaComponentsLookup::ZoomLookAt); }
    void isZoomLookAt(bool value) { SetFlag(MetaComponentsLookup::ZoomLookAt, value); }

    // ZoomOutLookAt
    bool isZoomOutLookAt() const { return HasComponent(MetaComponentsLookup::ZoomOutLookAt); }
    void isZoomOutLookAt(bool value) { SetFlag(MetaComponentsLookup::ZoomOutLookAt, value); }

    // AnyConfirmIAPListener
    AnyConfirmIAPListenerComponent& anyConfirmIAPListener() const {
        return Get<AnyConfirmIAPListenerComponent>(MetaComponentsLookup::AnyConfirmIAPListener);
    }
    bool hasAnyConfirmIAPListener() const {
        return HasComponent(MetaComponentsLookup::AnyConfirmIAPListener);
    }
    void AddAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue);
    void ReplaceAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue);
    void RemoveAnyConfirmIAPListener() { RemoveComponent(MetaComponentsLookup::AnyConfirmIAPListener); }
    void AddAnyConfirmIAPListener(IAnyConfirmIAPListener* value);
    void RemoveAnyConfirmIAPListener(IAnyConfirmIAPListener* value, bool removeComponentWhenEmpty);

    // AnyCurrentLevelListener
    AnyCurrentLevelListenerComponent& anyCurrentLevelListener() const {
        return Get<AnyCurrentLevelListenerComponent>(MetaComponentsLookup::AnyCurrentLevelListener);
    }
    bool hasAnyCurrentLevelListener() const {
        return HasComponent(MetaComponentsLookup::AnyCurrentLevelListener);
    }
    void AddAnyCurrentLevelListener(const std::vector<IAnyCurrentLevelListener*>& newValue);
    void ReplaceAnyCurrentLevelListener(const std::vector<IAnyCurrentLevelListener*>& newValue);
    void RemoveAnyCurrentLevelListener() { RemoveComponent(MetaComponentsLookup::AnyCurrentLevelListener); }
    void AddAnyCurrentLevelListener(IAnyCurrentLevelListener* value);
    void RemoveAnyCurrentLevelListener(IAnyCurrentLevelListener* value, bool removeComponentWhenEmpty);

    // AnyCurrentSkinListener
    AnyCurrentSkinListenerComponent& anyCurrentSkinListener() const {
        return Get<AnyCurrentSkinListenerComponent>(MetaComponentsLookup::AnyCurrentSkinListener);
    }
    bool hasAnyCurrentSkinListener() const {
        return HasComponent(MetaComponentsLookup::AnyCurrentSkinListener);
    }
    void AddAnyCurrentSkinListener(const std::vector<IAnyCurrentSkinListener*>& newValue);
    void ReplaceAnyCurrentSkinListener(const std::vector<IAnyCurrentSkinListener*>& newValue);
    void RemoveAnyCurrentSkinListener() { RemoveComponent(MetaComponentsLookup::AnyCurrentSkinListener); }
    void AddAnyCurrentSkinListener(IAnyCurrentSkinListener* value);
    void RemoveAnyCurrentSkinListener(IAnyCurrentSkinListener* value, bool removeComponentWhenEmpty);

    // AnyCurrentZoneListener
    AnyCurrentZoneListenerComponent& anyCurrentZoneListener() const {
        return Get<AnyCurrentZoneListenerComponent>(MetaComponentsLookup::AnyCurrentZoneListener);
    }
    bool hasAnyCurrentZoneListener() const {
        return HasComponent(MetaComponentsLookup::AnyCurrentZoneListener);
    }
    void AddAnyCurrentZoneListener(const std::vector<IAnyCurrentZoneListener*>& newValue);
    void ReplaceAnyCurrentZoneListener(const std::vector<IAnyCurrentZoneListener*>& newValue);
    void RemoveAnyCurrentZoneListener() { RemoveComponent(MetaComponentsLookup::AnyCurrentZoneListener); }
    void AddAnyCurrentZoneListener(IAnyCurrentZoneListener* value);
    void RemoveAnyCurrentZoneListener(IAnyCurrentZoneListener* value, bool removeComponentWhenEmpty);

    // AnyGameResultListener
    AnyGameResultListenerComponent& anyGameResultListener() const {
        return Get<AnyGameResultListenerComponent>(MetaComponentsLookup::AnyGameResultListener);
    }
    bool hasAnyGameResultListener() const {
        return HasComponent(MetaComponentsLookup::AnyGameResultListener);
    }
    void AddAnyGameResultListener(const std::vector<IAnyGameResultListener*>& newValue);
    void ReplaceAnyGameResultListener(const std::vector<IAnyGameResultListener*>& newValue);
    void RemoveAnyGameResultListener() { RemoveComponent(MetaComponentsLookup::AnyGameResultListener); }
    void AddAnyGameResultListener(IAnyGameResultListener* value);
    void RemoveAnyGameResultListener(IAnyGameResultListener* value, bool removeComponentWhenEmpty);

    // AnyGameStateListener
    AnyGameStateListenerComponent& anyGameStateListener() const {
        return Get<AnyGameStateListenerComponent>(MetaComponentsLookup::AnyGameStateListener);
    }
    bool hasAnyGameStateListener() const { return HasComponent(MetaComponentsLookup::AnyGameStateListener); }
    void AddAnyGameStateListener(const std::vector<IAnyGameStateListener*>& newValue);
    void ReplaceAnyGameStateListener(const std::vector<IAnyGameStateListener*>& newValue);
    void RemoveAnyGameStateListener() { RemoveComponent(MetaComponentsLookup::AnyGameStateListener); }
    void AddAnyGameStateListener(IAnyGameStateListener* value);
    void RemoveAnyGameStateListener(IAnyGameStateListener* value, bool removeComponentWhenEmpty);

    // AnyLevelLoadingListener
    AnyLevelLoadingListenerComponent& anyLevelLoadingListener() const {
        return Get<AnyLevelLoadingListenerComponent>(MetaComponentsLookup::AnyLevelLoadingListener);
    }
    bool hasAnyLevelLoadingListener() const {
        return HasComponent(MetaComponentsLookup::AnyLevelLoadingListener);
    }
    void AddAnyLevelLoadingListener(const std::vector<IAnyLevelLoadingListener*>& newValue);
    void ReplaceAnyLevelLoadingListener(const std::vector<IAnyLevelLoadingListener*>& newValue);
    void RemoveAnyLevelLoadingListener() { RemoveComponent(MetaComponentsLookup::AnyLevelLoadingListener); }
    void AddAnyLevelLoadingListener(IAnyLevelLoadingListener* value);
    void RemoveAnyLevelLoadingListener(IAnyLevelLoadingListener* value, bool removeComponentWhenEmpty);

    // AnyLevelProgressListener
    AnyLevelProgressListenerComponent& anyLevelProgressListener() const {
        return Get<AnyLevelProgressListenerComponent>(MetaComponentsLookup::AnyLevelProgressListener);
    }
    bool hasAnyLevelProgressListener() const {
        return HasComponent(MetaComponentsLookup::AnyLevelProgressListener);
    }
    void AddAnyLevelProgressListener(const std::vector<IAnyLevelProgressListener*>& newValue);
    void ReplaceAnyLevelProgressListener(const std::vector<IAnyLevelProgressListener*>& newValue);
    void RemoveAnyLevelProgressListener() { RemoveComponent(MetaComponentsLookup::AnyLevelProgressListener); }
    void AddAnyLevelProgressListener(IAnyLevelProgressListener* value);
    void RemoveAnyLevelProgressListener(IAnyLevelProgressListener* value, bool removeComponentWhenEmpty);

    // AnyOfferListener
    AnyOfferListenerComponent& anyOfferListener() const {
        return Get<AnyOfferListenerComponent>(MetaComponentsLookup::AnyOfferListener);
    }
    bool hasAnyOfferListener() const { return HasComponent(MetaComponentsLookup::AnyOfferListener); }
    void AddAnyOfferListener(const std::vector<IAnyOfferListener*>& newValue);
    void ReplaceAnyOfferListener(const std::vector<IAnyOfferListener*>& newValue);
    void RemoveAnyOfferListener() { RemoveComponent(MetaComponentsLookup::AnyOfferListener); }
    void AddAnyOfferListener(IAnyOfferListener* value);
    void RemoveAnyOfferListener(IAnyOfferListener* value, bool removeComponentWhenEmpty);

    // AnyRequestIAPListener
    AnyRequestIAPListenerComponent& anyRequestIAPListener() const {
        return Get<AnyRequestIAPListenerComponent>(MetaComponentsLookup::AnyRequestIAPListener);
    }
    bool hasAnyRequestIAPListener() const {
        return HasComponent(MetaComponentsLookup::AnyRequestIAPListener);
    }
    void AddAnyRequestIAPListener(const std::vector<IAnyRequestIAPListener*>& newValue);
    void ReplaceAnyRequestIAPListener(const std::vector<IAnyRequestIAPListener*>& newValue);
    void RemoveAnyRequestIAPListener() { RemoveComponent(MetaComponentsLookup::AnyRequestIAPListener); }
    void AddAnyRequestIAPListener(IAnyRequestIAPListener* value);
    void RemoveAnyRequestIAPListener(IAnyRequestIAPListener* value, bool removeComponentWhenEmpty);

    // AnyRoundResourcesListener
    AnyRoundResourcesListenerComponent& anyRoundResourcesListener() const {
        return Get<AnyRoundResourcesListenerComponent>(MetaComponentsLookup::AnyRoundResourcesListener);
    }
    bool hasAnyRoundResourcesListener() const {
        return HasComponent(MetaComponentsLookup::AnyRoundResourcesListener);
    }
    void AddAnyRoundResourcesListener(const std::vector<IAnyRoundResourcesListener*>& newValue);
    void ReplaceAnyRoundResourcesListener(const std::vector<IAnyRoundResourcesListener*>& newValue);
    void RemoveAnyRoundResourcesListener() {
        RemoveComponent(MetaComponentsLookup::AnyRoundResourcesListener);
    }
    void AddAnyRoundResourcesListener(IAnyRoundResourcesListener* value);
    void RemoveAnyRoundResourcesListener(IAnyRoundResourcesListener* value, bool removeComponentWhenEmpty);

    // AnySignalListener
    AnySignalListenerComponent& anySignalListener() const {
        return Get<AnySignalListenerComponent>(MetaComponentsLookup::AnySignalListener);
    }
    bool hasAnySignalListener() const { return HasComponent(MetaComponentsLookup::AnySignalListener); }
    void AddAnySignalListener(const std::vector<IAnySignalListener*>& newValue);
    void ReplaceAnySignalListener(const std::vector<IAnySignalListener*>& newValue);
    void RemoveAnySignalListener() { RemoveComponent(MetaComponentsLookup::AnySignalListener); }
    void AddAnySignalListener(IAnySignalListener* value);
    void RemoveAnySignalListener(IAnySignalListener* value, bool removeComponentWhenEmpty);

    // AnySkinUnlockedListener
    AnySkinUnlockedListenerComponent& anySkinUnlockedListener() const {
        return Get<AnySkinUnlockedListenerComponent>(MetaComponentsLookup::AnySkinUnlockedListener);
    }
    bool hasAnySkinUnlockedListener() const {
        return HasComponent(MetaComponentsLookup::AnySkinUnlockedListener);
    }
    void AddAnySkinUnlockedListener(const std::vector<IAnySkinUnlockedListener*>& newValue);
    void ReplaceAnySkinUnlockedListener(const std::vector<IAnySkinUnlockedListener*>& newValue);
    void RemoveAnySkinUnlockedListener() { RemoveComponent(MetaComponentsLookup::AnySkinUnlockedListener); }
    void AddAnySkinUnlockedListener(IAnySkinUnlockedListener* value);
    void RemoveAnySkinUnlockedListener(IAnySkinUnlockedListener* value, bool removeComponentWhenEmpty);

    // AnyStartPurchaseIAPListener
    AnyStartPurchaseIAPListenerComponent& anyStartPurchaseIAPListener() const {
        return Get<AnyStartPurchaseIAPListenerComponent>(MetaComponentsLookup::AnyStartPurchaseIAPListener);
    }
    bool hasAnyStartPurchaseIAPListener() const {
        return HasComponent(MetaComponentsLookup::AnyStartPurchaseIAPListener);
    }
    void AddAnyStartPurchaseIAPListener(const std::vector<IAnyStartPurchaseIAPListener*>& newValue);
    void ReplaceAnyStartPurchaseIAPListener(const std::vector<IAnyStartPurchaseIAPListener*>& newValue);
    void RemoveAnyStartPurchaseIAPListener() {
        RemoveComponent(MetaComponentsLookup::AnyStartPurchaseIAPListener);
    }
    void AddAnyStartPurchaseIAPListener(IAnyStartPurchaseIAPListener* value);
    void RemoveAnyStartPurchaseIAPListener(IAnyStartPurchaseIAPListener* value,
                                           bool removeComponentWhenEmpty);

    // AnyStoredResourcesListener
    AnyStoredResourcesListenerComponent& anyStoredResourcesListener() const {
        return Get<AnyStoredResourcesListenerComponent>(MetaComponentsLookup::AnyStoredResourcesListener);
    }
    bool hasAnyStoredResourcesListener() const {
        return HasComponent(MetaComponentsLookup::AnyStoredResourcesListener);
    }
    void AddAnyStoredResourcesListener(const std::vector<IAnyStoredResourcesListener*>& newValue);
    void ReplaceAnyStoredResourcesListener(const std::vector<IAnyStoredResourcesListener*>& newValue);
    void RemoveAnyStoredResourcesListener() {
        RemoveComponent(MetaComponentsLookup::AnyStoredResourcesListener);
    }
    void AddAnyStoredResourcesListener(IAnyStoredResourcesListener* value);
    void RemoveAnyStoredResourcesListener(IAnyStoredResourcesListener* value, bool removeComponentWhenEmpty);
};

} // namespace Quillon
