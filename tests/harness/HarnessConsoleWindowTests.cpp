/*
 * Takes one screenshot with the console closed and one with it open, then compares the mean
 * brightness of the same box in both. The comparison is relative as well as absolute, so a frame
 * that is dark in both pictures does not pass.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

using namespace Quillon::Testing;

namespace {

// The mean brightness (0 to 255) of a box of a PNG, or -1 when it cannot be read.
double MeanBrightness(const std::filesystem::path& png, int x0, int y0, int x1, int y1) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 3 channels makes the pixels RGB whatever the file holds, which the offset of 3
    // bytes per pixel below relies on.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    // x1 and y1 are exclusive, so they may equal the image's width and height.
    if (pixels == nullptr || x1 > width || y1 > height) {
        stbi_image_free(pixels);
        return -1.0;
    }
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = pixels + 3 * (y * width + x);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    }
    stbi_image_free(pixels);
    return sum / ((x1 - x0) * (y1 - y0));
}

} // namespace

// The console window's body is nearly black, whatever the menu shows behind it.
TEST(Harness, TheConsoleFlagOpensTheConsoleWindowOverTheDrawnFrame) {
    auto dir = FreshDirectory("console-window");
    double brightness[2] = {};
    for (int open = 0; open < 2; ++open) {
        const auto png = dir / (open ? "open.png" : "closed.png");
        std::vector<std::string> arguments = {
            "--headless",   "--seconds", "1", "--data-dir", (dir / "data").string(),
            "--screenshot", png.string()};
        if (open) {
            arguments.push_back("--console");
        }
        HarnessResult run = RunQuillon(arguments, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        brightness[open] = MeanBrightness(png, 100, 100, 500, 300);
        // This has to stop the test, since the -1 of an unreadable picture would pass as darker
        // than 50.
        ASSERT_GE(brightness[open], 0.0) << "no readable screenshot at " << png;
    }
    EXPECT_LT(brightness[1], 50.0) << "open: the window covers the frame";
    EXPECT_GT(brightness[0], brightness[1] + 30.0) << "closed: the frame shows";
}
