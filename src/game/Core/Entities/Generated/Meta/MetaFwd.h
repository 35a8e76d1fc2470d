// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

// The types of the Meta context, declared only.
class MetaContext;
class MetaEntity;

struct ActiveComponent;
struct AnglePositionComponent;
struct AnyConfirmIAPListenerComponent;
struct AnyCurrentLevelListenerComponent;
struct AnyCurrentSkinListenerComponent;
struct AnyCurrentZoneListenerComponent;
struct AnyGameResultListenerComponent;
struct AnyGameStateListenerComponent;
struct AnyLevelLoadingListenerComponent;
struct AnyLevelProgressListenerComponent;
struct AnyOfferListenerComponent;
struct AnyRequestIAPListenerComponent;
struct AnyRoundResourcesListenerComponent;
struct AnySignalListenerComponent;
struct AnySkinUnlockedListenerComponent;
struct AnyStartPurchaseIAPListenerComponent;
struct AnyStoredResourcesListenerComponent;
struct CloudSaveSyncCompletedComponent;
struct ConfirmIAPComponent;
struct CurrentLevelComponent;
struct CurrentSkinComponent;
struct CurrentZoneComponent;
struct GameResultComponent;
struct GameStateComponent;
struct HapticDisabledComponent;
struct LevelLoadedComponent;
struct LevelLoadingComponent;
struct LevelProgressComponent;
struct MainCameraComponent;
struct OfferComponent;
struct PositionComponent;
struct RequestIAPComponent;
struct ResourceComponent;
struct RoundCollectiblesComponent;
struct RoundResourcesComponent;
struct SaveRequestComponent;
struct SignalComponent;
struct SkinUnlockedComponent;
struct StartPurchaseIAPComponent;
struct StoredResourcesComponent;
struct TransformComponent;
struct VelocityComponent;
struct ZoomLookAtComponent;
struct ZoomOutLookAtComponent;

} // namespace Quillon
