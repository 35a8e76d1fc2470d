// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"

#include <algorithm>
#include <utility>

namespace Quillon {

void MetaEntity::isActive(bool value) {
    if (value != isActive()) {
        if (value) {
            AddComponent(MetaComponentsLookup::Active, SharedFlag(MetaComponentsLookup::Active));
        } else {
            RemoveComponent(MetaComponentsLookup::Active);
        }
    }
}

void MetaEntity::AddAnglePosition(glm::vec2 newValue) {
    auto* component = CreateComponent<AnglePositionComponent>(MetaComponentsLookup::AnglePosition);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnglePosition, component);
}

void MetaEntity::ReplaceAnglePosition(glm::vec2 newValue) {
    auto* component = CreateComponent<AnglePositionComponent>(MetaComponentsLookup::AnglePosition);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnglePosition, component);
}

void MetaEntity::RemoveAnglePosition() {
    RemoveComponent(MetaComponentsLookup::AnglePosition);
}

void MetaEntity::flagCloudSaveSyncCompleted(bool value) {
    if (value != flagCloudSaveSyncCompleted()) {
        if (value) {
            AddComponent(MetaComponentsLookup::CloudSaveSyncCompleted,
                         SharedFlag(MetaComponentsLookup::CloudSaveSyncCompleted));
        } else {
            RemoveComponent(MetaComponentsLookup::CloudSaveSyncCompleted);
        }
    }
}

void MetaEntity::AddConfirmIAP(const std::string& newValue) {
    auto* component = CreateComponent<ConfirmIAPComponent>(MetaComponentsLookup::ConfirmIAP);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::ConfirmIAP, component);
}

void MetaEntity::ReplaceConfirmIAP(const std::string& newValue) {
    auto* component = CreateComponent<ConfirmIAPComponent>(MetaComponentsLookup::ConfirmIAP);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::ConfirmIAP, component);
}

void MetaEntity::RemoveConfirmIAP() {
    RemoveComponent(MetaComponentsLookup::ConfirmIAP);
}

void MetaEntity::AddCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    auto* component = CreateComponent<CurrentLevelComponent>(MetaComponentsLookup::CurrentLevel);
    component->number = newNumber;
    component->levelConfig = newLevelConfig;
    AddComponent(MetaComponentsLookup::CurrentLevel, component);
}

void MetaEntity::ReplaceCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    auto* component = CreateComponent<CurrentLevelComponent>(MetaComponentsLookup::CurrentLevel);
    component->number = newNumber;
    component->levelConfig = newLevelConfig;
    ReplaceComponent(MetaComponentsLookup::CurrentLevel, component);
}

void MetaEntity::RemoveCurrentLevel() {
    RemoveComponent(MetaComponentsLookup::CurrentLevel);
}

void MetaEntity::AddCurrentSkin(const Skin* newValue) {
    auto* component = CreateComponent<CurrentSkinComponent>(MetaComponentsLookup::CurrentSkin);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::CurrentSkin, component);
}

void MetaEntity::ReplaceCurrentSkin(const Skin* newValue) {
    auto* component = CreateComponent<CurrentSkinComponent>(MetaComponentsLookup::CurrentSkin);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::CurrentSkin, component);
}

void MetaEntity::RemoveCurrentSkin() {
    RemoveComponent(MetaComponentsLookup::CurrentSkin);
}

void MetaEntity::AddCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    auto* component = CreateComponent<CurrentZoneComponent>(MetaComponentsLookup::CurrentZone);
    component->number = newNumber;
    component->config = newConfig;
    AddComponent(MetaComponentsLookup::CurrentZone, component);
}

void MetaEntity::ReplaceCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    auto* component = CreateComponent<CurrentZoneComponent>(MetaComponentsLookup::CurrentZone);
    component->number = newNumber;
    component->config = newConfig;
    ReplaceComponent(MetaComponentsLookup::CurrentZone, component);
}

void MetaEntity::RemoveCurrentZone() {
    RemoveComponent(MetaComponentsLookup::CurrentZone);
}

void MetaEntity::AddGameResult(GameResult newValue) {
    auto* component = CreateComponent<GameResultComponent>(MetaComponentsLookup::GameResult);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::GameResult, component);
}

void MetaEntity::ReplaceGameResult(GameResult newValue) {
    auto* component = CreateComponent<GameResultComponent>(MetaComponentsLookup::GameResult);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::GameResult, component);
}

