// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"

#include "game/Core/Entities/Generated/Components/ConfirmIAPComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentLevelComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentSkinComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentZoneComponent.h"
#include "game/Core/Entities/Generated/Components/GameResultComponent.h"
#include "game/Core/Entities/Generated/Components/GameStateComponent.h"
#include "game/Core/Entities/Generated/Components/LevelLoadingComponent.h"
#include "game/Core/Entities/Generated/Components/LevelProgressComponent.h"
#include "game/Core/Entities/Generated/Components/OfferComponent.h"
#include "game/Core/Entities/Generated/Components/RequestIAPComponent.h"
#include "game/Core/Entities/Generated/Components/RoundResourcesComponent.h"
#include "game/Core/Entities/Generated/Components/SignalComponent.h"
#include "game/Core/Entities/Generated/Components/SkinUnlockedComponent.h"
#include "game/Core/Entities/Generated/Components/StartPurchaseIAPComponent.h"
#include "game/Core/Entities/Generated/Components/StoredResourcesComponent.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Listeners/IAnyConfirmIAPListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentLevelListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentSkinListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentZoneListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameResultListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLevelLoadingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLevelProgressListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyOfferListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyRequestIAPListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyRoundResourcesListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnySignalListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnySkinUnlockedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyStartPurchaseIAPListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyStoredResourcesListener.h"
#include "platform/ecs/EventSystem.h"

namespace Quillon {

// Calls every registered IAnyConfirmIAPListener for each Meta entity that gained or replaced ConfirmIAP since
// the last pass.
class AnyConfirmIAPEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::ConfirmIAP,
                         MetaComponentsLookup::AnyConfirmIAPListener,
                         &IAnyConfirmIAPListener::OnAnyConfirmIAP, &ConfirmIAPComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyCurrentLevelListener for each Meta entity that gained or replaced CurrentLevel
// since the last pass.
class AnyCurrentLevelEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::CurrentLevel,
                         MetaComponentsLookup::AnyCurrentLevelListener,
                         &IAnyCurrentLevelListener::OnAnyCurrentLevel, &CurrentLevelComponent::number,
                         &CurrentLevelComponent::levelConfig> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyCurrentSkinListener for each Meta entity that gained or replaced CurrentSkin
// since the last pass.
class AnyCurrentSkinEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::CurrentSkin,
                         MetaComponentsLookup::AnyCurrentSkinListener,
                         &IAnyCurrentSkinListener::OnAnyCurrentSkin, &CurrentSkinComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyCurrentZoneListener for each Meta entity that gained or replaced CurrentZone
// since the last pass.
class AnyCurrentZoneEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::CurrentZone,
                         MetaComponentsLookup::AnyCurrentZoneListener,
                         &IAnyCurrentZoneListener::OnAnyCurrentZone, &CurrentZoneComponent::number,
                         &CurrentZoneComponent::config> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyGameResultListener for each Meta entity that gained or replaced GameResult since
// the last pass.
class AnyGameResultEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::GameResult,
                         MetaComponentsLookup::AnyGameResultListener,
                         &IAnyGameResultListener::OnAnyGameResult, &GameResultComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyGameStateListener for each Meta entity that gained or replaced GameState since
// the last pass.
class AnyGameStateEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::GameState,
                         MetaComponentsLookup::AnyGameStateListener, &IAnyGameStateListener::OnAnyGameState,
                         &GameStateComponent::current, &GameStateComponent::previous> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyLevelLoadingListener for each Meta entity that gained or replaced LevelLoading
// since the last pass.
class AnyLevelLoadingEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::LevelLoading,
                         MetaComponentsLookup::AnyLevelLoadingListener,
                         &IAnyLevelLoadingListener::OnAnyLevelLoading, &LevelLoadingComponent::task> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyLevelProgressListener for each Meta entity that gained or replaced LevelProgress
// since the last pass.
class AnyLevelProgressEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::LevelProgress,
                         MetaComponentsLookup::AnyLevelProgressListener,
                         &IAnyLevelProgressListener::OnAnyLevelProgress, &LevelProgressComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyOfferListener for each Meta entity that gained or replaced Offer since the last
// pass.
class AnyOfferEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::Offer,
                         MetaComponentsLookup::AnyOfferListener, &IAnyOfferListener::OnAnyOffer,
                         &OfferComponent::value, &OfferComponent::queueIdx> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyRequestIAPListener for each Meta entity that gained or replaced RequestIAP since
// the last pass.
class AnyRequestIAPEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::RequestIAP,
                         MetaComponentsLookup::AnyRequestIAPListener,
                         &IAnyRequestIAPListener::OnAnyRequestIAP, &RequestIAPComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyRoundResourcesListener for each Meta entity that gained or replaced
// RoundResources since the last pass.
class AnyRoundResourcesEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::RoundResources,
                         MetaComponentsLookup::AnyRoundResourcesListener,
                         &IAnyRoundResourcesListener::OnAnyRoundResources, &RoundResourcesComponent::values> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnySignalListener for each Meta entity that gained or replaced Signal since the
// last pass.
class AnySignalEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::Signal,
                         MetaComponentsLookup::AnySignalListener, &IAnySignalListener::OnAnySignal,
                         &SignalComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnySkinUnlockedListener for each Meta entity that gained or replaced SkinUnlocked
// since the last pass.
class AnySkinUnlockedEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::SkinUnlocked,
                         MetaComponentsLookup::AnySkinUnlockedListener,
                         &IAnySkinUnlockedListener::OnAnySkinUnlocked, &SkinUnlockedComponent::skin> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyStartPurchaseIAPListener for each Meta entity that gained or replaced
// StartPurchaseIAP since the last pass.
class AnyStartPurchaseIAPEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::StartPurchaseIAP,
                         MetaComponentsLookup::AnyStartPurchaseIAPListener,
                         &IAnyStartPurchaseIAPListener::OnAnyStartPurchaseIAP,
                         &StartPurchaseIAPComponent::value> {
    using EventSystem::EventSystem;
};

// Calls every registered IAnyStoredResourcesListener for each Meta entity that gained or replaced
// StoredResources since the last pass.
class AnyStoredResourcesEventSystem final
    : public EventSystem<&Contexts::meta, EventMark::AnyAdded, MetaComponentsLookup::StoredResources,
                         MetaComponentsLookup::AnyStoredResourcesListener,
                         &IAnyStoredResourcesListener::OnAnyStoredResources,
                         &StoredResourcesComponent::values> {
    using EventSystem::EventSystem;
};

MetaEventSystems::MetaEventSystems(Contexts& contexts) : Feature("MetaEventSystems") {
    Add<AnyConfirmIAPEventSystem>(contexts);
    Add<AnyCurrentLevelEventSystem>(contexts);
    Add<AnyCurrentSkinEventSystem>(contexts);
    Add<AnyCurrentZoneEventSystem>(contexts);
    Add<AnyGameResultEventSystem>(contexts);
    Add<AnyGameStateEventSystem>(contexts);
    Add<AnyLevelLoadingEventSystem>(contexts);
    Add<AnyLevelProgressEventSystem>(contexts);
    Add<AnyOfferEventSystem>(contexts);
    Add<AnyRequestIAPEventSystem>(contexts);
    Add<AnyRoundResourcesEventSystem>(contexts);
    Add<AnySignalEventSystem>(contexts);
    Add<AnySkinUnlockedEventSystem>(contexts);
    Add<AnyStartPurchaseIAPEventSystem>(contexts);
    Add<AnyStoredResourcesEventSystem>(contexts);
}

} // namespace Quillon
