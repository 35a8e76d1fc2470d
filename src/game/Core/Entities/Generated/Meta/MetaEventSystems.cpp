// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/EventSystemSupport.h"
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
#include "platform/ecs/Context.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>
#include <vector>

namespace Quillon {

// Calls every registered IAnyConfirmIAPListener for each Meta entity that gained or replaced ConfirmIAP since
// the last pass.
class AnyConfirmIAPEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyConfirmIAPEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::ConfirmIAP().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnyConfirmIAPListener())) {
    }

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasConfirmIAP(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const ConfirmIAPComponent& component = entity->confirmIAP();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyConfirmIAPListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyConfirmIAPListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyConfirmIAPListener* listener : _listenerBuffer) {
                    listener->OnAnyConfirmIAP(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyConfirmIAPListener*> _listenerBuffer;
};

// Calls every registered IAnyCurrentLevelListener for each Meta entity that gained or replaced CurrentLevel
// since the last pass.
class AnyCurrentLevelEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyCurrentLevelEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::CurrentLevel().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyCurrentLevelListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasCurrentLevel(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const CurrentLevelComponent& component = entity->currentLevel();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyCurrentLevelListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyCurrentLevelListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyCurrentLevelListener* listener : _listenerBuffer) {
                    listener->OnAnyCurrentLevel(*entity, component.number, component.levelConfig);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyCurrentLevelListener*> _listenerBuffer;
};

// Calls every registered IAnyCurrentSkinListener for each Meta entity that gained or replaced CurrentSkin
// since the last pass.
class AnyCurrentSkinEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyCurrentSkinEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::CurrentSkin().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyCurrentSkinListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasCurrentSkin(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const CurrentSkinComponent& component = entity->currentSkin();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyCurrentSkinListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyCurrentSkinListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyCurrentSkinListener* listener : _listenerBuffer) {
                    listener->OnAnyCurrentSkin(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyCurrentSkinListener*> _listenerBuffer;
};

// Calls every registered IAnyCurrentZoneListener for each Meta entity that gained or replaced CurrentZone
// since the last pass.
class AnyCurrentZoneEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyCurrentZoneEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::CurrentZone().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyCurrentZoneListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasCurrentZone(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const CurrentZoneComponent& component = entity->currentZone();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyCurrentZoneListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyCurrentZoneListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyCurrentZoneListener* listener : _listenerBuffer) {
                    listener->OnAnyCurrentZone(*entity, component.number, component.config);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyCurrentZoneListener*> _listenerBuffer;
};

// Calls every registered IAnyGameResultListener for each Meta entity that gained or replaced GameResult since
// the last pass.
class AnyGameResultEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyGameResultEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameResult().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnyGameResultListener())) {
    }

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasGameResult(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const GameResultComponent& component = entity->gameResult();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyGameResultListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyGameResultListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyGameResultListener* listener : _listenerBuffer) {
                    listener->OnAnyGameResult(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyGameResultListener*> _listenerBuffer;
};

// Calls every registered IAnyGameStateListener for each Meta entity that gained or replaced GameState since
// the last pass.
class AnyGameStateEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyGameStateEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnyGameStateListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasGameState(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const GameStateComponent& component = entity->gameState();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyGameStateListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyGameStateListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyGameStateListener* listener : _listenerBuffer) {
                    listener->OnAnyGameState(*entity, component.current, component.previous);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyGameStateListener*> _listenerBuffer;
};

// Calls every registered IAnyLevelLoadingListener for each Meta entity that gained or replaced LevelLoading
// since the last pass.
class AnyLevelLoadingEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyLevelLoadingEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::LevelLoading().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyLevelLoadingListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasLevelLoading(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const LevelLoadingComponent& component = entity->levelLoading();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyLevelLoadingListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyLevelLoadingListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyLevelLoadingListener* listener : _listenerBuffer) {
                    listener->OnAnyLevelLoading(*entity, component.task);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyLevelLoadingListener*> _listenerBuffer;
};

// Calls every registered IAnyLevelProgressListener for each Meta entity that gained or replaced LevelProgress
// since the last pass.
class AnyLevelProgressEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyLevelProgressEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::LevelProgress().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyLevelProgressListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasLevelProgress(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const LevelProgressComponent& component = entity->levelProgress();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyLevelProgressListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyLevelProgressListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyLevelProgressListener* listener : _listenerBuffer) {
                    listener->OnAnyLevelProgress(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyLevelProgressListener*> _listenerBuffer;
};

// Calls every registered IAnyOfferListener for each Meta entity that gained or replaced Offer since the last
// pass.
class AnyOfferEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyOfferEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::Offer().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnyOfferListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasOffer(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const OfferComponent& component = entity->offer();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyOfferListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyOfferListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyOfferListener* listener : _listenerBuffer) {
                    listener->OnAnyOffer(*entity, component.value, component.queueIdx);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyOfferListener*> _listenerBuffer;
};

// Calls every registered IAnyRequestIAPListener for each Meta entity that gained or replaced RequestIAP since
// the last pass.
class AnyRequestIAPEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyRequestIAPEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::RequestIAP().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnyRequestIAPListener())) {
    }

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasRequestIAP(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const RequestIAPComponent& component = entity->requestIAP();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyRequestIAPListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyRequestIAPListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyRequestIAPListener* listener : _listenerBuffer) {
                    listener->OnAnyRequestIAP(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyRequestIAPListener*> _listenerBuffer;
};

// Calls every registered IAnyRoundResourcesListener for each Meta entity that gained or replaced
// RoundResources since the last pass.
class AnyRoundResourcesEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyRoundResourcesEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::RoundResources().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyRoundResourcesListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasRoundResources(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const RoundResourcesComponent& component = entity->roundResources();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyRoundResourcesListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyRoundResourcesListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyRoundResourcesListener* listener : _listenerBuffer) {
                    listener->OnAnyRoundResources(*entity, component.values);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyRoundResourcesListener*> _listenerBuffer;
};

// Calls every registered IAnySignalListener for each Meta entity that gained or replaced Signal since the
// last pass.
class AnySignalEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnySignalEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::Signal().Added())),
          _context(*contexts.meta), _carriers(contexts.meta->GetGroup(MetaMatcher::AnySignalListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasSignal(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const SignalComponent& component = entity->signal();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnySignalListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anySignalListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnySignalListener* listener : _listenerBuffer) {
                    listener->OnAnySignal(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnySignalListener*> _listenerBuffer;
};

// Calls every registered IAnySkinUnlockedListener for each Meta entity that gained or replaced SkinUnlocked
// since the last pass.
class AnySkinUnlockedEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnySkinUnlockedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::SkinUnlocked().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnySkinUnlockedListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasSkinUnlocked(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const SkinUnlockedComponent& component = entity->skinUnlocked();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnySkinUnlockedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anySkinUnlockedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnySkinUnlockedListener* listener : _listenerBuffer) {
                    listener->OnAnySkinUnlocked(*entity, component.skin);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnySkinUnlockedListener*> _listenerBuffer;
};

// Calls every registered IAnyStartPurchaseIAPListener for each Meta entity that gained or replaced
// StartPurchaseIAP since the last pass.
class AnyStartPurchaseIAPEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyStartPurchaseIAPEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::StartPurchaseIAP().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyStartPurchaseIAPListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasStartPurchaseIAP(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const StartPurchaseIAPComponent& component = entity->startPurchaseIAP();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyStartPurchaseIAPListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyStartPurchaseIAPListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyStartPurchaseIAPListener* listener : _listenerBuffer) {
                    listener->OnAnyStartPurchaseIAP(*entity, component.value);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyStartPurchaseIAPListener*> _listenerBuffer;
};

// Calls every registered IAnyStoredResourcesListener for each Meta entity that gained or replaced
// StoredResources since the last pass.
class AnyStoredResourcesEventSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit AnyStoredResourcesEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::StoredResources().Added())),
          _context(*contexts.meta),
          _carriers(contexts.meta->GetGroup(MetaMatcher::AnyStoredResourcesListener())) {}

protected:
    bool Filter(MetaEntity& entity) override { return entity.hasStoredResources(); }

    void Execute(std::span<MetaEntity* const> entities) override {
        for (MetaEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            const StoredResourcesComponent& component = entity->storedResources();
            // A listener may replace the component; held, its instance keeps the values every
            // listener of this change hears.
            ComponentHold<MetaEntity> hold(_context, &component);
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<MetaEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyStoredResourcesListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyStoredResourcesListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyStoredResourcesListener* listener : _listenerBuffer) {
                    listener->OnAnyStoredResources(*entity, component.values);
                }
            }
        }
    }

private:
    Context<MetaEntity>& _context;
    Group<MetaEntity>& _carriers;
    std::vector<ListenerCarrier<MetaEntity>> _carrierBuffer;
    std::vector<IAnyStoredResourcesListener*> _listenerBuffer;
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
