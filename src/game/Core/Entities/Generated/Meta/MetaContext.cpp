// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaContext.h"

#include "game/Core/Entities/Generated/Components/ActiveComponent.h"
#include "game/Core/Entities/Generated/Components/CloudSaveSyncCompletedComponent.h"
#include "game/Core/Entities/Generated/Components/HapticDisabledComponent.h"
#include "game/Core/Entities/Generated/Components/LevelLoadedComponent.h"
#include "game/Core/Entities/Generated/Components/SaveRequestComponent.h"
#include "game/Core/Entities/Generated/Components/ZoomLookAtComponent.h"
#include "game/Core/Entities/Generated/Components/ZoomOutLookAtComponent.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "game/Core/Entities/Generated/UniqueComponentErrors.h"

#include <memory>

namespace Quillon {

ContextInfo MetaContext::MakeContextInfo() {
    return {"Meta", MetaComponentsLookup::componentNames(), MetaComponentsLookup::componentTypes()};
}

MetaContext::MetaContext() : Context(MetaComponentsLookup::TotalComponents, 0, MakeContextInfo()) {
    // Flags share one instance per context.
    RegisterSharedFlag(MetaComponentsLookup::Active, std::make_unique<ActiveComponent>());
    RegisterSharedFlag(MetaComponentsLookup::CloudSaveSyncCompleted,
                       std::make_unique<CloudSaveSyncCompletedComponent>());
    RegisterSharedFlag(MetaComponentsLookup::HapticDisabled, std::make_unique<HapticDisabledComponent>());
    RegisterSharedFlag(MetaComponentsLookup::LevelLoaded, std::make_unique<LevelLoadedComponent>());
    RegisterSharedFlag(MetaComponentsLookup::SaveRequest, std::make_unique<SaveRequestComponent>());
    RegisterSharedFlag(MetaComponentsLookup::ZoomLookAt, std::make_unique<ZoomLookAtComponent>());
    RegisterSharedFlag(MetaComponentsLookup::ZoomOutLookAt, std::make_unique<ZoomOutLookAtComponent>());
}

MetaEntity* MetaContext::currentLevelEntity() {
    return GetGroup(MetaMatcher::CurrentLevel()).GetSingleEntity();
}

CurrentLevelComponent& MetaContext::currentLevel() {
    MetaEntity* entity = currentLevelEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentLevel, "get");
    }
    return entity->currentLevel();
}

bool MetaContext::hasCurrentLevel() {
    return currentLevelEntity() != nullptr;
}

MetaEntity* MetaContext::SetCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    if (hasCurrentLevel()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::CurrentLevel);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddCurrentLevel(newNumber, newLevelConfig);
    return entity;
}

void MetaContext::ReplaceCurrentLevel(int newNumber, const LevelConfig* newLevelConfig) {
    MetaEntity* entity = currentLevelEntity();
    if (entity == nullptr) {
        SetCurrentLevel(newNumber, newLevelConfig);
    } else {
        entity->ReplaceCurrentLevel(newNumber, newLevelConfig);
    }
}

void MetaContext::RemoveCurrentLevel() {
    MetaEntity* entity = currentLevelEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentLevel, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::currentSkinEntity() {
    return GetGroup(MetaMatcher::CurrentSkin()).GetSingleEntity();
}

CurrentSkinComponent& MetaContext::currentSkin() {
    MetaEntity* entity = currentSkinEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentSkin, "get");
    }
    return entity->currentSkin();
}

bool MetaContext::hasCurrentSkin() {
    return currentSkinEntity() != nullptr;
}

MetaEntity* MetaContext::SetCurrentSkin(const Skin* newValue) {
    if (hasCurrentSkin()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::CurrentSkin);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddCurrentSkin(newValue);
    return entity;
}

void MetaContext::ReplaceCurrentSkin(const Skin* newValue) {
    MetaEntity* entity = currentSkinEntity();
    if (entity == nullptr) {
        SetCurrentSkin(newValue);
    } else {
        entity->ReplaceCurrentSkin(newValue);
    }
}

