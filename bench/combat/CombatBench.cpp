// The fixed step of a level full of zombies, and the speed of a headless round.
//
//   quillon_bench_combat [--zombies N]... [--measure-steps S] [--trace-allocations] [--rounds-only]
//
// For each N (500 and 2000 by default) the game boots headless on a copy of the shipped assets
// with the benchmark level (bench/combat/scenes/CombatBench.json: sixteen spawn points in a ring
// around four hideouts that cannot fall) and the scene cap raised to N. Once N zombies live, walk
// their routes and attack, it times S fixed steps (the whole fixed pass: the fixed-step tree and
// physics) and counts heap allocations in them. Then it plays the first shipped level for 600
// simulated seconds with nobody shooting and reports simulated seconds per wall second, and has the
// autoplay bot play six levels from a fresh store, reporting the same. --rounds-only runs only
// those two.
#include "game/Core/Boot/GameHost.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/app/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <execinfo.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

// Counts every allocation; with --trace-allocations, keeps the call stacks of those made inside a
// measured step (in fixed storage: the recorder must not allocate) and prints them at the end.
namespace {
std::atomic<long> allocationCount{0};
bool traceAllocations = false;
bool inMeasuredStep = false;
constexpr int kTraceDepth = 12;
constexpr int kTracedMost = 4096;
void* tracedStacks[kTracedMost][kTraceDepth];
int tracedDepths[kTracedMost];
int tracedCount = 0;
bool tracing = false; // backtrace may allocate itself

void NoteAllocation() {
    ++allocationCount;
    if (traceAllocations && inMeasuredStep && !tracing && tracedCount < kTracedMost) {
        tracing = true;
        tracedDepths[tracedCount] = backtrace(tracedStacks[tracedCount], kTraceDepth);
        ++tracedCount;
        tracing = false;
    }
}

void PrintTracedAllocations() {
    for (int i = 0; i < tracedCount; ++i) {
        std::fprintf(stderr, "allocation %d in a measured step:\n", i + 1);
        backtrace_symbols_fd(tracedStacks[i], tracedDepths[i], 2);
    }
}
} // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    NoteAllocation();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace fs = std::filesystem;
using namespace Quillon;
using WallClock = std::chrono::steady_clock;