void MetaEntity::RemoveGameResult() {
    RemoveComponent(MetaComponentsLookup::GameResult);
}

void MetaEntity::AddGameState(GameState newCurrent, GameState newPrevious) {
    auto* component = CreateComponent<GameStateComponent>(MetaComponentsLookup::GameState);
    component->current = newCurrent;
    component->previous = newPrevious;
    AddComponent(MetaComponentsLookup::GameState, component);
}

void MetaEntity::ReplaceGameState(GameState newCurrent, GameState newPrevious) {
    auto* component = CreateComponent<GameStateComponent>(MetaComponentsLookup::GameState);
    component->current = newCurrent;
    component->previous = newPrevious;
    ReplaceComponent(MetaComponentsLookup::GameState, component);
}

void MetaEntity::RemoveGameState() {
    RemoveComponent(MetaComponentsLookup::GameState);
}

void MetaEntity::isHapticDisabled(bool value) {
    if (value != isHapticDisabled()) {
        if (value) {
            AddComponent(MetaComponentsLookup::HapticDisabled,
                         SharedFlag(MetaComponentsLookup::HapticDisabled));
        } else {
            RemoveComponent(MetaComponentsLookup::HapticDisabled);
        }
    }
}

void MetaEntity::isLevelLoaded(bool value) {
    if (value != isLevelLoaded()) {
        if (value) {
            AddComponent(MetaComponentsLookup::LevelLoaded, SharedFlag(MetaComponentsLookup::LevelLoaded));
        } else {
            RemoveComponent(MetaComponentsLookup::LevelLoaded);
        }
    }
}

void MetaEntity::AddLevelLoading(const Task<>& newTask) {
    auto* component = CreateComponent<LevelLoadingComponent>(MetaComponentsLookup::LevelLoading);
    component->task = newTask;
    AddComponent(MetaComponentsLookup::LevelLoading, component);
}

void MetaEntity::ReplaceLevelLoading(const Task<>& newTask) {
    auto* component = CreateComponent<LevelLoadingComponent>(MetaComponentsLookup::LevelLoading);
    component->task = newTask;
    ReplaceComponent(MetaComponentsLookup::LevelLoading, component);
}

void MetaEntity::RemoveLevelLoading() {
    RemoveComponent(MetaComponentsLookup::LevelLoading);
}

void MetaEntity::AddLevelProgress(float newValue) {
    auto* component = CreateComponent<LevelProgressComponent>(MetaComponentsLookup::LevelProgress);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::LevelProgress, component);
}

void MetaEntity::ReplaceLevelProgress(float newValue) {
    auto* component = CreateComponent<LevelProgressComponent>(MetaComponentsLookup::LevelProgress);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::LevelProgress, component);
}

void MetaEntity::RemoveLevelProgress() {
    RemoveComponent(MetaComponentsLookup::LevelProgress);
}

void MetaEntity::AddMainCamera(Camera* newCamera) {
    auto* component = CreateComponent<MainCameraComponent>(MetaComponentsLookup::MainCamera);
    component->camera = newCamera;
    AddComponent(MetaComponentsLookup::MainCamera, component);
}

void MetaEntity::ReplaceMainCamera(Camera* newCamera) {
    auto* component = CreateComponent<MainCameraComponent>(MetaComponentsLookup::MainCamera);
    component->camera = newCamera;
    ReplaceComponent(MetaComponentsLookup::MainCamera, component);
}

void MetaEntity::RemoveMainCamera() {
    RemoveComponent(MetaComponentsLookup::MainCamera);
}

void MetaEntity::AddOffer(OfferType newValue, int newQueueIdx) {
    auto* component = CreateComponent<OfferComponent>(MetaComponentsLookup::Offer);
    component->value = newValue;
    component->queueIdx = newQueueIdx;
    AddComponent(MetaComponentsLookup::Offer, component);
}

void MetaEntity::ReplaceOffer(OfferType newValue, int newQueueIdx) {
    auto* component = CreateComponent<OfferComponent>(MetaComponentsLookup::Offer);
    component->value = newValue;
    component->queueIdx = newQueueIdx;
    ReplaceComponent(MetaComponentsLookup::Offer, component);
}

void MetaEntity::RemoveOffer() {
    RemoveComponent(MetaComponentsLookup::Offer);
}

void MetaEntity::AddPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(MetaComponentsLookup::Position);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::Position, component);
}

