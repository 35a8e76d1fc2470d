#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

struct GameHostOptions {
    bool headless = true;
    std::optional<double> seconds;
    std::vector<std::string> exec;
    std::filesystem::path dataDir;
    std::filesystem::path assetRoot;
    std::optional<std::uint32_t> seed;
    std::filesystem::path dump;
    bool validate = false;
};

// Runs the game from the command line: boots through the build's first scene, runs the
// console commands given, plays the simulated time asked for, writes the store out and,
// when asked, a JSON snapshot. Returns the process exit code; messages go to stderr.
int RunGameHost(const GameHostOptions& options);

} // namespace Quillon