namespace {

// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quillon-combat-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder from " + pattern);
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

void WriteJson(const fs::path& path, const nlohmann::json& value) {
    std::ofstream(path) << value.dump(2) << "\n";
}

// The shipped assets with the benchmark level as the only level, and room for `zombies`.
void PrepareAssets(const fs::path& root, int zombies) {
    const fs::path source = fs::path(QUILLON_SOURCE_DIR);
    fs::copy(source / "assets", root, fs::copy_options::recursive);
    fs::copy_file(source / "bench" / "combat" / "scenes" / "CombatBench.json",
                  root / "scenes" / "CombatBench.json");
    nlohmann::json build = ReadJson(root / "build.json");
    build["scenes"].push_back("CombatBench");
    WriteJson(root / "build.json", build);
    nlohmann::json zones = ReadJson(root / "config" / "ZoneList.json");
    for (auto& zone : zones["zones"]) {
        for (auto& level : zone["levels"]) {
            level["sceneName"] = "CombatBench";
        }
    }
    WriteJson(root / "config" / "ZoneList.json", zones);
    nlohmann::json enemy = ReadJson(root / "config" / "EnemyConfig.json");
    enemy["maxEnemiesOnScene"] = zombies;
    enemy["zombiePrewarmCount"] = zombies;
    enemy["enemyCorpsePrewarmCount"] = zombies / 4;
    // Attackers damage the hideouts, which hold out far longer than the run.
    enemy["minEnemyCountAbleToDmg"] = 1;
    WriteJson(root / "config" / "EnemyConfig.json", enemy);
}

struct StepSamples {
    std::vector<double> microseconds;
    std::vector<long> allocations;
    int livingAtEnd = 0;
    int attackingAtEnd = 0;
    int movingAtEnd = 0;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

StepSamples MeasureFullLevel(int zombies, int measureSteps) {
    ScratchFolder assets;
    ScratchFolder data;
    PrepareAssets(assets.path() / "assets", zombies);

    StepSamples samples;
    WallClock::time_point stepStart;
    long allocationsAtStart = 0;
    bool full = false;
    int settleSteps = 0;
    Group<GameEntity>* enemies = nullptr;
    Group<GameEntity>* attacking = nullptr;
    Group<GameEntity>* moving = nullptr;
    GameHostOptions options;
    options.assetRoot = assets.path() / "assets";
    options.dataDir = data.path();
    options.seed = 1;
    options.exec = {"LoadStage 0 0", "Play"};
    options.seconds = 600.0; // an upper bound: the hooks quit once the steps are measured
    options.onStarted = [&](Application& application) {
        // Taken once: making a matcher allocates, and the steps measured must show only the game's.
        GameContext& game = *Contexts::sharedInstance().game;
        enemies = &game.GetGroup(GameMatcher::Enemy());
        attacking = &game.GetGroup(GameMatcher::Attacking());
        moving = &game.GetGroup(GameMatcher::Moving());
        application.AddHook(LoopPhase::BeforeFixedUpdate, "bench: step start", [&] {
            allocationsAtStart = allocationCount.load();
            inMeasuredStep = full && settleSteps >= 250;
            stepStart = WallClock::now();
        });
        application.AddHook(LoopPhase::AfterFixedUpdate, "bench: step end", [&, zombies] {
            const auto elapsed =
                std::chrono::duration<double, std::micro>(WallClock::now() - stepStart).count();
            const long allocated = allocationCount.load() - allocationsAtStart;
            inMeasuredStep = false;
            const int living = enemies->count();
            if (!full) {
                // The scene is full once the cap is reached; a few seconds more let the first
                // arrivals reach their hideouts, so the steps measured walk and attack.
                full = living >= zombies;
                return;
            }
            if (++settleSteps < 250) {
                return;
            }
            samples.microseconds.push_back(elapsed);
            samples.allocations.push_back(allocated);
            if (static_cast<int>(samples.microseconds.size()) >= measureSteps) {
                samples.livingAtEnd = living;
                samples.attackingAtEnd = attacking->count();
                samples.movingAtEnd = moving->count();
                application.Quit();
            }
        });
    };
    std::ostringstream ignored;
    auto* previous = std::cout.rdbuf(ignored.rdbuf());
    const int exitCode = RunGameHost(options);
    std::cout.rdbuf(previous);
    if (exitCode != 0) {
        std::cerr << "combat bench: the game exited with " << exitCode << "\n";
    }
    return samples;
}

void ReportFullLevel(int zombies, const StepSamples& samples) {
    if (samples.microseconds.empty()) {
        std::printf("%5d zombies: the scene never filled up; nothing measured\n", zombies);
        return;
    }
    double total = 0.0;
    for (double value : samples.microseconds) {
        total += value;
    }
    long allocations = 0;
    long worst = 0;
    // The level grows its lists while the crowd first reaches its size (the first attacks, the most
    // attackers so far); the second half of the measured steps is the steady state.
    long steady = 0;
    std::size_t lastAllocating = 0;
    const std::size_t half = samples.allocations.size() / 2;
    for (std::size_t i = 0; i < samples.allocations.size(); ++i) {
        const long value = samples.allocations[i];
        allocations += value;
        worst = std::max(worst, value);
        steady += i >= half ? value : 0;
        lastAllocating = value != 0 ? i + 1 : lastAllocating;
    }
    const double steps = static_cast<double>(samples.microseconds.size());
    std::printf(
        "%5d zombies (%d living, %d moving, %d attacking): fixed step mean %.0f us, median %.0f us, "
        "p95 %.0f us; heap allocations per step mean %.2f, most %ld, last in step %zu, %ld in the second "
        "half (%zu steps)\n",
        zombies, samples.livingAtEnd, samples.movingAtEnd, samples.attackingAtEnd, total / steps,
        Percentile(samples.microseconds, 0.5), Percentile(samples.microseconds, 0.95),
        static_cast<double>(allocations) / steps, worst, lastAllocating, steady, samples.microseconds.size());
}

void MeasureHeadlessRound() {
    ScratchFolder data;
    GameHostOptions options;
    options.assetRoot = fs::path(QUILLON_SOURCE_DIR) / "assets";
    options.dataDir = data.path();
    options.seed = 1;
    options.exec = {"LoadStage 0 0", "Play"};
    constexpr double kSeconds = 600.0;
    options.seconds = kSeconds;
    std::ostringstream ignored;
    auto* previous = std::cout.rdbuf(ignored.rdbuf());
    const auto start = WallClock::now();
    const int exitCode = RunGameHost(options);
    const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
    std::cout.rdbuf(previous);
    std::printf(
        "headless first level, nobody shooting: %.0f simulated s in %.2f wall s = %.0f simulated s per "
        "wall s (exit %d)\n",
        kSeconds, wall, kSeconds / wall, exitCode);
}

// The shipped first zone and the next, played by the autoplay bot from a fresh store: simulated
// seconds per wall second from the end of start-up to the sixth level's end (level loads included).
void MeasureAutoplayLevels() {
    ScratchFolder data;
    GameHostOptions options;
    options.assetRoot = fs::path(QUILLON_SOURCE_DIR) / "assets";
    options.dataDir = data.path();
    options.seed = 1;
    options.autoplay = true;
    constexpr int kLevels = 6;
    options.levels = kLevels;
    double simStart = 0;
    double simEnd = 0;
    WallClock::time_point wallStart;
    WallClock::time_point wallEnd;
    options.onStarted = [&](Application& application) {
        simStart = application.unscaledTime();
        wallStart = WallClock::now();
        application.AddHook(LoopPhase::Draw, "Bench clock", [&application, &simEnd, &wallEnd] {
            simEnd = application.unscaledTime();
            wallEnd = WallClock::now();
        });
    };
    std::ostringstream output;
    auto* previous = std::cout.rdbuf(output.rdbuf());
    const int exitCode = RunGameHost(options);
    std::cout.rdbuf(previous);
    const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    const double simulated = simEnd - simStart;
    int wins = 0;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        wins += line.find("result=Success") != std::string::npos ? 1 : 0;
    }
    std::printf(
        "autoplay, %d levels from a fresh store (%d won): %.0f simulated s in %.2f wall s = %.0f simulated "
        "s per wall s (exit %d)\n",
        kLevels, wins, simulated, wall, simulated / wall, exitCode);
}

// Each run in a process of its own: a game run leaves process-wide state behind (the shared
// contexts, the physics and navigation worlds).
template <class Run>
void InChildProcess(Run run) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        run();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "combat bench: a run ended abnormally (status %d)\n", status);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    int measureSteps = 500;
    bool roundsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--zombies" && i + 1 < argc) {
            counts.push_back(std::stoi(argv[++i]));
        } else if (argument == "--trace-allocations") {
            traceAllocations = true;
        } else if (argument == "--rounds-only") {
            roundsOnly = true;
        } else if (argument == "--measure-steps" && i + 1 < argc) {
            measureSteps = std::stoi(argv[++i]);
        } else {
            std::cerr << "usage: quillon_bench_combat [--zombies N]... [--measure-steps S] "
                         "[--trace-allocations] [--rounds-only]\n";
            return 2;
        }
    }
    if (counts.empty()) {
        counts = {500, 2000};
    }
    for (int zombies : roundsOnly ? std::vector<int>{} : counts) {
        InChildProcess([&] {
            ReportFullLevel(zombies, MeasureFullLevel(zombies, measureSteps));
            PrintTracedAllocations();
        });
    }
    InChildProcess(MeasureHeadlessRound);
    InChildProcess(MeasureAutoplayLevels);
    return 0;
}
