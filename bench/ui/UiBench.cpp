// Frame cost of the interface on the CPU: layout, hit-testing and building ImGui's draw lists.
//
//   quillon_bench_ui [--frames F] [--icons N]
//
// A heads-up display of N building icons (20 by default; each a background, a radially filled
// foreground, an outline, a danger and a dead marker and a label), a level progress bar and three
// counters on a 1280x720 canvas. Every frame changes the fills and the counters' texts, lays out
// every element, hit-tests 10 points and builds the draw lists (ImGui with the interface font
// built on the CPU, NewFrame, paint, Render; no GL backend). Reports the mean and 95th-percentile
// frame time against the 0.3 ms goal.
#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/InterfaceFontMetrics.h"
#include "platform/imgui/UiPainter.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLoop.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Quillon;

// The verdict printed at the end holds the 95th percentile against this, not the mean, and a frame
// time exactly equal to it counts as not met.
constexpr double kGoalMilliseconds = 0.3;

// Plain pointers to components that live on the scene's objects, gathered while the display is
// built so that a frame can reach them without searching. They are valid only as long as those
// objects, so the scene loop has to outlive this struct.
struct Hud {
    std::vector<RectTransform*> rects;
    std::vector<Image*> fills;
    // Takes each label AddLabel makes, icon names and the level title included. Only the last
    // three entries are the changing counters.
    std::vector<Label*> counters;
    std::vector<Image*> markers;
};

// Elements made through here join the layout pass and the printed element count. With 20 icons
// that is 20 * 7 for the icons, 4 for the progress bar and 3 counters, 147 in all; the canvas's
// own rectangle is added directly and stays out.
RectTransform& Rect(SceneObject& object, glm::vec2 anchored, glm::vec2 size, Hud& hud) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition(anchored);
    rect.sizeDelta(size);
    hud.rects.push_back(&rect);
    return rect;
}

// Both anchors sit at the parent's middle with no offset, so the images stacked on one icon share
// one anchor point whatever their sizes.
Image& AddImage(Testing::SceneLoop& loop, Transform& parent, const char* name, const char* sprite,
                glm::vec4 color, glm::vec2 size, Hud& hud) {
    SceneObject& object = loop.scenes().CreateObject(name, &parent);
    RectTransform& rect = Rect(object, {0, 0}, size, hud);
    rect.anchorMin({0.5f, 0.5f});
    rect.anchorMax({0.5f, 0.5f});
    auto& image = object.AddComponent<Image>();
    image._sprite = sprite;
    image.color(color);
    return image;
}

// Leaves the anchors as the component sets them, unlike AddImage, and sets no text: the caller
// does that through the returned reference, or Frame does for the counters.
Label& AddLabel(Testing::SceneLoop& loop, Transform& parent, const char* name, glm::vec2 anchored,
                glm::vec2 size, float fontSize, Hud& hud) {
    SceneObject& object = loop.scenes().CreateObject(name, &parent);
    Rect(object, anchored, size, hud);
    auto& label = object.AddComponent<Label>();
    label.fontSize(fontSize);
    hud.counters.push_back(&label);
    return label;
}