void MetaEntity::ReplacePosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(MetaComponentsLookup::Position);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::Position, component);
}

void MetaEntity::RemovePosition() {
    RemoveComponent(MetaComponentsLookup::Position);
}

void MetaEntity::AddRequestIAP(const std::string& newValue) {
    auto* component = CreateComponent<RequestIAPComponent>(MetaComponentsLookup::RequestIAP);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::RequestIAP, component);
}

void MetaEntity::ReplaceRequestIAP(const std::string& newValue) {
    auto* component = CreateComponent<RequestIAPComponent>(MetaComponentsLookup::RequestIAP);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::RequestIAP, component);
}

void MetaEntity::RemoveRequestIAP() {
    RemoveComponent(MetaComponentsLookup::RequestIAP);
}

void MetaEntity::AddResource(Resource newValue) {
    auto* component = CreateComponent<ResourceComponent>(MetaComponentsLookup::Resource);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::Resource, component);
}

void MetaEntity::ReplaceResource(Resource newValue) {
    auto* component = CreateComponent<ResourceComponent>(MetaComponentsLookup::Resource);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::Resource, component);
}

void MetaEntity::RemoveResource() {
    RemoveComponent(MetaComponentsLookup::Resource);
}

void MetaEntity::AddRoundResources(const std::map<ResourceType, int>& newValues) {
    auto* component = CreateComponent<RoundResourcesComponent>(MetaComponentsLookup::RoundResources);
    component->values = newValues;
    AddComponent(MetaComponentsLookup::RoundResources, component);
}

void MetaEntity::ReplaceRoundResources(const std::map<ResourceType, int>& newValues) {
    auto* component = CreateComponent<RoundResourcesComponent>(MetaComponentsLookup::RoundResources);
    component->values = newValues;
    ReplaceComponent(MetaComponentsLookup::RoundResources, component);
}

void MetaEntity::RemoveRoundResources() {
    RemoveComponent(MetaComponentsLookup::RoundResources);
}

void MetaEntity::flagSaveRequest(bool value) {
    if (value != flagSaveRequest()) {
        if (value) {
            AddComponent(MetaComponentsLookup::SaveRequest, SharedFlag(MetaComponentsLookup::SaveRequest));
        } else {
            RemoveComponent(MetaComponentsLookup::SaveRequest);
        }
    }
}

void MetaEntity::AddSignal(const Signal* newValue) {
    auto* component = CreateComponent<SignalComponent>(MetaComponentsLookup::Signal);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::Signal, component);
}

void MetaEntity::ReplaceSignal(const Signal* newValue) {
    auto* component = CreateComponent<SignalComponent>(MetaComponentsLookup::Signal);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::Signal, component);
}

void MetaEntity::RemoveSignal() {
    RemoveComponent(MetaComponentsLookup::Signal);
}

void MetaEntity::AddSkinUnlocked(const Skin* newSkin) {
    auto* component = CreateComponent<SkinUnlockedComponent>(MetaComponentsLookup::SkinUnlocked);
    component->skin = newSkin;
    AddComponent(MetaComponentsLookup::SkinUnlocked, component);
}

void MetaEntity::ReplaceSkinUnlocked(const Skin* newSkin) {
    auto* component = CreateComponent<SkinUnlockedComponent>(MetaComponentsLookup::SkinUnlocked);
    component->skin = newSkin;
    ReplaceComponent(MetaComponentsLookup::SkinUnlocked, component);
}

void MetaEntity::RemoveSkinUnlocked() {
    RemoveComponent(MetaComponentsLookup::SkinUnlocked);
}

void MetaEntity::AddStartPurchaseIAP(const std::string& newValue) {
    auto* component = CreateComponent<StartPurchaseIAPComponent>(MetaComponentsLookup::StartPurchaseIAP);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::StartPurchaseIAP, component);
}

void MetaEntity::ReplaceStartPurchaseIAP(const std::string& newValue) {
    auto* component = CreateComponent<StartPurchaseIAPComponent>(MetaComponentsLookup::StartPurchaseIAP);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::StartPurchaseIAP, component);
}

void MetaEntity::RemoveStartPurchaseIAP() {
    RemoveComponent(MetaComponentsLookup::StartPurchaseIAP);
}

void MetaEntity::AddStoredResources(const std::map<ResourceType, int>& newValues) {
    auto* component = CreateComponent<StoredResourcesComponent>(MetaComponentsLookup::StoredResources);
    component->values = newValues;
    AddComponent(MetaComponentsLookup::StoredResources, component);
}

