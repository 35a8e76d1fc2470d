/*
 * Builds an asset tree on disk with one correct sound player and two faulty ones, validates it and
 * looks for each expected problem. Messages are matched by fragments, and the total count then
 * makes sure that nothing else was reported.
 */
#include "platform/audio/AudioClipLibrary.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace Quillon {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    // Creates missing parent folders, so callers can write nested paths in any order. Binary mode
    // keeps line ends as given.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SoundValidation, ReportsMissingClipsAMissingSourceAndAnEmptyBuffer) {
    Testing::TempDirectory dir;
    Write(dir.path() / "audio/Shot.json", R"({"duration": 0.1, "layers": [{"waveform": "noise"}]})");
    Write(dir.path() / "build.json", R"({"scenes": ["Core"]})");
    Write(dir.path() / "scenes/Core.json", R"({"objects": [
        {"name": "Fine", "components": [{"type": "AudioSource"}, {"type": "SoundPlayer", "sounds": ["Shot"]}]},
        {"name": "Silent", "components": [{"type": "SoundPlayer", "sounds": ["Shot"]}]},
        {"name": "Typo", "components": [{"type": "AudioSource"},
            {"type": "SoundPlayer", "sounds": ["Shot", "Shoot"], "endSounds": ["Ending"], "bufferSize": 0}]}]})");
    // Clips left in the shared library by earlier tests could otherwise make a misspelt name
    // resolve.
    AudioClipLibrary::Clear();
    const std::vector<std::string> errors = ValidateAssets(dir.path().string());
    // Both fragments must occur in the same message, which ties each problem to the object it
    // belongs to.
    auto reported = [&](const std::string& a, const std::string& b) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("\"Silent\"", "needs an AudioSource"));
    EXPECT_TRUE(reported("\"Typo\"", "field \"sounds[1]\": no audio clip \"Shoot\""));
    EXPECT_TRUE(reported("\"Typo\"", "field \"endSounds[0]\": no audio clip \"Ending\""));
    EXPECT_TRUE(reported("\"Typo\"", "field \"bufferSize\""));
    // One problem comes from "Silent" and three from "Typo". The exact count shows that "Fine" and
    // the valid "Shot" entries raise none.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace Quillon
