#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"

#include <span>
#include <vector>

namespace Quillon {

// An execute system that owns a collector. Each pass: take what was collected, keep what
// passes the filter at that moment, empty the collector, and call Execute once with the kept
// entities when there are any. The kept entities are retained for the call (the collector hands
// its retain over), and the buffer is reused from pass to pass. Whether Filter or Execute
// throws or not, the pass ends with the collector empty and nothing retained by the system.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(Collector<TEntity> collector) : _collector(std::move(collector)) {}

    void Execute() final {
        if (_collector.count() == 0) {
            return;
        }
        struct ReleaseOnExit {
            ReactiveSystem* system;
            ~ReleaseOnExit() {
                for (TEntity* entity : system->_buffer) {
                    entity->Release(system->_retains);
                }
                system->_buffer.clear();
            }
        } releaseOnExit{this};
        _collector.TakeCollectedEntities(_buffer, _retains,
                                         [this](TEntity& entity) { return Filter(entity); });
        if (!_buffer.empty()) {
            Execute(std::span<TEntity* const>(_buffer.data(), _buffer.size()));
        }
    }

    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override { _collector.ClearCollectedEntities(); }

protected:
    const Collector<TEntity>& collector() const { return _collector; }

    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(std::span<TEntity* const> entities) = 0;

private:
    Collector<TEntity> _collector;
    std::vector<TEntity*> _buffer;
    RetainSet _retains{this};
};

} // namespace Quillon