void MetaEntity::ReplaceStoredResources(const std::map<ResourceType, int>& newValues) {
    auto* component = CreateComponent<StoredResourcesComponent>(MetaComponentsLookup::StoredResources);
    component->values = newValues;
    ReplaceComponent(MetaComponentsLookup::StoredResources, component);
}

void MetaEntity::RemoveStoredResources() {
    RemoveComponent(MetaComponentsLookup::StoredResources);
}

void MetaEntity::AddTransform(Transform* newInstance) {
    auto* component = CreateComponent<TransformComponent>(MetaComponentsLookup::Transform);
    component->instance = newInstance;
    AddComponent(MetaComponentsLookup::Transform, component);
}

void MetaEntity::ReplaceTransform(Transform* newInstance) {
    auto* component = CreateComponent<TransformComponent>(MetaComponentsLookup::Transform);
    component->instance = newInstance;
    ReplaceComponent(MetaComponentsLookup::Transform, component);
}

void MetaEntity::RemoveTransform() {
    RemoveComponent(MetaComponentsLookup::Transform);
}

void MetaEntity::AddVelocity(glm::vec3 newValue) {
    auto* component = CreateComponent<VelocityComponent>(MetaComponentsLookup::Velocity);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::Velocity, component);
}

void MetaEntity::ReplaceVelocity(glm::vec3 newValue) {
    auto* component = CreateComponent<VelocityComponent>(MetaComponentsLookup::Velocity);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::Velocity, component);
}

void MetaEntity::RemoveVelocity() {
    RemoveComponent(MetaComponentsLookup::Velocity);
}

void MetaEntity::isZoomLookAt(bool value) {
    if (value != isZoomLookAt()) {
        if (value) {
            AddComponent(MetaComponentsLookup::ZoomLookAt, SharedFlag(MetaComponentsLookup::ZoomLookAt));
        } else {
            RemoveComponent(MetaComponentsLookup::ZoomLookAt);
        }
    }
}

void MetaEntity::isZoomOutLookAt(bool value) {
    if (value != isZoomOutLookAt()) {
        if (value) {
            AddComponent(MetaComponentsLookup::ZoomOutLookAt,
                         SharedFlag(MetaComponentsLookup::ZoomOutLookAt));
        } else {
            RemoveComponent(MetaComponentsLookup::ZoomOutLookAt);
        }
    }
}

void MetaEntity::AddAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue) {
    auto* component =
        CreateComponent<AnyConfirmIAPListenerComponent>(MetaComponentsLookup::AnyConfirmIAPListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyConfirmIAPListener, component);
}

void MetaEntity::ReplaceAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue) {
    auto* component =
        CreateComponent<AnyConfirmIAPListenerComponent>(MetaComponentsLookup::AnyConfirmIAPListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyConfirmIAPListener, component);
}

void MetaEntity::RemoveAnyConfirmIAPListener() {
    RemoveComponent(MetaComponentsLookup::AnyConfirmIAPListener);
}

void MetaEntity::AddAnyConfirmIAPListener(IAnyConfirmIAPListener* value) {
    std::vector<IAnyConfirmIAPListener*> listeners;
    if (hasAnyConfirmIAPListener()) {
        listeners = anyConfirmIAPListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyConfirmIAPListener(listeners);
}

void MetaEntity::RemoveAnyConfirmIAPListener(IAnyConfirmIAPListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyConfirmIAPListener*> listeners = anyConfirmIAPListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyConfirmIAPListener();
    } else {
        ReplaceAnyConfirmIAPListener(listeners);
    }
}

void MetaEntity::AddAnyCurrentLevelListener(const std::vector<IAnyCurrentLevelListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentLevelListenerComponent>(MetaComponentsLookup::AnyCurrentLevelListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyCurrentLevelListener, component);
}

void MetaEntity::ReplaceAnyCurrentLevelListener(const std::vector<IAnyCurrentLevelListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentLevelListenerComponent>(MetaComponentsLookup::AnyCurrentLevelListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyCurrentLevelListener, component);
}

void MetaEntity::RemoveAnyCurrentLevelListener() {
    RemoveComponent(MetaComponentsLookup::AnyCurrentLevelListener);
}

