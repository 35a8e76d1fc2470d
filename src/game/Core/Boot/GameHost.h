#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class Application;
class WindowFront;

struct GameHostOptions {
    bool headless = true;
    std::optional<double> seconds;
    std::vector<std::string> exec;
    std::filesystem::path dataDir;
    std::filesystem::path assetRoot;
    std::optional<std::uint32_t> seed;
    std::filesystem::path dump;
    bool validate = false;
    // A bot plays (AutoplayBot); with `levels`, the run stops after that many level ends.
    bool autoplay = false;
    std::optional<int> levels;
    bool fire = true;
    // Called once start-up is done, before the console commands: benchmarks and tools attach to
    // the running application here (loop hooks, counters).
    std::function<void(Application&)> onStarted;
    // Pace the run to the wall clock with real frame times (headless or windowed). Without it, runs
    // with seconds or autoplay stay on the simulated clock and give the same results every time.
    bool realtime = false;
    // After the run, one more frame is drawn and written here as a PNG (with no display through
    // an offscreen context).
    std::filesystem::path screenshot;
    // Called once the window front exists (windowed or offscreen), before start-up: the place to
    // add window layers (interface, input backends) with WindowFront::AddLayer. Layers must
    // outlive the run; the front removes nothing itself.
    std::function<void(WindowFront&, Application&)> onWindow;
    // With a window front: the developer console window is open from the start.
    bool showConsole = false;
    // The device's language code ("de", "pt-BR"). Unset: the device's own windowed, English
    // headless (a simulated device answers the same on every machine).
    std::optional<std::string> language;
    // The wall clock's start (UTC, "yyyy-MM-dd HH:mm:ss") for runs on the simulated clock, which
    // then advances with simulated unscaled time. Default 2026-01-01 12:00:00. Windowed runs read
    // the system clock unless this is given.
    std::optional<std::string> startTime;
};

// Runs the game from the command line: boots through the build's first scene, runs the
// console commands given, plays the simulated time asked for, writes the store out and,
// when asked, a JSON snapshot. With `headless` off it plays in a window (falling back to headless
// with one line if none can be opened, unless a screenshot was asked for); windowed play without
// seconds, levels or autoplay runs on real frame times until the window is closed. Returns the
// process exit code; messages go to stderr.
int RunGameHost(const GameHostOptions& options);

} // namespace Quillon
