// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputEventSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/EventSystemSupport.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedRemovedListener.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>
#include <vector>

namespace Quillon {

// Calls every registered IAnyPressedListener for each Input entity that gained or replaced Pressed since the
// last pass.
class AnyPressedEventSystem final : public ReactiveSystem<InputEntity> {
public:
    explicit AnyPressedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Pressed().Added())),
          _carriers(contexts.input->GetGroup(InputMatcher::AnyPressedListener())) {}

protected:
    bool Filter(InputEntity& entity) override { return entity.isPressed(); }

    void Execute(std::span<InputEntity* const> entities) override {
        for (InputEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<InputEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyPressedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyPressedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyPressedListener* listener : _listenerBuffer) {
                    listener->OnAnyPressed(*entity);
                }
            }
        }
    }

private:
    Group<InputEntity>& _carriers;
    std::vector<ListenerCarrier<InputEntity>> _carrierBuffer;
    std::vector<IAnyPressedListener*> _listenerBuffer;
};

// Calls every registered IAnyPressedRemovedListener for each Input entity that lost Pressed since the last
// pass.
class AnyPressedRemovedEventSystem final : public ReactiveSystem<InputEntity> {
public:
    explicit AnyPressedRemovedEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Pressed().Removed())),
          _carriers(contexts.input->GetGroup(InputMatcher::AnyPressedRemovedListener())) {}

protected:
    bool Filter(InputEntity& entity) override { return !entity.isPressed(); }

    void Execute(std::span<InputEntity* const> entities) override {
        for (InputEntity* entity : entities) {
            if (!Filter(*entity)) {
                continue;
            }
            CopyCarriers(_carriers, _carrierBuffer);
            for (const ListenerCarrier<InputEntity>& carrier : _carrierBuffer) {
                if (!carrier.IsLive() || !carrier.entity->hasAnyPressedRemovedListener()) {
                    continue;
                }
                const auto& listeners = carrier.entity->anyPressedRemovedListener().value;
                _listenerBuffer.assign(listeners.begin(), listeners.end());
                for (IAnyPressedRemovedListener* listener : _listenerBuffer) {
                    listener->OnAnyPressedRemoved(*entity);
                }
            }
        }
    }

private:
    Group<InputEntity>& _carriers;
    std::vector<ListenerCarrier<InputEntity>> _carrierBuffer;
    std::vector<IAnyPressedRemovedListener*> _listenerBuffer;
};

InputEventSystems::InputEventSystems(Contexts& contexts) : Feature("InputEventSystems") {
    Add<AnyPressedEventSystem>(contexts);
    Add<AnyPressedRemovedEventSystem>(contexts);
}

} // namespace Quillon
