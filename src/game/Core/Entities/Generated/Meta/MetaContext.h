// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/IContext.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "platform/ecs/Context.h"

namespace Quillon {

// The Meta context, with the accessors of its unique components and its index lookups.
class MetaContext final : public Context<MetaEntity>, public IContext {
public:
    MetaContext();

    const ContextInfo& contextInfo() const override { return Context::contextInfo(); }
    int count() const override { return Context::count(); }
    std::int64_t creationIndex() const override { return Context::creationIndex(); }
    void DestroyAllEntities() override { Context::DestroyAllEntities(); }
    void Reset() override { Context::Reset(); }

    // CurrentLevel
    MetaEntity* currentLevelEntity();
    CurrentLevelComponent& currentLevel();
    bool hasCurrentLevel();
    MetaEntity* SetCurrentLevel(int newNumber, const LevelConfig* newLevelConfig);
    void ReplaceCurrentLevel(int newNumber, const LevelConfig* newLevelConfig);
    void RemoveCurrentLevel();

    // CurrentSkin
    MetaEntity* currentSkinEntity();
    CurrentSkinComponent& currentSkin();
    bool hasCurrentSkin();
    MetaEntity* SetCurrentSkin(const Skin* newValue);
    void ReplaceCurrentSkin(const Skin* newValue);
    void RemoveCurrentSkin();

    // CurrentZone
    MetaEntity* currentZoneEntity();
    CurrentZoneComponent& currentZone();
    bool hasCurrentZone();
    MetaEntity* SetCurrentZone(int newNumber, const ZoneConfig* newConfig);
    void ReplaceCurrentZone(int newNumber, const ZoneConfig* newConfig);
    void RemoveCurrentZone();

    // GameResult
    MetaEntity* gameResultEntity();
    GameResultComponent& gameResult();
    bool hasGameResult();
    MetaEntity* SetGameResult(GameResult newValue);
    void ReplaceGameResult(GameResult newValue);
    void RemoveGameResult();

    // GameState
    MetaEntity* gameStateEntity();
    GameStateComponent& gameState();
    bool hasGameState();
    MetaEntity* SetGameState(GameState newCurrent, GameState newPrevious);
    void ReplaceGameState(GameState newCurrent, GameState newPrevious);
    void RemoveGameState();

    // HapticDisabled
    MetaEntity* hapticDisabledEntity();
    bool isHapticDisabled();
    void isHapticDisabled(bool value);

    // LevelLoaded
    MetaEntity* levelLoadedEntity();
    bool isLevelLoaded();
    void isLevelLoaded(bool value);

    // LevelLoading
    MetaEntity* levelLoadingEntity();
    LevelLoadingComponent& levelLoading();
    bool hasLevelLoading();
    MetaEntity* SetLevelLoading(const Task<>& newTask);
    void ReplaceLevelLoading(const Task<>& newTask);
    void RemoveLevelLoading();

    // LevelProgress
    MetaEntity* levelProgressEntity();
    LevelProgressComponent& levelProgress();
    bool hasLevelProgress();
    MetaEntity* SetLevelProgress(float newValue);
    void ReplaceLevelProgress(float newValue);
    void RemoveLevelProgress();

    // MainCamera
    MetaEntity* mainCameraEntity();
    MainCameraComponent& mainCamera();
    bool hasMainCamera();
    MetaEntity* SetMainCamera(Camera* newCamera);
    void ReplaceMainCamera(Camera* newCamera);
    void RemoveMainCamera();

    // Offer
    MetaEntity* offerEntity();
    OfferComponent& offer();
    bool hasOffer();
    MetaEntity* SetOffer(OfferType newValue, int newQueueIdx);
    void ReplaceOffer(OfferType newValue, int newQueueIdx);
    void RemoveOffer();

    // RoundCollectibles
    MetaEntity* roundCollectiblesEntity();
    RoundCollectiblesComponent& roundCollectibles();
    bool hasRoundCollectibles();
    MetaEntity* SetRoundCollectibles(const std::vector<std::string>& newKeys);
    void ReplaceRoundCollectibles(const std::vector<std::string>& newKeys);
    void RemoveRoundCollectibles();

    // RoundResources
    MetaEntity* roundResourcesEntity();
    RoundResourcesComponent& roundResources();
    bool hasRoundResources();
    MetaEntity* SetRoundResources(const std::map<ResourceType, int>& newValues);
    void ReplaceRoundResources(const std::map<ResourceType, int>& newValues);
    void RemoveRoundResources();

    // SaveRequest
    MetaEntity* saveRequestEntity();
    bool flagSaveRequest();
    void flagSaveRequest(bool value);

    // StoredResources
    MetaEntity* storedResourcesEntity();
    StoredResourcesComponent& storedResources();
    bool hasStoredResources();
    MetaEntity* SetStoredResources(const std::map<ResourceType, int>& newValues);
    void ReplaceStoredResources(const std::map<ResourceType, int>& newValues);
    void RemoveStoredResources();

    // ZoomLookAt
    MetaEntity* zoomLookAtEntity();
    bool isZoomLookAt();
    void isZoomLookAt(bool value);

    // ZoomOutLookAt
    MetaEntity* zoomOutLookAtEntity();
    bool isZoomOutLookAt();
    void isZoomOutLookAt(bool value);

private:
    static ContextInfo MakeContextInfo();
};

} // namespace Quillon