// The order of creation matters, because Frame finds markers and counters by their place in the
// lists.
Hud BuildHud(Testing::SceneLoop& loop, int icons) {
    Hud hud;
    SceneObject& canvasObject = loop.scenes().CreateObject("Hud");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.sortingOrder(10);
    canvas._referenceResolution = {1280, 720};
    canvasObject.AddComponent<RectTransform>().StretchToParent();
    Transform& root = canvasObject.transform();
    for (int i = 0; i < icons; ++i) {
        SceneObject& icon = loop.scenes().CreateObject("Icon" + std::to_string(i), &root);
        // Ten icons to a row: icon 13 is column 3 of row 1, at x = 80 + 3 * 112 = 416 and y = 420
        // + 120 = 540. From the 31st icon on, y is 780 or more, beyond the 720 of the reference
        // height.
        Rect(icon,
             {80.0f + static_cast<float>(i % 10) * 112.0f, 420.0f + static_cast<float>(i / 10) * 120.0f},
             {72, 72}, hud);
        Transform& t = icon.transform();
        AddImage(loop, t, "Background", "circle", {0.1f, 0.1f, 0.12f, 0.8f}, {72, 72}, hud);
        Image& fill = AddImage(loop, t, "Health", "ring", {0.3f, 0.9f, 0.4f, 1.0f}, {72, 72}, hud);
        fill._type = ImageType::Filled;
        fill._fillMethod = FillMethod::Radial360;
        hud.fills.push_back(&fill);
        AddImage(loop, t, "Outline", "ring", {1, 1, 1, 0.6f}, {80, 80}, hud);
        // Two markers per icon, so icon k has its danger marker at index 2k and its dead marker at
        // 2k + 1.
        hud.markers.push_back(
            &AddImage(loop, t, "Danger", "warning", {1.0f, 0.7f, 0.1f, 1.0f}, {36, 36}, hud));
        hud.markers.push_back(&AddImage(loop, t, "Dead", "skull", {0.9f, 0.9f, 0.9f, 1.0f}, {36, 36}, hud));
        AddLabel(loop, t, "Name", {36, -10}, {100, 24}, 18.0f, hud).text("House " + std::to_string(i + 1));
    }
    SceneObject& bar = loop.scenes().CreateObject("Progress", &root);
    Rect(bar, {640, 680}, {600, 28}, hud);
    Image& back = AddImage(loop, bar.transform(), "Back", "rounded", {0, 0, 0, 0.5f}, {600, 28}, hud);
    back._type = ImageType::Sliced;
    back._border = {12, 12, 12, 12};
    Image& progress = AddImage(loop, bar.transform(), "Fill", "bar", {0.9f, 0.8f, 0.2f, 1}, {592, 20}, hud);
    progress._type = ImageType::Filled;
    hud.fills.push_back(&progress);
    AddLabel(loop, bar.transform(), "Level", {300, 14}, {600, 28}, 20.0f, hud).text("LEVEL 3");
    // Must stay the last labels created, as Frame counts back from the end of the list. From first
    // to last they show the wave, the seconds and the kills.
    for (int i = 0; i < 3; ++i) {
        AddLabel(loop, root, "Counter", {1160, 680.0f - 40.0f * static_cast<float>(i)}, {200, 36}, 28.0f,
                 hud);
    }
    return hud;
}

using BenchClock = std::chrono::steady_clock;

