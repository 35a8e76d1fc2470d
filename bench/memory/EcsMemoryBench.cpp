// Heap cost of Game entities: bytes held per entity carrying three data components, measured with
// the counting allocator of the tests. Its own program, so the counting does not slow the others.
#include "game/Core/Entities/Generated/Contexts.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

static void BM_Game_HeapBytesPerEntityWithThreeComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double bytesPerEntity = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto contexts = std::make_unique<Contexts>();
        std::vector<GameEntity*> entities;
        entities.reserve(count);
        state.ResumeTiming();
        const long before = LiveHeapBytes();
        for (int i = 0; i < count; ++i) {
            GameEntity* entity = contexts->game->CreateEntity();
            entity->AddPosition(glm::vec3(static_cast<float>(i)));
            entity->AddVelocity(glm::vec3(1.0f));
            entity->AddHealth(100.0f);
            entities.push_back(entity);
        }
        bytesPerEntity = static_cast<double>(LiveHeapBytes() - before) / count;
        state.PauseTiming();
        contexts.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_entity"] = bytesPerEntity;
}
BENCHMARK(BM_Game_HeapBytesPerEntityWithThreeComponents)->Arg(10000)->Arg(100000)->Iterations(3);
