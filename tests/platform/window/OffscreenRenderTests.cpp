/*
 * Renders small scenes into an offscreen OpenGL context and judges the result by sampled pixels
 * and draw call counts. A test loads a scene from text, calls Draw to advance a frame, render and
 * read the image back, and then classifies pixels as reddish, greenish or sky. Screenshots take
 * another path: they are requested from the front and written during the next application frame.
 * Loops that reuse one world unload their scene before the next case, so that its camera and
 * renderers do not affect later counts.
 */
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Renderer.h"
#include "platform/window/WindowFront.h"
#include "support/SceneTestWorld.h"
#include "support/TempDirectory.h"

#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Draw renders and reads back at this size and At uses the width as its row stride, so the two
// must stay in step.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Plain ints, so that differences and doubled channels in the checks below cannot wrap as bytes
// would.
struct Rgb {
    int r, g, b;
};

// A headless application with an offscreen GL front; skips when the machine has no EGL.
class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        WindowFrontOptions options;
        options.window.offscreen = true;
        options.window.width = kWidth;
        options.window.height = kHeight;
        // With this off an ordinary RunFrame draws nothing by itself, which leaves the rendering
        // to Draw or to a screenshot request.
        options.drawEveryFrame = false;
        try {
            front = std::make_unique<WindowFront>(world.app(), options);
        } catch (const std::runtime_error& error) {
            // A skip raised in SetUp keeps the test body from running, so the tests can use front
            // without a null check.
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << error.what();
        }
    }
    void TearDown() override {
        // The front was built on the application inside world, so it goes first, while that
        // application still exists. The screen state is global and is put back for the next test.
        front.reset();
        Screen::Reset();
    }

    // Runs a frame (transforms, particles), then draws it and reads it back.
    std::vector<std::uint8_t> Draw() {
        world.RunFrame();
        front->renderer().Render(kWidth, kHeight);
        return front->renderer().ReadPixels(kWidth, kHeight);
    }
    static Rgb At(const std::vector<std::uint8_t>& pixels, int x, int y) {
        // Pixels are four bytes each, in rows from the top. The centre (160, 90) starts at (90 *
        // 320 + 160) * 4 = 115840. The coordinates are not range checked.
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Rgb Sky() {
        // Takes the sky from the renderer's settings, so the tests follow a changed default.
        // Adding 0.5 before the cast rounds to nearest: 0.5 * 255 = 127.5 becomes 128.
        const Color& sky = front->renderer().settings().sky;
        return {static_cast<int>(sky.r * 255 + 0.5f), static_cast<int>(sky.g * 255 + 0.5f),
                static_cast<int>(sky.b * 255 + 0.5f)};
    }
    // Allows two steps of difference in a channel, which absorbs rounding on the way through the
    // frame buffer.
    static bool Near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    }
    // Compares ratios because lighting scales the colour. The red #D02020 is (208, 32, 32); at
    // half brightness it is (104, 16, 16) and still passes, while the floor of 60 turns away
    // nearly black pixels.
    static bool Reddish(Rgb c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
    static bool Greenish(Rgb c) { return c.g > 60 && c.g > 2 * c.r && c.g > 2 * c.b; }

    Testing::SceneTestWorld world;
    std::unique_ptr<WindowFront> front;
};

// The camera at -5 looks along +z at the origin.
const char* const kCameraAndBox = R"({"objects": [
    {"name": "Camera", "position": [0, 0, -5], "components": [{"type": "Camera", "isMain": true}]},
    {"name": "Box", "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#D02020"}]}]})";

TEST_F(OffscreenRender, ShowsALitBoxInItsColourAgainstTheSky) {
    world.LoadScene("Level", kCameraAndBox);
    const auto pixels = Draw();
    const Rgb centre = At(pixels, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Reddish(centre)) << centre.r << "," << centre.g << "," << centre.b;
    EXPECT_LT(centre.r, 255) << "lit, not the flat colour blown out";
    // Samples two opposite corners, a little inside the edge, where the box does not reach.
    EXPECT_TRUE(Near(At(pixels, 2, 2), Sky()));
    EXPECT_TRUE(Near(At(pixels, kWidth - 3, kHeight - 3), Sky()));
    EXPECT_EQ(front->drawCalls(), 1);
}

// Back faces are culled with the right winding: what hides inside a closed mesh stays hidden.
// (With the wrong one the near faces go and the far inside shows, the hidden box in front of it.)
TEST_F(OffscreenRender, ClosedMeshesShowTheirOutsideAndHideWhatIsInside) {
    for (const char* mesh : {"Box", "Sphere", "Cylinder", "Capsule", "Cone"}) {
        Scene& scene = world.LoadScene("Shell", std::string(R"({"objects": [
            {"name": "Camera", "position": [0, 0, -6], "components": [{"type": "Camera", "isMain": true}]},
            {"name": "Shell", "scale": [3, 3, 3], "components": [{"type": "MeshRenderer", "mesh": ")") +
                                                    mesh + R"(", "color": "#D02020"}]},
            {"name": "Inside", "scale": [0.3, 0.3, 0.3], "components": [{"type": "MeshRenderer", "color": "#20C020"}]}]})");
        const auto pixels = Draw();
        const Rgb centre = At(pixels, kWidth / 2, kHeight / 2);
        // The small green box sits at the shell's centre, so a red pixel here means the near side
        // of the shell was drawn in front of it.
        EXPECT_TRUE(Reddish(centre)) << mesh << ": " << centre.r << "," << centre.g << "," << centre.b;
        world.scenes().UnloadScene(scene);
    }
}