void MetaEntity::AddAnyCurrentLevelListener(IAnyCurrentLevelListener* value) {
    std::vector<IAnyCurrentLevelListener*> listeners;
    if (hasAnyCurrentLevelListener()) {
        listeners = anyCurrentLevelListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyCurrentLevelListener(listeners);
}

void MetaEntity::RemoveAnyCurrentLevelListener(IAnyCurrentLevelListener* value,
                                               bool removeComponentWhenEmpty) {
    std::vector<IAnyCurrentLevelListener*> listeners = anyCurrentLevelListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyCurrentLevelListener();
    } else {
        ReplaceAnyCurrentLevelListener(listeners);
    }
}

void MetaEntity::AddAnyCurrentSkinListener(const std::vector<IAnyCurrentSkinListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentSkinListenerComponent>(MetaComponentsLookup::AnyCurrentSkinListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyCurrentSkinListener, component);
}

void MetaEntity::ReplaceAnyCurrentSkinListener(const std::vector<IAnyCurrentSkinListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentSkinListenerComponent>(MetaComponentsLookup::AnyCurrentSkinListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyCurrentSkinListener, component);
}

void MetaEntity::RemoveAnyCurrentSkinListener() {
    RemoveComponent(MetaComponentsLookup::AnyCurrentSkinListener);
}

void MetaEntity::AddAnyCurrentSkinListener(IAnyCurrentSkinListener* value) {
    std::vector<IAnyCurrentSkinListener*> listeners;
    if (hasAnyCurrentSkinListener()) {
        listeners = anyCurrentSkinListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyCurrentSkinListener(listeners);
}

void MetaEntity::RemoveAnyCurrentSkinListener(IAnyCurrentSkinListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyCurrentSkinListener*> listeners = anyCurrentSkinListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyCurrentSkinListener();
    } else {
        ReplaceAnyCurrentSkinListener(listeners);
    }
}

void MetaEntity::AddAnyCurrentZoneListener(const std::vector<IAnyCurrentZoneListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentZoneListenerComponent>(MetaComponentsLookup::AnyCurrentZoneListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyCurrentZoneListener, component);
}

void MetaEntity::ReplaceAnyCurrentZoneListener(const std::vector<IAnyCurrentZoneListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentZoneListenerComponent>(MetaComponentsLookup::AnyCurrentZoneListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyCurrentZoneListener, component);
}

void MetaEntity::RemoveAnyCurrentZoneListener() {
    RemoveComponent(MetaComponentsLookup::AnyCurrentZoneListener);
}

void MetaEntity::AddAnyCurrentZoneListener(IAnyCurrentZoneListener* value) {
    std::vector<IAnyCurrentZoneListener*> listeners;
    if (hasAnyCurrentZoneListener()) {
        listeners = anyCurrentZoneListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyCurrentZoneListener(listeners);
}

void MetaEntity::RemoveAnyCurrentZoneListener(IAnyCurrentZoneListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyCurrentZoneListener*> listeners = anyCurrentZoneListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyCurrentZoneListener();
    } else {
        ReplaceAnyCurrentZoneListener(listeners);
    }
}

void MetaEntity::AddAnyGameResultListener(const std::vector<IAnyGameResultListener*>& newValue) {
    auto* component =
        CreateComponent<AnyGameResultListenerComponent>(MetaComponentsLookup::AnyGameResultListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyGameResultListener, component);
}

void MetaEntity::ReplaceAnyGameResultListener(const std::vector<IAnyGameResultListener*>& newValue) {
    auto* component =
        CreateComponent<AnyGameResultListenerComponent>(MetaComponentsLookup::AnyGameResultListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyGameResultListener, component);
}

void MetaEntity::RemoveAnyGameResultListener() {
    RemoveComponent(MetaComponentsLookup::AnyGameResultListener);
}

void MetaEntity::AddAnyGameResultListener(IAnyGameResultListener* value) {
    std::vector<IAnyGameResultListener*> listeners;
    if (hasAnyGameResultListener()) {
        listeners = anyGameResultListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyGameResultListener(listeners);
}

void MetaEntity::RemoveAnyGameResultListener(IAnyGameResultListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyGameResultListener*> listeners = anyGameResultListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyGameResultListener();
    } else {
        ReplaceAnyGameResultListener(listeners);
    }
}

void MetaEntity::AddAnyGameStateListener(const std::vector<IAnyGameStateListener*>& newValue) {
    auto* component =
        CreateComponent<AnyGameStateListenerComponent>(MetaComponentsLookup::AnyGameStateListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyGameStateListener, component);
}

