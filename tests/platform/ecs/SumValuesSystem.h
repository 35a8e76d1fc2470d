#pragma once

#include "TestContext.h"

namespace Quillon::Testing {

// Adds up the value of every entity whose value was added or replaced since its last pass.
class SumValuesSystem final : public ReactiveSystem<TestEntity> {
public:
    explicit SumValuesSystem(TestContext& context)
        : ReactiveSystem(context.CreateCollector(Matcher::AllOf({kValue}).Added())) {}
    long sum = 0;

protected:
    bool Filter(TestEntity& entity) override { return entity.HasComponent(kValue); }
    void Execute(std::span<TestEntity* const> entities) override {
        for (TestEntity* entity : entities) {
            sum += entity->value();
        }
    }
};

} // namespace Quillon::Testing
