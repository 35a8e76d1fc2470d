#pragma once

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace Quillon::Testing {

// Runs the built game binary the way a tool or CI step would, and reads what it left.
struct HarnessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A fresh folder under the test's temporary directory, of this process alone: runs of the suite
// from several build trees at once must not share (or remove) each other's stores.
inline std::filesystem::path FreshDirectory(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quillon-harness-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Removed when the test program ends, so per-process names do not pile up.
    struct Cleanup {
        std::vector<std::filesystem::path> dirs;
        ~Cleanup() {
            std::error_code ignored;
            for (const auto& made : dirs) {
                std::filesystem::remove_all(made, ignored);
            }
        }
    };
    static Cleanup cleanup;
    cleanup.dirs.push_back(dir);
    return dir;
}

inline HarnessResult RunQuillon(const std::vector<std::string>& arguments,
                                const std::filesystem::path& workDir) {
    std::string command = Quote(QUILLON_BINARY);
    for (const std::string& argument : arguments) {
        command += " " + Quote(argument);
    }
    const auto outFile = workDir / "stdout.txt";
    const auto errFile = workDir / "stderr.txt";
    command += " >" + Quote(outFile.string()) + " 2>" + Quote(errFile.string());
    int status = std::system(command.c_str());
    HarnessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(ReadFile(path));
}

} // namespace Quillon::Testing