void MetaEntity::ReplaceAnyGameStateListener(const std::vector<IAnyGameStateListener*>& newValue) {
    auto* component =
        CreateComponent<AnyGameStateListenerComponent>(MetaComponentsLookup::AnyGameStateListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyGameStateListener, component);
}

void MetaEntity::RemoveAnyGameStateListener() {
    RemoveComponent(MetaComponentsLookup::AnyGameStateListener);
}

void MetaEntity::AddAnyGameStateListener(IAnyGameStateListener* value) {
    std::vector<IAnyGameStateListener*> listeners;
    if (hasAnyGameStateListener()) {
        listeners = anyGameStateListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyGameStateListener(listeners);
}

void MetaEntity::RemoveAnyGameStateListener(IAnyGameStateListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyGameStateListener*> listeners = anyGameStateListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyGameStateListener();
    } else {
        ReplaceAnyGameStateListener(listeners);
    }
}

void MetaEntity::AddAnyLevelLoadingListener(const std::vector<IAnyLevelLoadingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLevelLoadingListenerComponent>(MetaComponentsLookup::AnyLevelLoadingListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyLevelLoadingListener, component);
}

void MetaEntity::ReplaceAnyLevelLoadingListener(const std::vector<IAnyLevelLoadingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLevelLoadingListenerComponent>(MetaComponentsLookup::AnyLevelLoadingListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyLevelLoadingListener, component);
}

void MetaEntity::RemoveAnyLevelLoadingListener() {
    RemoveComponent(MetaComponentsLookup::AnyLevelLoadingListener);
}

void MetaEntity::AddAnyLevelLoadingListener(IAnyLevelLoadingListener* value) {
    std::vector<IAnyLevelLoadingListener*> listeners;
    if (hasAnyLevelLoadingListener()) {
        listeners = anyLevelLoadingListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyLevelLoadingListener(listeners);
}

void MetaEntity::RemoveAnyLevelLoadingListener(IAnyLevelLoadingListener* value,
                                               bool removeComponentWhenEmpty) {
    std::vector<IAnyLevelLoadingListener*> listeners = anyLevelLoadingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyLevelLoadingListener();
    } else {
        ReplaceAnyLevelLoadingListener(listeners);
    }
}

void MetaEntity::AddAnyLevelProgressListener(const std::vector<IAnyLevelProgressListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLevelProgressListenerComponent>(MetaComponentsLookup::AnyLevelProgressListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyLevelProgressListener, component);
}

void MetaEntity::ReplaceAnyLevelProgressListener(const std::vector<IAnyLevelProgressListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLevelProgressListenerComponent>(MetaComponentsLookup::AnyLevelProgressListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyLevelProgressListener, component);
}

void MetaEntity::RemoveAnyLevelProgressListener() {
    RemoveComponent(MetaComponentsLookup::AnyLevelProgressListener);
}

void MetaEntity::AddAnyLevelProgressListener(IAnyLevelProgressListener* value) {
    std::vector<IAnyLevelProgressListener*> listeners;
    if (hasAnyLevelProgressListener()) {
        listeners = anyLevelProgressListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyLevelProgressListener(listeners);
}

void MetaEntity::RemoveAnyLevelProgressListener(IAnyLevelProgressListener* value,
                                                bool removeComponentWhenEmpty) {
    std::vector<IAnyLevelProgressListener*> listeners = anyLevelProgressListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyLevelProgressListener();
    } else {
        ReplaceAnyLevelProgressListener(listeners);
    }
}

void MetaEntity::AddAnyOfferListener(const std::vector<IAnyOfferListener*>& newValue) {
    auto* component = CreateComponent<AnyOfferListenerComponent>(MetaComponentsLookup::AnyOfferListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyOfferListener, component);
}

void MetaEntity::ReplaceAnyOfferListener(const std::vector<IAnyOfferListener*>& newValue) {
    auto* component = CreateComponent<AnyOfferListenerComponent>(MetaComponentsLookup::AnyOfferListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyOfferListener, component);
}

void MetaEntity::RemoveAnyOfferListener() {
    RemoveComponent(MetaComponentsLookup::AnyOfferListener);
}

void MetaEntity::AddAnyOfferListener(IAnyOfferListener* value) {
    std::vector<IAnyOfferListener*> listeners;
    if (hasAnyOfferListener()) {
        listeners = anyOfferListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyOfferListener(listeners);
}

void MetaEntity::RemoveAnyOfferListener(IAnyOfferListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyOfferListener*> listeners = anyOfferListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyOfferListener();
    } else {
        ReplaceAnyOfferListener(listeners);
    }
}