void MetaContext::RemoveCurrentSkin() {
    MetaEntity* entity = currentSkinEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentSkin, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::currentZoneEntity() {
    return GetGroup(MetaMatcher::CurrentZone()).GetSingleEntity();
}

CurrentZoneComponent& MetaContext::currentZone() {
    MetaEntity* entity = currentZoneEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentZone, "get");
    }
    return entity->currentZone();
}

bool MetaContext::hasCurrentZone() {
    return currentZoneEntity() != nullptr;
}

MetaEntity* MetaContext::SetCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    if (hasCurrentZone()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::CurrentZone);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddCurrentZone(newNumber, newConfig);
    return entity;
}

void MetaContext::ReplaceCurrentZone(int newNumber, const ZoneConfig* newConfig) {
    MetaEntity* entity = currentZoneEntity();
    if (entity == nullptr) {
        SetCurrentZone(newNumber, newConfig);
    } else {
        entity->ReplaceCurrentZone(newNumber, newConfig);
    }
}

void MetaContext::RemoveCurrentZone() {
    MetaEntity* entity = currentZoneEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::CurrentZone, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::gameResultEntity() {
    return GetGroup(MetaMatcher::GameResult()).GetSingleEntity();
}

GameResultComponent& MetaContext::gameResult() {
    MetaEntity* entity = gameResultEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::GameResult, "get");
    }
    return entity->gameResult();
}

bool MetaContext::hasGameResult() {
    return gameResultEntity() != nullptr;
}

MetaEntity* MetaContext::SetGameResult(GameResult newValue) {
    if (hasGameResult()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::GameResult);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddGameResult(newValue);
    return entity;
}

void MetaContext::ReplaceGameResult(GameResult newValue) {
    MetaEntity* entity = gameResultEntity();
    if (entity == nullptr) {
        SetGameResult(newValue);
    } else {
        entity->ReplaceGameResult(newValue);
    }
}

void MetaContext::RemoveGameResult() {
    MetaEntity* entity = gameResultEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::GameResult, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::gameStateEntity() {
    return GetGroup(MetaMatcher::GameState()).GetSingleEntity();
}

GameStateComponent& MetaContext::gameState() {
    MetaEntity* entity = gameStateEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::GameState, "get");
    }
    return entity->gameState();
}

bool MetaContext::hasGameState() {
    return gameStateEntity() != nullptr;
}

MetaEntity* MetaContext::SetGameState(GameState newCurrent, GameState newPrevious) {
    if (hasGameState()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::GameState);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddGameState(newCurrent, newPrevious);
    return entity;
}

void MetaContext::ReplaceGameState(GameState newCurrent, GameState newPrevious) {
    MetaEntity* entity = gameStateEntity();
    if (entity == nullptr) {
        SetGameState(newCurrent, newPrevious);
    } else {
        entity->ReplaceGameState(newCurrent, newPrevious);
    }
}

