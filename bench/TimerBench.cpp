// The fixed step's timer pass with many timers pending (corpses, waves, turret and gun re-arms of a
// 2000-zombie level) and a few due on each step, as each due timer sets the next.
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerService.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

using namespace Quillon;

namespace {

void BM_TimerPassWithPendingTimers(benchmark::State& state) {
    ApplicationSettings settings;
    settings.assetRoot = "/nonexistent-bench-assets";
    Application app(settings);
    Contexts contexts;
    FrameTimer frameTimer(app);
    DiContainer container;
    container.BindInstance(contexts);
    container.BindInstance(frameTimer);
    container.Install<TimerInstaller>();
    TimerService& timers = container.Resolve<TimerService>();
    TimerSystem system(contexts);
    container.Inject(system);

    // Each timer re-arms itself 1 to 20 s later: a steady population of `pending` timers.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> delay(1.0f, 20.0f);
    std::function<void()> rearm = [&] { timers.SetTimer(delay(random), rearm); };
    for (int i = 0; i < state.range(0); ++i) {
        timers.SetTimer(delay(random), rearm);
    }
    for (auto _ : state) {
        app.RunFrame(0.02);
        frameTimer.Update();
        system.Execute();
    }
    state.counters["timers"] = static_cast<double>(contexts.game->GetGroup(GameMatcher::Timer()).count());
}
BENCHMARK(BM_TimerPassWithPendingTimers)->Arg(1000)->Arg(10000);

} // namespace
