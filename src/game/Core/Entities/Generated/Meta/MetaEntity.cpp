// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"

#include "game/Core/Entities/Generated/Components/AnglePositionComponent.h"
#include "game/Core/Entities/Generated/Components/AnyConfirmIAPListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyCurrentLevelListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyCurrentSkinListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyCurrentZoneListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyGameResultListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyGameStateListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyLevelLoadingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyLevelProgressListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyOfferListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyRequestIAPListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyRoundResourcesListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnySignalListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnySkinUnlockedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyStartPurchaseIAPListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyStoredResourcesListenerComponent.h"
#include "game/Core/Entities/Generated/Components/ConfirmIAPComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentLevelComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentSkinComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentZoneComponent.h"
#include "game/Core/Entities/Generated/Components/GameResultComponent.h"
#include "game/Core/Entities/Generated/Components/GameStateComponent.h"
#include "game/Core/Entities/Generated/Components/LevelLoadingComponent.h"
#include "game/Core/Entities/Generated/Components/LevelProgressComponent.h"
#include "game/Core/Entities/Generated/Components/MainCameraComponent.h"
#include "game/Core/Entities/Generated/Components/OfferComponent.h"
#include "game/Core/Entities/Generated/Components/PositionComponent.h"
#include "game/Core/Entities/Generated/Components/RequestIAPComponent.h"
#include "game/Core/Entities/Generated/Components/ResourceComponent.h"
#include "game/Core/Entities/Generated/Components/RoundCollectiblesComponent.h"
#include "game/Core/Entities/Generated/Components/RoundResourcesComponent.h"
#include "game/Core/Entities/Generated/Components/SignalComponent.h"
#include "game/Core/Entities/Generated/Components/SkinUnlockedComponent.h"
#include "game/Core/Entities/Generated/Components/StartPurchaseIAPComponent.h"
#include "game/Core/Entities/Generated/Components/StoredResourcesComponent.h"
#include "game/Core/Entities/Generated/Components/TransformComponent.h"
#include "game/Core/Entities/Generated/Components/VelocityComponent.h"

#include <algorithm>

