/*
 * Runs the game without the headless option and checks the screenshots it leaves, along with its
 * exit code and messages. A small reader takes the size straight from the PNG header, so no image
 * has to be decoded. Each test skips itself when the machine has no offscreen OpenGL context, and
 * that check comes before the ones a missing context would make fail. The last test changes the
 * DISPLAY variable of its own process, which the game then inherits.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace Quillon::Testing;

namespace {

// The size means something only when valid is true; otherwise both numbers stay 0.
struct PngSize {
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The signature, then the IHDR chunk: its width and height are big-endian at bytes 16..23.
PngSize ReadPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The 24 bytes are the 8-byte signature, the chunk's 4-byte length and 4-byte type, then 4
    // bytes each for width and height.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngSize size;
    // A file that is missing or shorter than 24 bytes leaves the stream failed, so it is caught
    // here along with a wrong signature.
    if (!in || std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return size;
    }
    // Each byte is widened before its shift, so the top one cannot overflow a signed int. A width
    // of 1280 is stored as 00 00 05 00, and 5 shifted left by 8 gives 1280.
    auto word = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    size.valid = true;
    size.width = word(16);
    size.height = word(20);
    return size;
}

} // namespace

// The harness's environment has no display: screenshots come from the offscreen driver.
TEST(HarnessScreenshots, AnAutoplayRunWithNoDisplayWritesA1280x720Png) {
    auto dir = FreshDirectory("screenshot");
    const auto shot = dir / "shot.png";
    HarnessResult run =
        RunQuillon({"--autoplay", "--seconds", "2", "--screenshot", shot.string(), "--data-dir",
                    (dir / "data").string(), "--dump", (dir / "out.json").string()},
                   dir);
    // Only this one message allows a skip, and any other failure still fails the test below.
    if (run.exitCode != 0 && run.err.find("cannot take a screenshot:") != std::string::npos) {
        GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngSize size = ReadPngSize(shot);
    ASSERT_TRUE(size.valid) << shot << " is no PNG";
    EXPECT_EQ(size.width, 1280u);
    EXPECT_EQ(size.height, 720u);
    const nlohmann::json dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["render"]["framesDrawn"], 1) << "only the screenshot's frame is drawn offscreen";
    EXPECT_GE(dump["render"]["drawCalls"], 1);
}

TEST(HarnessScreenshots, AScreenshotThatCannotBeWrittenIsAClearErrorAndANonZeroExit) {
    auto dir = FreshDirectory("screenshot-unwritable");
    // The folder in between is not created, so the file cannot be opened for writing.
    const auto shot = dir / "no-such-folder" / "shot.png";
    HarnessResult run = RunQuillon(
        {"--seconds", "1", "--screenshot", shot.string(), "--data-dir", (dir / "data").string()}, dir);
    // A missing context would also end in an error, but not the one tested here, so it has to be
    // ruled out first.
    if (run.err.find("cannot take a screenshot:") != std::string::npos) {
        GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << run.err;
    }
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("cannot write the screenshot " + shot.string()), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// A display that does not answer: play goes on headless with one line, and a screenshot is still
// taken offscreen.
TEST(HarnessScreenshots, AWindowThatCannotOpenFallsBackToHeadlessAndScreenshotsStillWork) {
    auto dir = FreshDirectory("screenshot-no-window");
    // The last argument replaces any DISPLAY already set. The value stays for the rest of this
    // process, so later runs started from it inherit it too.
    ASSERT_EQ(::setenv("DISPLAY", ":987", 1), 0); // this test's process only: nothing listens there
    HarnessResult play = RunQuillon(
        {"--seconds", "1", "--data-dir", (dir / "data").string(), "--dump", (dir / "out.json").string()},
        dir);
    EXPECT_EQ(play.exitCode, 0) << play.err;
    EXPECT_NE(play.err.find("quillon: cannot open a window ("), std::string::npos) << play.err;
    EXPECT_NE(play.err.find("); running headless\n"), std::string::npos) << play.err;
    // The screenshot run in the first test does have a render entry, so its absence here tells
    // that no frame was drawn.
    EXPECT_FALSE(ReadJson(dir / "out.json").contains("render")) << "nothing was drawn";

    const auto shot = dir / "shot.png";
    HarnessResult screenshot = RunQuillon(
        {"--seconds", "1", "--screenshot", shot.string(), "--data-dir", (dir / "data").string()}, dir);
    if (screenshot.err.find("cannot take a screenshot:") != std::string::npos) {
        GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << screenshot.err;
    }
    EXPECT_EQ(screenshot.exitCode, 0) << screenshot.err;
    const PngSize size = ReadPngSize(shot);
    EXPECT_TRUE(size.valid) << screenshot.err;
    EXPECT_EQ(size.width, 1280u);
}