double Milliseconds(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The frame's phases in milliseconds: layout, hit-testing, drawing.
struct Phases {
    double layout = 0.0;
    double raycast = 0.0;
    double paint = 0.0;
};

// Needs a current ImGui context with its font atlas built, and at least three labels in the
// display. The value changes come before the first time stamp, so they count in the caller's
// whole-frame time but in none of the three phases.
Phases Frame(Hud& hud, int frame, ImFont* font) {
    Phases phases;
    // What play changes from frame to frame: health, progress, counters, markers.
    for (std::size_t i = 0; i < hud.fills.size(); ++i) {
        // The offset of 7 gives neighbouring fills different amounts: in frame 200, fill 3 gets
        // (200 + 21) % 100 = 21, so 0.21. The amount runs from 0 to 0.99 and then drops back to 0.
        hud.fills[i]->fillAmount(static_cast<float>((frame + 7 * static_cast<int>(i)) % 100) / 100.0f);
    }
    for (std::size_t i = 0; i < hud.markers.size(); ++i) {
        // One marker in three is on, and the choice shifts every 30 frames. In frame 200, 200 / 30
        // is 6, so markers 0, 3, 6 and so on show.
        hud.markers[i]->enabled(((frame / 30) + static_cast<int>(i)) % 3 == 0);
    }
    const std::size_t counters = hud.counters.size();
    // In frame 1234 the texts are "Kills 1234", "20 s" and "Wave 3", counting 60 frames to a
    // second and 600 to a wave.
    hud.counters[counters - 1]->text("Kills " + std::to_string(frame));
    hud.counters[counters - 2]->text(std::to_string(frame / 60) + " s");
    hud.counters[counters - 3]->text("Wave " + std::to_string(frame / 600 + 1));

    // The layout pass: every element's rectangle.
    const BenchClock::time_point start = BenchClock::now();
    float sink = 0.0f;
    for (const RectTransform* rect : hud.rects) {
        sink += rect->min().x + rect->size().y;
    }
    const BenchClock::time_point laidOut = BenchClock::now();
    for (int i = 0; i < 10; ++i) {
        // The points run diagonally from (64, 100) to (1216, 640), all within the 1280x720 screen.
        const glm::vec2 point{64.0f + 128.0f * static_cast<float>(i), 100.0f + 60.0f * static_cast<float>(i)};
        sink += static_cast<float>(PointerEvents::RaycastAll(point).size());
    }
    const BenchClock::time_point hit = BenchClock::now();
    // NewFrame has to come before painting, since it resets the background draw list, and Render
    // has to follow, since it completes the draw data whose vertex count main reads.
    ImGui::NewFrame();
    // Built once, in the first warm-up frame, and reused by later calls, so its construction stays
    // out of the measured frames.
    static UiLayout layout;
    PaintUi(*ImGui::GetBackgroundDrawList(), *font, layout.Build({1280, 720}, {1280, 720}));
    ImGui::Render();
    const BenchClock::time_point painted = BenchClock::now();
    if (sink < -1.0f) {
        std::printf("%f\n", sink); // keeps the pass from being optimised away
    }
    // Each phase ends at the stamp where the next begins, so no time between them is lost.
    phases.layout = Milliseconds(start, laidOut);
    phases.raycast = Milliseconds(laidOut, hit);
    phases.paint = Milliseconds(hit, painted);
    return phases;
}

// Reads the argument after the option and moves i past it only once it is accepted, so the error
// message still names the option. Text without digits, trailing characters as in "12x", and values
// out of range end the program with code 2.
int Number(int argc, char** argv, int& i) {
    char* end = nullptr;
    const long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
    if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || value < 1 || value > 100000) {
        std::fprintf(stderr, "quillon_bench_ui: %s takes a whole number from 1 to 100000\n", argv[i]);
        std::exit(2);
    }
    ++i;
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    int frames = 3000;
    int icons = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--frames") {
            frames = Number(argc, argv, i);
        } else if (argument == "--icons") {
            icons = Number(argc, argv, i);
        } else {
            std::fprintf(stderr, "usage: quillon_bench_ui [--frames F] [--icons N]\n");
            return 2;
        }
    }
    Screen::SetSize(1280, 720);
    InstallInterfaceFontMetrics();
    Testing::SceneLoop loop;
    loop.EmptyScene();
    Hud hud = BuildHud(loop, icons);

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing its settings file.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280.0f, 720.0f);
    // A fixed step, since ImGui wants a positive one; it has no bearing on the times measured.
    io.DeltaTime = 1.0f / 60.0f;
    const ImGuiFonts fonts = LoadImGuiFonts(*io.Fonts, 96.0f);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the font atlas, which a GL backend would otherwise
    // bring about. The pixels themselves are not used.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);

    // Warm-up, left out of the figures. The measured frames go on from number 200, so the
    // animation continues without a jump.
    for (int i = 0; i < 200; ++i) {
        Frame(hud, i, fonts.interface);
    }
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    int vertices = 0;
    Phases sums;
    for (int i = 0; i < frames; ++i) {
        const BenchClock::time_point start = BenchClock::now();
        const Phases phases = Frame(hud, 200 + i, fonts.interface);
        times.push_back(Milliseconds(start, BenchClock::now()));
        sums.layout += phases.layout;
        sums.raycast += phases.raycast;
        sums.paint += phases.paint;
        // Overwritten each time, so the count printed is that of the last frame.
        vertices = ImGui::GetDrawData()->TotalVtxCount;
    }
    double total = 0.0;
    for (const double t : times) {
        total += t;
    }
    std::sort(times.begin(), times.end());
    const double mean = total / static_cast<double>(times.size());
    // An index into the sorted times: 3000 frames give 2850, leaving 149 entries above it, and a
    // single frame gives 0.
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("ui: %d icons, %zu elements, %d frames, %d vertices per frame\n", icons, hud.rects.size(),
                frames, vertices);
    const double n = static_cast<double>(frames);
    // These three add up to less than the mean below, which also includes changing the values at
    // the start of the frame.
    std::printf("ui: layout %.4f ms, 10 raycasts %.4f ms, draw lists %.4f ms (means)\n", sums.layout / n,
                sums.raycast / n, sums.paint / n);
    std::printf("ui: mean %.4f ms, p95 %.4f ms per frame (goal under %.1f ms): %s\n", mean, p95,
                kGoalMilliseconds, p95 < kGoalMilliseconds ? "met" : "NOT met");
    ImGui::DestroyContext();
    return 0;
}