void MetaContext::RemoveGameState() {
    MetaEntity* entity = gameStateEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::GameState, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::hapticDisabledEntity() {
    return GetGroup(MetaMatcher::HapticDisabled()).GetSingleEntity();
}

bool MetaContext::isHapticDisabled() {
    return hapticDisabledEntity() != nullptr;
}

void MetaContext::isHapticDisabled(bool value) {
    MetaEntity* entity = hapticDisabledEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isHapticDisabled(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

MetaEntity* MetaContext::levelLoadedEntity() {
    return GetGroup(MetaMatcher::LevelLoaded()).GetSingleEntity();
}

bool MetaContext::isLevelLoaded() {
    return levelLoadedEntity() != nullptr;
}

void MetaContext::isLevelLoaded(bool value) {
    MetaEntity* entity = levelLoadedEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isLevelLoaded(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

MetaEntity* MetaContext::levelLoadingEntity() {
    return GetGroup(MetaMatcher::LevelLoading()).GetSingleEntity();
}

LevelLoadingComponent& MetaContext::levelLoading() {
    MetaEntity* entity = levelLoadingEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::LevelLoading, "get");
    }
    return entity->levelLoading();
}

bool MetaContext::hasLevelLoading() {
    return levelLoadingEntity() != nullptr;
}

MetaEntity* MetaContext::SetLevelLoading(const Task<>& newTask) {
    if (hasLevelLoading()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::LevelLoading);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddLevelLoading(newTask);
    return entity;
}

void MetaContext::ReplaceLevelLoading(const Task<>& newTask) {
    MetaEntity* entity = levelLoadingEntity();
    if (entity == nullptr) {
        SetLevelLoading(newTask);
    } else {
        entity->ReplaceLevelLoading(newTask);
    }
}

void MetaContext::RemoveLevelLoading() {
    MetaEntity* entity = levelLoadingEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::LevelLoading, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::levelProgressEntity() {
    return GetGroup(MetaMatcher::LevelProgress()).GetSingleEntity();
}

LevelProgressComponent& MetaContext::levelProgress() {
    MetaEntity* entity = levelProgressEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::LevelProgress, "get");
    }
    return entity->levelProgress();
}

bool MetaContext::hasLevelProgress() {
    return levelProgressEntity() != nullptr;
}

MetaEntity* MetaContext::SetLevelProgress(float newValue) {
    if (hasLevelProgress()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::LevelProgress);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddLevelProgress(newValue);
    return entity;
}

void MetaContext::ReplaceLevelProgress(float newValue) {
    MetaEntity* entity = levelProgressEntity();
    if (entity == nullptr) {
        SetLevelProgress(newValue);
    } else {
        entity->ReplaceLevelProgress(newValue);
    }
}

void MetaContext::RemoveLevelProgress() {
    MetaEntity* entity = levelProgressEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::LevelProgress, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::mainCameraEntity() {
    return GetGroup(MetaMatcher::MainCamera()).GetSingleEntity();
}

MainCameraComponent& MetaContext::mainCamera() {
    MetaEntity* entity = mainCameraEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::MainCamera, "get");
    }
    return entity->mainCamera();
}

bool MetaContext::hasMainCamera() {
    return mainCameraEntity() != nullptr;
}

MetaEntity* MetaContext::SetMainCamera(Camera* newCamera) {
    if (hasMainCamera()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::MainCamera);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddMainCamera(newCamera);
    return entity;
}

void MetaContext::ReplaceMainCamera(Camera* newCamera) {
    MetaEntity* entity = mainCameraEntity();
    if (entity == nullptr) {
        SetMainCamera(newCamera);
    } else {
        entity->ReplaceMainCamera(newCamera);
    }
}

void MetaContext::RemoveMainCamera() {
    MetaEntity* entity = mainCameraEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::MainCamera, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::offerEntity() {
    return GetGroup(MetaMatcher::Offer()).GetSingleEntity();
}

OfferComponent& MetaContext::offer() {
    MetaEntity* entity = offerEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::Offer, "get");
    }
    return entity->offer();
}

bool MetaContext::hasOffer() {
    return offerEntity() != nullptr;
}

MetaEntity* MetaContext::SetOffer(OfferType newValue, int newQueueIdx) {
    if (hasOffer()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::Offer);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddOffer(newValue, newQueueIdx);
    return entity;
}

void MetaContext::ReplaceOffer(OfferType newValue, int newQueueIdx) {
    MetaEntity* entity = offerEntity();
    if (entity == nullptr) {
        SetOffer(newValue, newQueueIdx);
    } else {
        entity->ReplaceOffer(newValue, newQueueIdx);
    }
}

void MetaContext::RemoveOffer() {
    MetaEntity* entity = offerEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::Offer, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::roundCollectiblesEntity() {
    return GetGroup(MetaMatcher::RoundCollectibles()).GetSingleEntity();
}

RoundCollectiblesComponent& MetaContext::roundCollectibles() {
    MetaEntity* entity = roundCollectiblesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::RoundCollectibles, "get");
    }
    return entity->roundCollectibles();
}

bool MetaContext::hasRoundCollectibles() {
    return roundCollectiblesEntity() != nullptr;
}

MetaEntity* MetaContext::SetRoundCollectibles(const std::vector<std::string>& newKeys) {
    if (hasRoundCollectibles()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::RoundCollectibles);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddRoundCollectibles(newKeys);
    return entity;
}

