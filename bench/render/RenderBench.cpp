// Frame time of the renderer with a crowd on screen, on whatever GL the machine has (software
// llvmpipe on CI-like machines).
//
//   quillon_bench_render [--zombies N] [--frames F] [--width W] [--height H] [--window] [--screenshot FILE]
//
// Builds a street of N zombies (a capsule body, a sphere head, two box arms and a blob shadow
// each, 300 by default) in front of the camera, with buildings, a ground plane and a few hundred
// particles, all in view at 1280x720. The zombies turn every frame, so their matrices change as
// in play. It draws F frames (after a warm-up) through the window front offscreen (--window: a
// real window where there is a display) and reports the mean and 95th-percentile frame time, the
// frame rate and the draw calls per frame against the 60 fps goal; --screenshot writes the last
// frame, to see what was measured.
#include "platform/app/Application.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/WindowFront.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace Quillon;

json Renderer(const char* mesh, json color) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"color", std::move(color)}};
}

json Part(const std::string& name, json position, json scale, json renderer) {
    return {{"name", name},
            {"position", std::move(position)},
            {"scale", std::move(scale)},
            {"components", json::array({std::move(renderer)})}};
}

std::string StreetScene(int zombies) {
    json objects = json::array();
    objects.push_back({{"name", "Camera"},
                       {"position", {0, 10, -20}},
                       {"components", json::array({{{"type", "Camera"}, {"isMain", true}}})}});
    objects.push_back(Part("Ground", {0, 0, 30}, {200, 1, 200}, Renderer("Plane", {0.40, 0.45, 0.32, 1})));
    for (int i = 0; i < 12; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        objects.push_back(Part("Building" + std::to_string(i), {side * 16.0f, 3.0f, 4.0f + 8.0f * (i / 2)},
                               {7, 6, 6}, Renderer("Box", {0.62, 0.56, 0.48, 1})));
    }
    const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(zombies)) * 1.5));
    for (int i = 0; i < zombies; ++i) {
        const float x = -13.0f + 26.0f * static_cast<float>(i % columns) / static_cast<float>(columns);
        const float z = 2.0f + 1.6f * static_cast<float>(i / columns);
        json zombie = {{"name", "Zombie" + std::to_string(i)}, {"position", {x, 0, z}}};
        zombie["children"] = json::array({
            Part("Body", {0, 0.9, 0}, {0.6, 0.9, 0.6}, Renderer("Capsule", {0.42, 0.55, 0.36, 1})),
            Part("Head", {0, 1.85, 0}, {0.4, 0.4, 0.4}, Renderer("Sphere", {0.50, 0.62, 0.42, 1})),
            Part("ArmL", {-0.35, 1.3, 0.3}, {0.15, 0.15, 0.6}, Renderer("Box", {0.42, 0.55, 0.36, 1})),
            Part("ArmR", {0.35, 1.3, 0.3}, {0.15, 0.15, 0.6}, Renderer("Box", {0.42, 0.55, 0.36, 1})),
            Part("Shadow", {0, 0.02, 0}, {0.8, 1, 0.8}, Renderer("Plane", {0.08, 0.08, 0.08, 1})),
        });
        objects.push_back(std::move(zombie));
    }
    objects.push_back({{"name", "Smoke"},
                       {"position", {0, 1, 10}},
                       {"components", json::array({{{"type", "ParticleSystem"},
                                                    {"emissionRate", 150},
                                                    {"startLifetime", 3},
                                                    {"startSpeed", 2},
                                                    {"startSize", 0.6},
                                                    {"shapeAngle", 60},
                                                    {"maxParticles", 600}}})}});
    return json{{"objects", objects}}.dump();
}

int IntArgument(int argc, char** argv, int& i) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "quillon_bench_render: %s needs a number\n", argv[i]);
        std::exit(2);
    }
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || value <= 0 || value > 100000) {
        std::fprintf(stderr, "quillon_bench_render: %s takes a whole number from 1 to 100000, got %s\n",
                     argv[i - 1], argv[i]);
        std::exit(2);
    }
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    int zombies = 300;
    int frames = 300;
    int width = 1280;
    int height = 720;
    bool window = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--zombies") {
            zombies = IntArgument(argc, argv, i);
        } else if (argument == "--frames") {
            frames = IntArgument(argc, argv, i);
        } else if (argument == "--width") {
            width = IntArgument(argc, argv, i);
        } else if (argument == "--height") {
            height = IntArgument(argc, argv, i);
        } else if (argument == "--window") {
            window = true;
        } else if (argument == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quillon_bench_render [--zombies N] [--frames F] [--width W] "
                                 "[--height H] [--window]\n");
            return 2;
        }
    }

    ApplicationSettings settings;
    settings.assetRoot = "/nonexistent-bench-assets";
    settings.headless = !window;
    Application application(settings);
    WindowFrontOptions options;
    options.window.offscreen = !window || !NativeWindow::DisplayAvailable();
    options.window.width = width;
    options.window.height = height;
    options.window.vsync = false; // measure the frame, not the display's refresh
    options.drawEveryFrame = true;
    std::unique_ptr<WindowFront> front;
    try {
        front = std::make_unique<WindowFront>(application, options);
        application.scenes().LoadSceneFromString("Street", StreetScene(zombies), "Street.json");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillon_bench_render: %s\n", error.what());
        return 1;
    }

    // Looking down on the street from the helicopter's height.
    application.scenes().FindObjectByName("Camera")->transform().localEulerAngles({25, 0, 0});
    std::vector<Transform*> turning;
    for (int i = 0; i < zombies; ++i) {
        if (SceneObject* zombie = application.scenes().FindObjectByName("Zombie" + std::to_string(i))) {
            turning.push_back(&zombie->transform());
        }
    }
    auto frame = [&](int index) {
        for (std::size_t z = 0; z < turning.size(); ++z) {
            turning[z]->localEulerAngles(
                {0, static_cast<float>((index * 3 + static_cast<int>(z) * 37) % 360), 0});
        }
        application.RunFrame();
        front->renderer().Finish();
    };
    for (int i = 0; i < 30; ++i) {
        frame(i); // warm-up: shader variants, buffer sizes, the particles' fill
    }
    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame(30 + i);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double ms : milliseconds) {
        total += ms;
    }
    const double mean = total / static_cast<double>(frames);
    const double p95 = sorted[static_cast<std::size_t>(static_cast<double>(frames - 1) * 0.95)];
    int particles = 0;
    for (const ParticleSystem* system : ParticleSystem::enabledSystems()) {
        particles += system->particleCount();
    }
    std::printf("render: %s, %dx%d, %d zombies (%d renderers), %d particles\n",
                front->window().glRenderer().c_str(), width, height, zombies, zombies * 5 + 13, particles);
    std::printf("render: frame %.2f ms mean, %.2f ms p95, %.1f fps, %d draw calls per frame\n", mean, p95,
                1000.0 / mean, front->drawCalls());
    std::printf("render: goal 60 fps (16.7 ms): %s\n", mean <= 1000.0 / 60.0 ? "met" : "missed");
    if (!screenshot.empty()) {
        front->RequestScreenshot(screenshot);
        frame(30 + frames);
        if (front->screenshotError()) {
            std::fprintf(stderr, "quillon_bench_render: %s\n", front->screenshotError()->c_str());
            return 1;
        }
    }
    return 0;
}
