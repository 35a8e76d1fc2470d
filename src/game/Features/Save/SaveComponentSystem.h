#pragma once

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>
#include <string>
#include <utility>

namespace Quillon {

// Keeps one component of a context in the store under one key: after the component is added,
// replaced or removed anywhere, the first collected entity that still has it is stored as an
// object value (or the key is deleted when none has it), and a save request is raised.
//
// A subclass names the component by the value type `TComponent` (what is stored) and its index
// in the context's lookup, given to the constructor: the collector is built there, before a
// subclass override could be called.
template <class TEntity, class TComponent>
class SaveComponentSystem : public ReactiveSystem<TEntity>, public IInjectable {
public:
    void Inject(DiContainer& container) override { _storage = &container.Resolve<IStorageService>(); }

    int GetComponentIDX() const { return _componentIdx; }

protected:
    SaveComponentSystem(Contexts& contexts, Context<TEntity>& context, std::string saveKey, int componentIdx)
        : SaveComponentSystem(contexts, context, std::move(saveKey), componentIdx,
                              Matcher::AllOf({componentIdx})) {}

    bool Filter(TEntity& entity) override { return true; }

    void Execute(std::span<TEntity* const> entities) override {
        bool stored = false;
        for (TEntity* entity : entities) {
            if (entity->isEnabled() && _matcher.Matches(*entity)) {
                const auto& component = static_cast<const TComponent&>(*entity->GetComponent(_componentIdx));
                _storage->SetObject(_saveKey, component);
                stored = true;
                break;
            }
        }
        if (!stored) {
            _storage->DeleteKey(_saveKey);
        }
        _contexts.meta->flagSaveRequest(true);
    }

    Contexts& _contexts;
    Context<TEntity>& _context;
    std::string _saveKey;
    Matcher _matcher;
    IStorageService* _storage = nullptr;

private:
    SaveComponentSystem(Contexts& contexts, Context<TEntity>& context, std::string saveKey, int componentIdx,
                        Matcher matcher)
        : ReactiveSystem<TEntity>(context.CreateCollector(matcher.AddedOrRemoved())), _contexts(contexts),
          _context(context), _saveKey(std::move(saveKey)), _matcher(std::move(matcher)),
          _componentIdx(componentIdx) {}

    int _componentIdx;
};

} // namespace Quillon