namespace Quillon {

void MetaEntity::AddAnglePosition(glm::vec2 newValue) {
    PutFields<AnglePositionComponent>(MetaComponentsLookup::AnglePosition, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnglePosition(glm::vec2 newValue) {
    PutFields<AnglePositionComponent>(MetaComponentsLookup::AnglePosition, ComponentChange::Replace,
                                      newValue);
}

void MetaEntity::AddConfirmIAP(const std::string& newValue) {
    PutFields<ConfirmIAPComponent>(MetaComponentsLookup::ConfirmIAP, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceConfirmIAP(const std::string& newValue) {
    PutFields<ConfirmIAPComponent>(MetaComponentsLookup::ConfirmIAP, ComponentChange::Replace, newValue);
}

void MetaEntity::AddCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    PutFields<CurrentLevelComponent>(MetaComponentsLookup::CurrentLevel, ComponentChange::Add, newNumber,
                                     newLevelConfig);
}

void MetaEntity::ReplaceCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    PutFields<CurrentLevelComponent>(MetaComponentsLookup::CurrentLevel, ComponentChange::Replace, newNumber,
                                     newLevelConfig);
}

void MetaEntity::AddCurrentSkin(const Skin* newValue) {
    PutFields<CurrentSkinComponent>(MetaComponentsLookup::CurrentSkin, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceCurrentSkin(const Skin* newValue) {
    PutFields<CurrentSkinComponent>(MetaComponentsLookup::CurrentSkin, ComponentChange::Replace, newValue);
}

void MetaEntity::AddCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    PutFields<CurrentZoneComponent>(MetaComponentsLookup::CurrentZone, ComponentChange::Add, newNumber,
                                    newConfig);
}

void MetaEntity::ReplaceCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    PutFields<CurrentZoneComponent>(MetaComponentsLookup::CurrentZone, ComponentChange::Replace, newNumber,
                                    newConfig);
}

void MetaEntity::AddGameResult(GameResult newValue) {
    PutFields<GameResultComponent>(MetaComponentsLookup::GameResult, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceGameResult(GameResult newValue) {
    PutFields<GameResultComponent>(MetaComponentsLookup::GameResult, ComponentChange::Replace, newValue);
}

void MetaEntity::AddGameState(GameState newCurrent, GameState newPrevious) {
    PutFields<GameStateComponent>(MetaComponentsLookup::GameState, ComponentChange::Add, newCurrent,
                                  newPrevious);
}

void MetaEntity::ReplaceGameState(GameState newCurrent, GameState newPrevious) {
    PutFields<GameStateComponent>(MetaComponentsLookup::GameState, ComponentChange::Replace, newCurrent,
                                  newPrevious);
}

void MetaEntity::AddLevelLoading(const Task<>& newTask) {
    PutFields<LevelLoadingComponent>(MetaComponentsLookup::LevelLoading, ComponentChange::Add, newTask);
}

void MetaEntity::ReplaceLevelLoading(const Task<>& newTask) {
    PutFields<LevelLoadingComponent>(MetaComponentsLookup::LevelLoading, ComponentChange::Replace, newTask);
}

void MetaEntity::AddLevelProgress(float newValue) {
    PutFields<LevelProgressComponent>(MetaComponentsLookup::LevelProgress, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceLevelProgress(float newValue) {
    PutFields<LevelProgressComponent>(MetaComponentsLookup::LevelProgress, ComponentChange::Replace,
                                      newValue);
}

void MetaEntity::AddMainCamera(Camera* newCamera) {
    PutFields<MainCameraComponent>(MetaComponentsLookup::MainCamera, ComponentChange::Add, newCamera);
}

void MetaEntity::ReplaceMainCamera(Camera* newCamera) {
    PutFields<MainCameraComponent>(MetaComponentsLookup::MainCamera, ComponentChange::Replace, newCamera);
}

void MetaEntity::AddOffer(OfferType newValue, int newQueueIdx) {
    PutFields<OfferComponent>(MetaComponentsLookup::Offer, ComponentChange::Add, newValue, newQueueIdx);
}

void MetaEntity::ReplaceOffer(OfferType newValue, int newQueueIdx) {
    PutFields<OfferComponent>(MetaComponentsLookup::Offer, ComponentChange::Replace, newValue, newQueueIdx);
}

void MetaEntity::AddPosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(MetaComponentsLookup::Position, ComponentChange::Add, newValue);
}

void MetaEntity::ReplacePosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(MetaComponentsLookup::Position, ComponentChange::Replace, newValue);
}

void MetaEntity::AddRequestIAP(const std::string& newValue) {
    PutFields<RequestIAPComponent>(MetaComponentsLookup::RequestIAP, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceRequestIAP(const std::string& newValue) {
    PutFields<RequestIAPComponent>(MetaComponentsLookup::RequestIAP, ComponentChange::Replace, newValue);
}

void MetaEntity::AddResource(Resource newValue) {
    PutFields<ResourceComponent>(MetaComponentsLookup::Resource, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceResource(Resource newValue) {
    PutFields<ResourceComponent>(MetaComponentsLookup::Resource, ComponentChange::Replace, newValue);
}

void MetaEntity::AddRoundCollectibles(const std::vector<std::string>& newKeys) {
    PutFields<RoundCollectiblesComponent>(MetaComponentsLookup::RoundCollectibles, ComponentChange::Add,
                                          newKeys);
}

void MetaEntity::ReplaceRoundCollectibles(const std::vector<std::string>& newKeys) {
    PutFields<RoundCollectiblesComponent>(MetaComponentsLookup::RoundCollectibles, ComponentChange::Replace,
                                          newKeys);
}

void MetaEntity::AddRoundResources(const std::map<ResourceType, int>& newValues) {
    PutFields<RoundResourcesComponent>(MetaComponentsLookup::RoundResources, ComponentChange::Add, newValues);
}

void MetaEntity::ReplaceRoundResources(const std::map<ResourceType, int>& newValues) {
    PutFields<RoundResourcesComponent>(MetaComponentsLookup::RoundResources, ComponentChange::Replace,
                                       newValues);
}

void MetaEntity::AddSignal(const Signal* newValue) {
    PutFields<SignalComponent>(MetaComponentsLookup::Signal, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceSignal(const Signal* newValue) {
    PutFields<SignalComponent>(MetaComponentsLookup::Signal, ComponentChange::Replace, newValue);
}

void MetaEntity::AddSkinUnlocked(const Skin* newSkin) {
    PutFields<SkinUnlockedComponent>(MetaComponentsLookup::SkinUnlocked, ComponentChange::Add, newSkin);
}

void MetaEntity::ReplaceSkinUnlocked(const Skin* newSkin) {
    PutFields<SkinUnlockedComponent>(MetaComponentsLookup::SkinUnlocked, ComponentChange::Replace, newSkin);
}

void MetaEntity::AddStartPurchaseIAP(const std::string& newValue) {
    PutFields<StartPurchaseIAPComponent>(MetaComponentsLookup::StartPurchaseIAP, ComponentChange::Add,
                                         newValue);
}

void MetaEntity::ReplaceStartPurchaseIAP(const std::string& newValue) {
    PutFields<StartPurchaseIAPComponent>(MetaComponentsLookup::StartPurchaseIAP, ComponentChange::Replace,
                                         newValue);
}

void MetaEntity::AddStoredResources(const std::map<ResourceType, int>& newValues) {
    PutFields<StoredResourcesComponent>(MetaComponentsLookup::StoredResources, ComponentChange::Add,
                                        newValues);
}

void MetaEntity::ReplaceStoredResources(const std::map<ResourceType, int>& newValues) {
    PutFields<StoredResourcesComponent>(MetaComponentsLookup::StoredResources, ComponentChange::Replace,
                                        newValues);
}

void MetaEntity::AddTransform(Transform* newInstance) {
    PutFields<TransformComponent>(MetaComponentsLookup::Transform, ComponentChange::Add, newInstance);
}

void MetaEntity::ReplaceTransform(Transform* newInstance) {
    PutFields<TransformComponent>(MetaComponentsLookup::Transform, ComponentChange::Replace, newInstance);
}

void MetaEntity::AddVelocity(glm::vec3 newValue) {
    PutFields<VelocityComponent>(MetaComponentsLookup::Velocity, ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceVelocity(glm::vec3 newValue) {
    PutFields<VelocityComponent>(MetaComponentsLookup::Velocity, ComponentChange::Replace, newValue);
}

void MetaEntity::AddAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue) {
    PutFields<AnyConfirmIAPListenerComponent>(MetaComponentsLookup::AnyConfirmIAPListener,
                                              ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyConfirmIAPListener(const std::vector<IAnyConfirmIAPListener*>& newValue) {
    PutFields<AnyConfirmIAPListenerComponent>(MetaComponentsLookup::AnyConfirmIAPListener,
                                              ComponentChange::Replace, newValue);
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
    PutFields<AnyCurrentLevelListenerComponent>(MetaComponentsLookup::AnyCurrentLevelListener,
                                                ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyCurrentLevelListener(const std::vector<IAnyCurrentLevelListener*>& newValue) {
    PutFields<AnyCurrentLevelListenerComponent>(MetaComponentsLookup::AnyCurrentLevelListener,
                                                ComponentChange::Replace, newValue);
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
    PutFields<AnyCurrentSkinListenerComponent>(MetaComponentsLookup::AnyCurrentSkinListener,
                                               ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyCurrentSkinListener(const std::vector<IAnyCurrentSkinListener*>& newValue) {
    PutFields<AnyCurrentSkinListenerComponent>(MetaComponentsLookup::AnyCurrentSkinListener,
                                               ComponentChange::Replace, newValue);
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
    PutFields<AnyCurrentZoneListenerComponent>(MetaComponentsLookup::AnyCurrentZoneListener,
                                               ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyCurrentZoneListener(const std::vector<IAnyCurrentZoneListener*>& newValue) {
    PutFields<AnyCurrentZoneListenerComponent>(MetaComponentsLookup::AnyCurrentZoneListener,
                                               ComponentChange::Replace, newValue);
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
    PutFields<AnyGameResultListenerComponent>(MetaComponentsLookup::AnyGameResultListener,
                                              ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyGameResultListener(const std::vector<IAnyGameResultListener*>& newValue) {
    PutFields<AnyGameResultListenerComponent>(MetaComponentsLookup::AnyGameResultListener,
                                              ComponentChange::Replace, newValue);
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
    PutFields<AnyGameStateListenerComponent>(MetaComponentsLookup::AnyGameStateListener, ComponentChange::Add,
                                             newValue);
}

void MetaEntity::ReplaceAnyGameStateListener(const std::vector<IAnyGameStateListener*>& newValue) {
    PutFields<AnyGameStateListenerComponent>(MetaComponentsLookup::AnyGameStateListener,
                                             ComponentChange::Replace, newValue);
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
    PutFields<AnyLevelLoadingListenerComponent>(MetaComponentsLookup::AnyLevelLoadingListener,
                                                ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyLevelLoadingListener(const std::vector<IAnyLevelLoadingListener*>& newValue) {
    PutFields<AnyLevelLoadingListenerComponent>(MetaComponentsLookup::AnyLevelLoadingListener,
                                                ComponentChange::Replace, newValue);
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
    PutFields<AnyLevelProgressListenerComponent>(MetaComponentsLookup::AnyLevelProgressListener,
                                                 ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyLevelProgressListener(const std::vector<IAnyLevelProgressListener*>& newValue) {
    PutFields<AnyLevelProgressListenerComponent>(MetaComponentsLookup::AnyLevelProgressListener,
                                                 ComponentChange::Replace, newValue);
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
    PutFields<AnyOfferListenerComponent>(MetaComponentsLookup::AnyOfferListener, ComponentChange::Add,
                                         newValue);
}

void MetaEntity::ReplaceAnyOfferListener(const std::vector<IAnyOfferListener*>& newValue) {
    PutFields<AnyOfferListenerComponent>(MetaComponentsLookup::AnyOfferListener, ComponentChange::Replace,
                                         newValue);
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
    PutFields<AnyRequestIAPListenerComponent>(MetaComponentsLookup::AnyRequestIAPListener,
                                              ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyRequestIAPListener(const std::vector<IAnyRequestIAPListener*>& newValue) {
    PutFields<AnyRequestIAPListenerComponent>(MetaComponentsLookup::AnyRequestIAPListener,
                                              ComponentChange::Replace, newValue);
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
    PutFields<AnyRoundResourcesListenerComponent>(MetaComponentsLookup::AnyRoundResourcesListener,
                                                  ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyRoundResourcesListener(const std::vector<IAnyRoundResourcesListener*>& newValue) {
    PutFields<AnyRoundResourcesListenerComponent>(MetaComponentsLookup::AnyRoundResourcesListener,
                                                  ComponentChange::Replace, newValue);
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
    PutFields<AnySignalListenerComponent>(MetaComponentsLookup::AnySignalListener, ComponentChange::Add,
                                          newValue);
}

void MetaEntity::ReplaceAnySignalListener(const std::vector<IAnySignalListener*>& newValue) {
    PutFields<AnySignalListenerComponent>(MetaComponentsLookup::AnySignalListener, ComponentChange::Replace,
                                          newValue);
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
    PutFields<AnySkinUnlockedListenerComponent>(MetaComponentsLookup::AnySkinUnlockedListener,
                                                ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnySkinUnlockedListener(const std::vector<IAnySkinUnlockedListener*>& newValue) {
    PutFields<AnySkinUnlockedListenerComponent>(MetaComponentsLookup::AnySkinUnlockedListener,
                                                ComponentChange::Replace, newValue);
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
    PutFields<AnyStartPurchaseIAPListenerComponent>(MetaComponentsLookup::AnyStartPurchaseIAPListener,
                                                    ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyStartPurchaseIAPListener(
    const std::vector<IAnyStartPurchaseIAPListener*>& newValue) {
    PutFields<AnyStartPurchaseIAPListenerComponent>(MetaComponentsLookup::AnyStartPurchaseIAPListener,
                                                    ComponentChange::Replace, newValue);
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
    PutFields<AnyStoredResourcesListenerComponent>(MetaComponentsLookup::AnyStoredResourcesListener,
                                                   ComponentChange::Add, newValue);
}

void MetaEntity::ReplaceAnyStoredResourcesListener(
    const std::vector<IAnyStoredResourcesListener*>& newValue) {
    PutFields<AnyStoredResourcesListenerComponent>(MetaComponentsLookup::AnyStoredResourcesListener,
                                                   ComponentChange::Replace, newValue);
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