// Rows come back top first: a box above the view's centre shows in the upper half of the image
// and of the written PNG.
TEST_F(OffscreenRender, ScreenshotsKeepTheImageUpright) {
    world.LoadScene("Level", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -5], "components": [{"type": "Camera", "isMain": true}]},
        {"name": "High", "position": [0, 1.2, 0], "scale": [1.5, 0.6, 0.6],
         "components": [{"type": "MeshRenderer", "color": "#D02020"}]}]})");
    const auto pixels = Draw();
    // Row 45 lies in the upper half and row 135 in the lower. An image flipped vertically would
    // swap the two and fail both checks.
    EXPECT_TRUE(Reddish(At(pixels, kWidth / 2, kHeight / 4)));
    EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight * 3 / 4), Sky()));

    Testing::TempDirectory folder;
    const auto path = folder.path() / "shot.png";
    front->RequestScreenshot(path);
    // The pending request makes the front draw during this frame, although drawing every frame is
    // switched off.
    world.RunFrame();
    ASSERT_FALSE(front->screenshotError()) << *front->screenshotError();
    int width = 0, height = 0, channels = 0;
    // Asks stb_image for three channels whatever the file holds, which is why the offset below
    // multiplies by 3 and not by 4. The pointer releases the image with stbi_image_free, also when
    // an assertion leaves the test early.
    std::unique_ptr<stbi_uc, void (*)(void*)> image(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                    stbi_image_free);
    ASSERT_NE(image, nullptr) << path;
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // Same spot as the first check above: (45 * 320 + 160) * 3 = 43680 bytes into the image.
    const stbi_uc* upper = image.get() + (static_cast<std::size_t>(kHeight / 4) * kWidth + kWidth / 2) * 3;
    EXPECT_TRUE(Reddish({upper[0], upper[1], upper[2]}));

    // A path that cannot be written must not throw out of the frame; the failure is reported
    // through screenshotError with the path in it.
    front->RequestScreenshot(folder.path() / "missing-folder" / "shot.png");
    world.RunFrame();
    ASSERT_TRUE(front->screenshotError());
    EXPECT_NE(front->screenshotError()->find("missing-folder/shot.png"), std::string::npos)
        << *front->screenshotError();
}

// Many renderers of one mesh are one instanced draw; each further mesh kind adds one.
TEST_F(OffscreenRender, DrawsEveryRendererOfAMeshKindInOneCall) {
    struct Case {
        int boxes, spheres, cones;
        int drawCalls;
    };
    // The count follows the number of mesh kinds in use, not of objects: 120 boxes and 40 spheres
    // make 160 renderers but 2 calls.
    const Case cases[] = {{1, 0, 0, 1}, {120, 0, 0, 1}, {120, 40, 0, 2}, {3, 3, 3, 3}};
    for (const Case& c : cases) {
        std::string objects =
            R"({"name": "Camera", "position": [0, 0, -30], "components": [{"type": "Camera", "isMain": true}]})";
        // Lays the objects out in rows of 12. Index 37 gives x = 37 % 12 - 6 = -5 and y = 37 / 12
        // - 5 = -2. Kinds overlap because they all start at index 0, which does not matter when
        // just the calls are counted.
        auto add = [&](int count, const char* mesh) {
            for (int i = 0; i < count; ++i) {
                objects +=
                    R"(, {"name": "R)" + std::to_string(i) + mesh + R"(", "position": [)" +
                    std::to_string(i % 12 - 6) + ", " + std::to_string(i / 12 - 5) +
                    R"(, 0], "scale": [0.5, 0.5, 0.5], "components": [{"type": "MeshRenderer", "mesh": ")" +
                    mesh + R"("}]})";
            }
        };
        add(c.boxes, "Box");
        add(c.spheres, "Sphere");
        add(c.cones, "Cone");
        Scene& scene = world.LoadScene("Crowd", "{\"objects\": [" + objects + "]}");
        Draw();
        EXPECT_EQ(front->drawCalls(), c.drawCalls)
            << c.boxes << " boxes, " << c.spheres << " spheres, " << c.cones << " cones";
        world.scenes().UnloadScene(scene);
    }
}

