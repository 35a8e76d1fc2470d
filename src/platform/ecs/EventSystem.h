#pragma once

#include "platform/ecs/Context.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ListenersComponent.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>
#include <type_traits>
#include <vector>

namespace Quillon {

// An entity that carries listeners, as it was when a change started to be delivered. A listener
// may destroy another carrier (or let its entity be reused) before that carrier's turn comes.
template <class TEntity>
struct ListenerCarrier {
    TEntity* entity;
    unsigned generation;

    bool IsLive() const { return entity->isEnabled() && entity->generation() == generation; }
};

template <class TEntity>
void CopyCarriers(Group<TEntity>& group, std::vector<ListenerCarrier<TEntity>>& buffer) {
    buffer.clear();
    for (TEntity* entity : group.GetEntities()) {
        buffer.push_back({entity, entity->generation()});
    }
}

// Who hears a change of the component: listeners registered on any entity of the context, or
// only those on the changed entity; and which change: gaining or replacing it, or losing it.
enum class EventMark { SelfAdded, SelfRemoved, AnyAdded, AnyRemoved };

namespace Detail {
template <class>
struct ListenerCallback;
template <class TListener, class TEntity, class... Args>
struct ListenerCallback<void (TListener::*)(TEntity&, Args...)> {
    using Listener = TListener;
    using Entity = TEntity;
};

template <class TComponent, class TField>
std::type_identity<TComponent> FieldOwner(TField TComponent::*);

template <auto... Fields>
struct FieldsOf {
    using Component = void;
};
template <auto First, auto... Rest>
struct FieldsOf<First, Rest...> {
    using Component = typename decltype(FieldOwner(First))::type;
};
} // namespace Detail

// The event system of one event mark. Once per pass, for each entity collected (in collection
// order) that still shows the change: for an Any mark, the listeners of every carrier of the
// listener component (in group order), carrier by carrier; for a Self mark, the entity's own.
// Listeners are copied before they are called, so a listener may register or unregister
// listeners, itself included, without disturbing the calls under way. Listeners of an added or
// replaced component hear its fields; the component is held meanwhile, so every listener of
// one change hears the same values even when one of them replaces it.
//
// `ContextOf` picks the context out of the game's contexts object, `Callback` is the listener's
// method and `Fields` the component's fields it is handed, in order.
template <auto ContextOf, EventMark Mark, int Index, int ListenerIndex, auto Callback, auto... Fields>
class EventSystem : public ReactiveSystem<typename Detail::ListenerCallback<decltype(Callback)>::Entity> {
    using TEntity = typename Detail::ListenerCallback<decltype(Callback)>::Entity;
    using TListener = typename Detail::ListenerCallback<decltype(Callback)>::Listener;
    using TComponent = typename Detail::FieldsOf<Fields...>::Component;
    using Base = ReactiveSystem<TEntity>;

    static constexpr bool kAny = Mark == EventMark::AnyAdded || Mark == EventMark::AnyRemoved;
    static constexpr bool kAdded = Mark == EventMark::SelfAdded || Mark == EventMark::AnyAdded;
    static_assert(kAdded || sizeof...(Fields) == 0, "a removed component has no fields to hand out");

public:
    template <class TContexts>
    requires requires(TContexts& contexts) { *(contexts.*ContextOf); }
    explicit EventSystem(TContexts& contexts)
        : EventSystem(static_cast<Context<TEntity>&>(*(contexts.*ContextOf))) {}

    explicit EventSystem(Context<TEntity>& context)
        : Base(context.CreateCollector(kAdded ? Matcher::AllOf({Index}).Added()
                                              : Matcher::AllOf({Index}).Removed())),
          _context(context), _carriers(kAny ? &context.GetGroup(Matcher::AllOf({ListenerIndex})) : nullptr) {
        if constexpr (kAdded) {
            _context.AddPendingDelivery(Index, this->collector());
        }
    }

    ~EventSystem() override {
        if constexpr (kAdded) {
            _context.RemovePendingDelivery(Index, this->collector());
        }
    }

    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

protected:
    bool Filter(TEntity& entity) override {
        const bool changed = entity.HasComponent(Index) == kAdded;
        return kAny ? changed : changed && entity.HasComponent(ListenerIndex);
    }

    void Execute(std::span<TEntity* const> entities) override {
        for (TEntity* entity : entities) {
            // A listener of an earlier entity may have changed this one since the filter ran.
            if (!Filter(*entity)) {
                continue;
            }
            if constexpr (sizeof...(Fields) > 0) {
                const auto& component = entity->template Get<TComponent>(Index);
                ComponentHold<TEntity> hold(_context, &component);
                Deliver(*entity, component);
            } else {
                Deliver(*entity, 0);
            }
        }
    }

private:
    template <class TFields>
    void Deliver(TEntity& entity, const TFields& component) {
        if constexpr (kAny) {
            CopyCarriers(*_carriers, _carrierBuffer);
            for (const ListenerCarrier<TEntity>& carrier : _carrierBuffer) {
                if (carrier.IsLive() && carrier.entity->HasComponent(ListenerIndex)) {
                    CallListeners(*carrier.entity, entity, component);
                }
            }
        } else {
            CallListeners(entity, entity, component);
        }
    }

    template <class TFields>
    void CallListeners(TEntity& carrier, TEntity& entity, const TFields& component) {
        const auto& listeners = carrier.template Get<ListenersComponent<TListener>>(ListenerIndex).value;
        _listenerBuffer.assign(listeners.begin(), listeners.end());
        for (TListener* listener : _listenerBuffer) {
            if constexpr (sizeof...(Fields) > 0) {
                (listener->*Callback)(entity, component.*Fields...);
            } else {
                (listener->*Callback)(entity);
            }
        }
    }

    Context<TEntity>& _context;
    Group<TEntity>* _carriers;
    std::vector<ListenerCarrier<TEntity>> _carrierBuffer;
    std::vector<TListener*> _listenerBuffer;
};

} // namespace Quillon
