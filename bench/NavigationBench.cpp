// Navigation hot paths: the bake of a level-sized mesh and a navigation tick with many agents.

#include "platform/navigation/NavigationWorld.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <random>
#include <vector>

namespace Quillon {
namespace {

// A 200 x 200 m ground with 50 buildings, the size of a level of the game.
std::vector<NavMeshBuildSource> LevelSources() {
    std::vector<NavMeshBuildSource> sources;
    sources.push_back({NavMeshSourceShape::Plane, NavMeshSourceKind::Walkable, glm::mat4(1.0f),
                       glm::vec3{0.0f}, glm::vec3{200.0f, 0.0f, 200.0f}});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-90.0f, 90.0f), extent(4.0f, 14.0f), turn(0.0f, 3.1416f);
    for (int i = 0; i < 50; ++i) {
        const glm::mat4 pose =
            glm::rotate(glm::translate(glm::mat4(1.0f), {place(random), 0.0f, place(random)}), turn(random),
                        glm::vec3{0.0f, 1.0f, 0.0f});
        const float height = extent(random);
        sources.push_back({NavMeshSourceShape::Box, NavMeshSourceKind::Solid, pose,
                           glm::vec3{0.0f, height / 2, 0.0f},
                           glm::vec3{extent(random), height, extent(random)}});
    }
    return sources;
}

void BM_NavMeshBakeLevel(benchmark::State& state) {
    const auto sources = LevelSources();
    NavigationWorld world;
    for (auto _ : state) {
        const NavMeshBakeReport report = world.Bake(sources);
        benchmark::DoNotOptimize(report.polygonCount);
    }
}
BENCHMARK(BM_NavMeshBakeLevel)->Unit(benchmark::kMillisecond);

void BM_NavigationTickAgentsFollowingPaths(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    NavigationWorld world;
    world.Bake(LevelSources());
    std::mt19937 random(11);
    std::uniform_real_distribution<float> side(-95.0f, 95.0f);
    std::vector<NavAgent*> agents;
    std::vector<NavMeshPath> paths;
    while (static_cast<int>(agents.size()) < agentCount) {
        // From the west edge to the east edge, so every agent walks the whole time.
        NavMeshPath path;
        world.CalculatePath({-95.0f, 0.0f, side(random)}, {95.0f, 0.0f, side(random)}, path);
        if (path.status() != NavMeshPathStatus::PathComplete) {
            continue;
        }
        NavAgent& agent = world.CreateAgent(path.corners().front());
        agent.speed(3.5f);
        agent.radius(0.5f);
        agent.SetPath(path);
        agents.push_back(&agent);
        paths.push_back(std::move(path));
    }
    int ticks = 0;
    for (auto _ : state) {
        world.Tick(1.0f / 60.0f);
        // Back to the start before the first agents could arrive.
        if (++ticks == 60 * 40) {
            state.PauseTiming();
            for (std::size_t i = 0; i < agents.size(); ++i) {
                agents[i]->Warp(paths[i].corners().front());
                agents[i]->SetPath(paths[i]);
            }
            ticks = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * agentCount);
}
BENCHMARK(BM_NavigationTickAgentsFollowingPaths)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A horde converging on one building: every agent is handed one of a few shared paths from the west
// edge to a single end point and walks it into the crowd there; a round ends when all have
// finished their paths or after 90 s, and they start again. finished_share tells how much of the
// crowd had finished when its rounds ended: a crowd round one point keeps most of it pushing.
void BM_NavigationTickCrowdArrivingAtOneEndPoint(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    NavigationWorld world;
    world.Bake(LevelSources());
    const glm::vec3 end{80.0f, 0.0f, 0.0f};
    std::mt19937 random(13);
    std::uniform_real_distribution<float> side(-90.0f, 90.0f), jitter(-1.5f, 1.5f);
    std::vector<NavMeshPath> routes;
    while (routes.size() < 8) {
        NavMeshPath path;
        world.CalculatePath({-90.0f, 0.0f, side(random)}, end, path);
        if (path.status() == NavMeshPathStatus::PathComplete) {
            routes.push_back(std::move(path));
        }
    }
    std::vector<NavAgent*> agents;
    std::vector<glm::vec3> starts;
    for (int i = 0; i < agentCount; ++i) {
        const NavMeshPath& route = routes[static_cast<std::size_t>(i) % routes.size()];
        const glm::vec3 start = route.corners().front() + glm::vec3{jitter(random), 0.0f, jitter(random)};
        NavAgent& agent = world.CreateAgent(start);
        agent.speed(3.5f + 0.5f * static_cast<float>(i % 3));
        agent.radius(0.4f);
        agent.SetPath(route);
        agents.push_back(&agent);
        starts.push_back(start);
    }
    int ticks = 0;
    double rounds = 0.0;
    double finishedShare = 0.0;
    for (auto _ : state) {
        world.Tick(1.0f / 60.0f);
        if (++ticks % 60 != 0) {
            continue;
        }
        state.PauseTiming();
        int finished = 0;
        for (const NavAgent* agent : agents) {
            finished += agent->hasFinishedPath() ? 1 : 0;
        }
        const bool allFinished = finished == agentCount;
        // A crowd that never settles would keep the bench in its cheapest state; start over instead.
        if (allFinished || ticks >= 60 * 90) {
            rounds += 1.0;
            finishedShare += static_cast<double>(finished) / agentCount;
            for (std::size_t i = 0; i < agents.size(); ++i) {
                agents[i]->Warp(starts[i]);
                agents[i]->SetPath(routes[i % routes.size()]);
            }
            ticks = 0;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * agentCount);
    // How much of the crowd had finished its path when a round ended (1 when every round settled).
    state.counters["finished_share"] = rounds > 0.0 ? finishedShare / rounds : 0.0;
}
BENCHMARK(BM_NavigationTickCrowdArrivingAtOneEndPoint)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quillon
