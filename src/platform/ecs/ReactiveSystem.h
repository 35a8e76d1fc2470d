#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"

#include <span>
#include <vector>

namespace Quillon {

// An execute system that owns a collector. Each pass: take what was collected, keep what
// passes the filter at that moment, empty the collector, and call Execute once with the kept
// entities when there are any. The kept entities are retained for the call, and the buffer is
// reused from pass to pass.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(Collector<TEntity> collector) : _collector(std::move(collector)) {}

    void Execute() final {
        if (_collector.count() == 0) {
            return;
        }
        // A throw from Filter or the handler ends the pass as a normal pass ends: the kept
        // entities are released and, when the collector was not emptied yet, it is emptied,
        // so the next pass starts clean. Changes made during the handler stay collected.
        struct EndPass {
            ReactiveSystem* system;
            bool collectorCleared = false;
            ~EndPass() {
                if (!collectorCleared) {
                    system->_collector.ClearCollectedEntities();
                }
                for (TEntity* entity : system->_buffer) {
                    entity->Release(system);
                }
                system->_buffer.clear();
            }
        } endPass{this};
        for (TEntity* entity : _collector.collectedEntities()) {
            if (Filter(*entity)) {
                entity->Retain(this);
                _buffer.push_back(entity);
            }
        }
        _collector.ClearCollectedEntities();
        endPass.collectorCleared = true;
        if (_buffer.empty()) {
            return;
        }
        Execute(std::span<TEntity* const>(_buffer.data(), _buffer.size()));
    }

    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override { _collector.ClearCollectedEntities(); }

protected:
    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(std::span<TEntity* const> entities) = 0;

private:
    Collector<TEntity> _collector;
    std::vector<TEntity*> _buffer;
};

} // namespace Quillon