void MetaEntity::AddAnyRequestIAPListener(const std::vector<IAnyRequestIAPListener*>& newValue) {
    auto* component =
        CreateComponent<AnyRequestIAPListenerComponent>(MetaComponentsLookup::AnyRequestIAPListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyRequestIAPListener, component);
}

void MetaEntity::ReplaceAnyRequestIAPListener(const std::vector<IAnyRequestIAPListener*>& newValue) {
    auto* component =
        CreateComponent<AnyRequestIAPListenerComponent>(MetaComponentsLookup::AnyRequestIAPListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyRequestIAPListener, component);
}

void MetaEntity::RemoveAnyRequestIAPListener() {
    RemoveComponent(MetaComponentsLookup::AnyRequestIAPListener);
}

void MetaEntity::AddAnyRequestIAPListener(IAnyRequestIAPListener* value) {
    std::vector<IAnyRequestIAPListener*> listeners;
    if (hasAnyRequestIAPListener()) {
        listeners = anyRequestIAPListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyRequestIAPListener(listeners);
}

void MetaEntity::RemoveAnyRequestIAPListener(IAnyRequestIAPListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyRequestIAPListener*> listeners = anyRequestIAPListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyRequestIAPListener();
    } else {
        ReplaceAnyRequestIAPListener(listeners);
    }
}

void MetaEntity::AddAnyRoundResourcesListener(const std::vector<IAnyRoundResourcesListener*>& newValue) {
    auto* component =
        CreateComponent<AnyRoundResourcesListenerComponent>(MetaComponentsLookup::AnyRoundResourcesListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyRoundResourcesListener, component);
}

void MetaEntity::ReplaceAnyRoundResourcesListener(const std::vector<IAnyRoundResourcesListener*>& newValue) {
    auto* component =
        CreateComponent<AnyRoundResourcesListenerComponent>(MetaComponentsLookup::AnyRoundResourcesListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyRoundResourcesListener, component);
}

void MetaEntity::RemoveAnyRoundResourcesListener() {
    RemoveComponent(MetaComponentsLookup::AnyRoundResourcesListener);
}

void MetaEntity::AddAnyRoundResourcesListener(IAnyRoundResourcesListener* value) {
    std::vector<IAnyRoundResourcesListener*> listeners;
    if (hasAnyRoundResourcesListener()) {
        listeners = anyRoundResourcesListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyRoundResourcesListener(listeners);
}

void MetaEntity::RemoveAnyRoundResourcesListener(IAnyRoundResourcesListener* value,
                                                 bool removeComponentWhenEmpty) {
    std::vector<IAnyRoundResourcesListener*> listeners = anyRoundResourcesListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyRoundResourcesListener();
    } else {
        ReplaceAnyRoundResourcesListener(listeners);
    }
}

void MetaEntity::AddAnySignalListener(const std::vector<IAnySignalListener*>& newValue) {
    auto* component = CreateComponent<AnySignalListenerComponent>(MetaComponentsLookup::AnySignalListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnySignalListener, component);
}

void MetaEntity::ReplaceAnySignalListener(const std::vector<IAnySignalListener*>& newValue) {
    auto* component = CreateComponent<AnySignalListenerComponent>(MetaComponentsLookup::AnySignalListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnySignalListener, component);
}

void MetaEntity::RemoveAnySignalListener() {
    RemoveComponent(MetaComponentsLookup::AnySignalListener);
}

void MetaEntity::AddAnySignalListener(IAnySignalListener* value) {
    std::vector<IAnySignalListener*> listeners;
    if (hasAnySignalListener()) {
        listeners = anySignalListener().value;
    }
    listeners.push_back(value);
    ReplaceAnySignalListener(listeners);
}

void MetaEntity::RemoveAnySignalListener(IAnySignalListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnySignalListener*> listeners = anySignalListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnySignalListener();
    } else {
        ReplaceAnySignalListener(listeners);
    }
}

void MetaEntity::AddAnySkinUnlockedListener(const std::vector<IAnySkinUnlockedListener*>& newValue) {
    auto* component =
        CreateComponent<AnySkinUnlockedListenerComponent>(MetaComponentsLookup::AnySkinUnlockedListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnySkinUnlockedListener, component);
}