// What no camera can see costs nothing: behind it, beside it, beyond its far plane.
TEST_F(OffscreenRender, LeavesOutRenderersOutsideTheView) {
    struct Case {
        const char* where;
        const char* position;
        int drawCalls;
    };
    // The last case puts a renderer's centre outside the view with a corner inside, so culling has
    // to use its extent; a test of the centre alone would drop it.
    const Case cases[] = {
        {"in front", "[0, 0, 10]", 1},
        {"behind", "[0, 0, -10]", 0},
        {"far to the side", "[60, 0, 10]", 0},
        {"beyond the far plane", "[0, 0, 200]", 0},
        {"centre just outside, corner inside", "[10.8, 0, 10]", 1},
    };
    for (const Case& c : cases) {
        Scene& scene = world.LoadScene(
            "View", std::string(R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera", "isMain": true, "farClipPlane": 100}]},
            {"name": "Box", "position": )") +
                        c.position + R"(, "scale": [2, 2, 2], "components": [{"type": "MeshRenderer"}]}]})");
        Draw();
        EXPECT_EQ(front->drawCalls(), c.drawCalls) << c.where;
        world.scenes().UnloadScene(scene);
    }
}

// The gun camera (depth 1) draws only the gun's layer, over whatever the main camera drew; the
// main camera leaves that layer out.
const char* const kLayeredCameras = R"({"objects": [
    {"name": "Main", "components": [{"type": "Camera", "isMain": true, "cullingMask": 4294950911}],
     "children": [{"name": "GunCamera", "components": [{"type": "Camera", "depth": 1, "cullingMask": 16384}],
                   "children": [{"name": "Gun", "layer": 14, "position": [0, 0, %GUNZ%], "scale": [0.5, 0.5, 0.5],
                                 "components": [{"type": "MeshRenderer", "color": "#20C020"}]}]}]},
    {"name": "Wall", "position": [0, 0, 2], "scale": [8, 8, 0.1], "components": [{"type": "MeshRenderer", "color": "#D02020"}]}]})";

// Puts the gun's depth into the scene; the placeholder is six characters long and occurs once. In
// the masks a bit stands for a layer: 16384 is 1 << 14, the gun's layer, and 4294950911 is all 32
// bits except that one.
std::string Layered(const char* gunZ) {
    std::string text = kLayeredCameras;
    text.replace(text.find("%GUNZ%"), 6, gunZ);
    return text;
}

TEST_F(OffscreenRender, TheGunCameraDrawsTheGunLayerOverTheWorldAndTheMainCameraLeavesItOut) {
    world.LoadScene("Level", Layered("5"));
    auto pixels = Draw();
    EXPECT_TRUE(Greenish(At(pixels, kWidth / 2, kHeight / 2))) << "behind the wall, yet drawn over it";
    EXPECT_TRUE(Reddish(At(pixels, 2, 2)));
    // One call for the wall through the main camera and one for the gun through its own.
    EXPECT_EQ(front->drawCalls(), 2);

    world.Get<Camera>("Main/GunCamera").enabled(false);
    // Now the gun is nearer than the wall at z 2, so depth cannot be what hides it. A red centre
    // can come just from the main camera's mask.
    world.Find("Main/GunCamera/Gun").transform().localPosition({0, 0, 1});
    pixels = Draw();
    EXPECT_TRUE(Reddish(At(pixels, kWidth / 2, kHeight / 2)))
        << "in front of the wall, but not the main camera's layer";
}

TEST_F(OffscreenRender, DrawsLiveParticlesAsBlendedQuadsAndDebugLinesOnce) {
    world.LoadScene("Level", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -5], "components": [{"type": "Camera", "isMain": true}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})");
    // The system does not play on awake, so the particle placed by hand is the one that gets
    // drawn.
    auto& sparks = world.Get<ParticleSystem>("Sparks");
    Particle particle;
    particle.startSize = 2.0f;
    particle.startColor = {20, 200, 20, 255};
    // A long lifetime keeps the particle alive through the frames run below.
    particle.remainingLifetime = particle.startLifetime = 100.0f;
    sparks.SetParticles(std::vector<Particle>{particle});
    auto pixels = Draw();
    EXPECT_TRUE(Greenish(At(pixels, kWidth / 2, kHeight / 2)));
    EXPECT_TRUE(Near(At(pixels, 2, 2), Sky()));
    EXPECT_EQ(front->drawCalls(), 1);

    particle.startColor = {20, 200, 20, 0}; // fully transparent: the sky shows through
    sparks.SetParticles(std::vector<Particle>{particle});
    // The line runs at y -1, below the view's centre, so it does not touch the pixel that is
    // compared with the sky.
    DebugDraw::DrawLine({-3, -1, 0}, {3, -1, 0}, Color{0.9f, 0.1f, 0.1f, 1});
    world.RunFrame();
    front->renderer().Render(kWidth, kHeight);
    pixels = front->renderer().ReadPixels(kWidth, kHeight);
    EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Sky()));
    // A fully transparent particle still costs its draw call, as transparency is settled by
    // blending and not by leaving the particle out.
    EXPECT_EQ(front->drawCalls(), 2) << "the particles and the lines";
    EXPECT_TRUE(DebugDraw::lines().empty()) << "drawn lines are cleared";
}

} // namespace
} // namespace Quillon
