// Core entity operations: the costs every system pays.
#include "platform/ecs/SumValuesSystem.h"
#include "platform/ecs/TestContext.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// Used both for how many entities are created and as the multiplier for items processed, so the
// reported rate stays per entity if the number changes.
constexpr int kEntities = 10000;
} // namespace

static void BM_CreateAndDestroyEntity(benchmark::State& state) {
    TestContext context;
    // The group has to exist before the loop, so that gaining the value and being destroyed also
    // change a group's membership inside the timed part.
    context.GetGroup(Matcher::AllOf({kValue}));
    for (auto _ : state) {
        TestEntity* entity = context.CreateEntity();
        entity->AddValue(1);
        entity->Destroy();
    }
}
BENCHMARK(BM_CreateAndDestroyEntity);

static void BM_AddReplaceRemoveDataComponent(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Matcher::AllOf({kValue}));
    TestEntity* entity = context.CreateEntity();
    for (auto _ : state) {
        entity->AddValue(1);
        entity->ReplaceValue(2);
        // Removing the component puts the entity back as it was before the round; otherwise the
        // next AddValue would meet a value already there.
        entity->RemoveComponent(kValue);
    }
}
BENCHMARK(BM_AddReplaceRemoveDataComponent);

static void BM_SetAndClearFlag(benchmark::State& state) {
    TestContext context;
    context.GetGroup(Matcher::AllOf({kFlag}));
    TestEntity* entity = context.CreateEntity();
    for (auto _ : state) {
        entity->isFlag(true);
        entity->isFlag(false);
    }
}
BENCHMARK(BM_SetAndClearFlag);

static void BM_IterateGroupOf10000(benchmark::State& state) {
    TestContext context;
    // Asked for before the entities exist, so the group fills up as values are added and the timed
    // loop only walks it. With values 0 to 9999 one full walk sums to 49,995,000.
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    for (int i = 0; i < kEntities; ++i) {
        context.CreateEntity()->AddValue(i);
    }
    for (auto _ : state) {
        long sum = 0;
        for (TestEntity* entity : group.GetEntities()) {
            sum += entity->value();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_IterateGroupOf10000);

static void BM_ReactivePassOver10000Replaced(benchmark::State& state) {
    TestContext context;
    SumValuesSystem system(context);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < kEntities; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddValue(i);
    }
    IExecuteSystem& pass = system;
    for (auto _ : state) {
        for (TestEntity* entity : entities) {
            entity->ReplaceValue(entity->value() + 1);
        }
        pass.Execute();
    }
    benchmark::DoNotOptimize(system.sum);
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_ReactivePassOver10000Replaced);

// The generated event system of GameState delivering one change to 100 listeners.
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"

namespace {
class CountingGameStateListener final : public IAnyGameStateListener {
public:
    long calls = 0;
    void OnAnyGameState(MetaEntity&, GameState, GameState) override { ++calls; }
};
} // namespace

static void BM_EventSystemDeliversToListeners(benchmark::State& state) {
    Contexts contexts;
    MetaEventSystems events(contexts);
    // Sized once and never grown, because the address of each element is handed to an entity
    // below; a reallocation would leave those entities with dangling pointers.
    std::vector<CountingGameStateListener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& listener : listeners) {
        contexts.meta->CreateEntity()->AddAnyGameStateListener(&listener);
    }
    int turn = 0;
    for (auto _ : state) {
        // Even turns set Gameplay and odd turns MainMenu, so no round sets the state it already
        // has. The change has to come before events.Execute(), which delivers it to the listeners.
        contexts.meta->ReplaceGameState(turn % 2 == 0 ? GameState::Gameplay : GameState::MainMenu,
                                        GameState::None);
        events.Execute();
        ++turn;
    }
    benchmark::DoNotOptimize(listeners.front().calls);
    // One item is one delivery: with 100 listeners a round counts as 100 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventSystemDeliversToListeners)->Arg(1)->Arg(100);