void MetaEntity::ReplaceAnySkinUnlockedListener(const std::vector<IAnySkinUnlockedListener*>& newValue) {
    auto* component =
        CreateComponent<AnySkinUnlockedListenerComponent>(MetaComponentsLookup::AnySkinUnlockedListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnySkinUnlockedListener, component);
}

void MetaEntity::RemoveAnySkinUnlockedListener() {
    RemoveComponent(MetaComponentsLookup::AnySkinUnlockedListener);
}

void MetaEntity::AddAnySkinUnlockedListener(IAnySkinUnlockedListener* value) {
    std::vector<IAnySkinUnlockedListener*> listeners;
    if (hasAnySkinUnlockedListener()) {
        listeners = anySkinUnlockedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnySkinUnlockedListener(listeners);
}

void MetaEntity::RemoveAnySkinUnlockedListener(IAnySkinUnlockedListener* value,
                                               bool removeComponentWhenEmpty) {
    std::vector<IAnySkinUnlockedListener*> listeners = anySkinUnlockedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnySkinUnlockedListener();
    } else {
        ReplaceAnySkinUnlockedListener(listeners);
    }
}

void MetaEntity::AddAnyStartPurchaseIAPListener(const std::vector<IAnyStartPurchaseIAPListener*>& newValue) {
    auto* component = CreateComponent<AnyStartPurchaseIAPListenerComponent>(
        MetaComponentsLookup::AnyStartPurchaseIAPListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyStartPurchaseIAPListener, component);
}

void MetaEntity::ReplaceAnyStartPurchaseIAPListener(
    const std::vector<IAnyStartPurchaseIAPListener*>& newValue) {
    auto* component = CreateComponent<AnyStartPurchaseIAPListenerComponent>(
        MetaComponentsLookup::AnyStartPurchaseIAPListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyStartPurchaseIAPListener, component);
}

void MetaEntity::RemoveAnyStartPurchaseIAPListener() {
    RemoveComponent(MetaComponentsLookup::AnyStartPurchaseIAPListener);
}

void MetaEntity::AddAnyStartPurchaseIAPListener(IAnyStartPurchaseIAPListener* value) {
    std::vector<IAnyStartPurchaseIAPListener*> listeners;
    if (hasAnyStartPurchaseIAPListener()) {
        listeners = anyStartPurchaseIAPListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyStartPurchaseIAPListener(listeners);
}

void MetaEntity::RemoveAnyStartPurchaseIAPListener(IAnyStartPurchaseIAPListener* value,
                                                   bool removeComponentWhenEmpty) {
    std::vector<IAnyStartPurchaseIAPListener*> listeners = anyStartPurchaseIAPListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyStartPurchaseIAPListener();
    } else {
        ReplaceAnyStartPurchaseIAPListener(listeners);
    }
}

void MetaEntity::AddAnyStoredResourcesListener(const std::vector<IAnyStoredResourcesListener*>& newValue) {
    auto* component = CreateComponent<AnyStoredResourcesListenerComponent>(
        MetaComponentsLookup::AnyStoredResourcesListener);
    component->value = newValue;
    AddComponent(MetaComponentsLookup::AnyStoredResourcesListener, component);
}

void MetaEntity::ReplaceAnyStoredResourcesListener(
    const std::vector<IAnyStoredResourcesListener*>& newValue) {
    auto* component = CreateComponent<AnyStoredResourcesListenerComponent>(
        MetaComponentsLookup::AnyStoredResourcesListener);
    component->value = newValue;
    ReplaceComponent(MetaComponentsLookup::AnyStoredResourcesListener, component);
}

void MetaEntity::RemoveAnyStoredResourcesListener() {
    RemoveComponent(MetaComponentsLookup::AnyStoredResourcesListener);
}

void MetaEntity::AddAnyStoredResourcesListener(IAnyStoredResourcesListener* value) {
    std::vector<IAnyStoredResourcesListener*> listeners;
    if (hasAnyStoredResourcesListener()) {
        listeners = anyStoredResourcesListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyStoredResourcesListener(listeners);
}

void MetaEntity::RemoveAnyStoredResourcesListener(IAnyStoredResourcesListener* value,
                                                  bool removeComponentWhenEmpty) {
    std::vector<IAnyStoredResourcesListener*> listeners = anyStoredResourcesListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyStoredResourcesListener();
    } else {
        ReplaceAnyStoredResourcesListener(listeners);
    }
}

} // namespace Quillon