void MetaContext::ReplaceRoundCollectibles(const std::vector<std::string>& newKeys) {
    MetaEntity* entity = roundCollectiblesEntity();
    if (entity == nullptr) {
        SetRoundCollectibles(newKeys);
    } else {
        entity->ReplaceRoundCollectibles(newKeys);
    }
}

void MetaContext::RemoveRoundCollectibles() {
    MetaEntity* entity = roundCollectiblesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::RoundCollectibles, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::roundResourcesEntity() {
    return GetGroup(MetaMatcher::RoundResources()).GetSingleEntity();
}

RoundResourcesComponent& MetaContext::roundResources() {
    MetaEntity* entity = roundResourcesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::RoundResources, "get");
    }
    return entity->roundResources();
}

bool MetaContext::hasRoundResources() {
    return roundResourcesEntity() != nullptr;
}

MetaEntity* MetaContext::SetRoundResources(const std::map<ResourceType, int>& newValues) {
    if (hasRoundResources()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::RoundResources);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddRoundResources(newValues);
    return entity;
}

void MetaContext::ReplaceRoundResources(const std::map<ResourceType, int>& newValues) {
    MetaEntity* entity = roundResourcesEntity();
    if (entity == nullptr) {
        SetRoundResources(newValues);
    } else {
        entity->ReplaceRoundResources(newValues);
    }
}

void MetaContext::RemoveRoundResources() {
    MetaEntity* entity = roundResourcesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::RoundResources, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::saveRequestEntity() {
    return GetGroup(MetaMatcher::SaveRequest()).GetSingleEntity();
}

bool MetaContext::flagSaveRequest() {
    return saveRequestEntity() != nullptr;
}

void MetaContext::flagSaveRequest(bool value) {
    MetaEntity* entity = saveRequestEntity();
    if (value && entity == nullptr) {
        CreateEntity()->flagSaveRequest(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

MetaEntity* MetaContext::storedResourcesEntity() {
    return GetGroup(MetaMatcher::StoredResources()).GetSingleEntity();
}

StoredResourcesComponent& MetaContext::storedResources() {
    MetaEntity* entity = storedResourcesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::StoredResources, "get");
    }
    return entity->storedResources();
}

bool MetaContext::hasStoredResources() {
    return storedResourcesEntity() != nullptr;
}

MetaEntity* MetaContext::SetStoredResources(const std::map<ResourceType, int>& newValues) {
    if (hasStoredResources()) {
        throw UniqueComponentAlreadySetError(contextInfo(), MetaComponentsLookup::StoredResources);
    }
    MetaEntity* entity = CreateEntity();
    entity->AddStoredResources(newValues);
    return entity;
}

void MetaContext::ReplaceStoredResources(const std::map<ResourceType, int>& newValues) {
    MetaEntity* entity = storedResourcesEntity();
    if (entity == nullptr) {
        SetStoredResources(newValues);
    } else {
        entity->ReplaceStoredResources(newValues);
    }
}

void MetaContext::RemoveStoredResources() {
    MetaEntity* entity = storedResourcesEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), MetaComponentsLookup::StoredResources, "remove");
    }
    entity->Destroy();
}

MetaEntity* MetaContext::zoomLookAtEntity() {
    return GetGroup(MetaMatcher::ZoomLookAt()).GetSingleEntity();
}

bool MetaContext::isZoomLookAt() {
    return zoomLookAtEntity() != nullptr;
}

void MetaContext::isZoomLookAt(bool value) {
    MetaEntity* entity = zoomLookAtEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isZoomLookAt(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

MetaEntity* MetaContext::zoomOutLookAtEntity() {
    return GetGroup(MetaMatcher::ZoomOutLookAt()).GetSingleEntity();
}

bool MetaContext::isZoomOutLookAt() {
    return zoomOutLookAtEntity() != nullptr;
}

void MetaContext::isZoomOutLookAt(bool value) {
    MetaEntity* entity = zoomOutLookAtEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isZoomOutLookAt(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

} // namespace Quillon
