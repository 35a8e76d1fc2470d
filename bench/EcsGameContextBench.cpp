// Entity operations on the generated Game context (145 component slots), at the sizes a level
// reaches and beyond. Each workload runs with 10,000 and 100,000 entities where the size matters.
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Quillon;

namespace {
// Time per entity (or per operation) rather than per benchmark iteration.
void PerItem(benchmark::State& state, long itemsPerIteration) {
    // kIsRate divides the item total by the elapsed time and kInvert turns that upside down,
    // giving seconds per item. For example, 100 iterations of 10,000 items in 0.05 s are 1,000,000
    // items, reported as 50 ns. The caller must pass the number of items one pass of its timed
    // loop handles, or the figure is off by that factor.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Entity i starts at x = i with a velocity of 1 along x. The result holds plain pointers to
// entities made by the context, so they are of use only while that context and the entities live.
std::vector<GameEntity*> MakeMovers(GameContext& context, int count) {
    std::vector<GameEntity*> entities;
    entities.reserve(count);
    for (int i = 0; i < count; ++i) {
        GameEntity* entity = context.CreateEntity();
        entity->AddPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        entity->AddVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
        entities.push_back(entity);
    }
    return entities;
}

// Sums the health of the entities its collector gathered since the last pass. The collector is
// created in the constructor, so a system has to be built before the changes it should see.
class ReadHealthSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ReadHealthSystem(GameContext& context)
        : ReactiveSystem(context.CreateCollector(GameMatcher::Health().Added())) {}
    double sum = 0;

protected:
    // Checked again at the time of the pass, since an entity may have lost its health after it was
    // collected, and Execute reads the component without a test of its own.
    bool Filter(GameEntity& entity) override { return entity.hasHealth(); }
    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            sum += entity->health().value;
        }
    }
};
} // namespace

static void BM_Game_CreateAndDestroyWithOneComponent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameContext context;
    std::vector<GameEntity*> entities;
    entities.reserve(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            GameEntity* entity = context.CreateEntity();
            entity->AddHealth(1.0f);
            entities.push_back(entity);
        }
        for (GameEntity* entity : entities) {
            entity->Destroy();
        }
        // The pointers are stale after Destroy and must go before the next round. clear() keeps
        // the reserved capacity, so later rounds add their entities without allocating.
        entities.clear();
    }
    PerItem(state, count);
}
BENCHMARK(BM_Game_CreateAndDestroyWithOneComponent)->Arg(10000)->Arg(100000);

static void BM_Game_ReplaceDataComponent(benchmark::State& state) {
    // No group or collector is requested in this bench, in contrast to the two below that replace
    // health while something watches it.
    GameContext context;
    GameEntity* entity = context.CreateEntity();
    entity->AddHealth(0.0f);
    float value = 0.0f;
    for (auto _ : state) {
        entity->ReplaceHealth(value);
        value += 1.0f;
    }
    benchmark::DoNotOptimize(entity->health().value);
    PerItem(state, 1);
}
BENCHMARK(BM_Game_ReplaceDataComponent);

static void BM_Game_AddReplaceRemoveWithGroupWatching(benchmark::State& state) {
    GameContext context;
    Group<GameEntity>& group = context.GetGroup(GameMatcher::Health());
    GameEntity* entity = context.CreateEntity();
    for (auto _ : state) {
        entity->AddHealth(1.0f);
        entity->ReplaceHealth(2.0f);
        entity->RemoveHealth();
    }
    benchmark::DoNotOptimize(group.count());
    // One item here is the whole add, replace and remove round, so per_item covers three
    // operations.
    PerItem(state, 1);
}
BENCHMARK(BM_Game_AddReplaceRemoveWithGroupWatching);

static void BM_Game_IterateGroupReadingTwoComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameContext context;
    Group<GameEntity>& group =
        context.GetGroup(Matcher::AllOf({GameMatcher::Position(), GameMatcher::Velocity()}));
    // The returned pointers are not needed: the group was requested first and gives access to the
    // same entities.
    MakeMovers(context, count);
    for (auto _ : state) {
        float sum = 0.0f;
        for (GameEntity* entity : group.GetEntities()) {
            sum += entity->position().value.x + entity->velocity().value.x;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerItem(state, count);
}
BENCHMARK(BM_Game_IterateGroupReadingTwoComponents)->Arg(10000)->Arg(100000);

static void BM_Game_ReactivePassAfterReplacingEach(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameContext context;
    ReadHealthSystem system(context);
    std::vector<GameEntity*> entities;
    entities.reserve(count);
    for (int i = 0; i < count; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddHealth(static_cast<float>(i));
    }
    // The override of Execute that takes a span hides the inherited one without arguments and is
    // protected as well, so the pass is called through the interface.
    IExecuteSystem& pass = system;
    // Uses up what the AddHealth calls above left in the collector, so the first timed round
    // starts like the later ones, with only its own replacements to handle.
    pass.Execute();
    float value = 0.0f;
    for (auto _ : state) {
        for (GameEntity* entity : entities) {
            entity->ReplaceHealth(value);
        }
        pass.Execute();
        value += 1.0f;
    }
    benchmark::DoNotOptimize(system.sum);
    PerItem(state, count);
}
BENCHMARK(BM_Game_ReactivePassAfterReplacingEach)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_Game_GetComponentByHandleInRandomOrder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameContext context;
    std::vector<EntityRef<GameEntity>> handles;
    for (GameEntity* entity : MakeMovers(context, count)) {
        handles.emplace_back(entity);
    }
    std::mt19937 random(12345);
    // Shuffled so that the reads do not follow creation order. The fixed seed repeats the same
    // order from run to run, which keeps results comparable.
    std::shuffle(handles.begin(), handles.end(), random);
    for (auto _ : state) {
        float sum = 0.0f;
        for (const EntityRef<GameEntity>& handle : handles) {
            sum += handle->position().value.x;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerItem(state, count);
}
BENCHMARK(BM_Game_GetComponentByHandleInRandomOrder)->Arg(10000)->Arg(100000);
