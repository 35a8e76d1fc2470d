#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class Application;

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
};

// Runs the game from the command line: boots through the build's first scene, runs the
// console commands given, plays the simulated time asked for, writes the store out and,
// when asked, a JSON snapshot. Returns the process exit code; messages go to stderr.
int RunGameHost(const GameHostOptions& options);

} // namespace Quillon
