#pragma once

#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/UiLayout.h"
#include "platform/imgui/UiPainter.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillon::Testing {

// ImGui without any backend: a display size, a built font atlas, NewFrame and Render. Enough to
// see the vertices the painter emits.
class BareImGui {
public:
    BareImGui() {
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280.0f, 720.0f);
        io.DeltaTime = 1.0f / 60.0f;
        // As the window's layer does: the letters asked for so far.
        fonts = LoadImGuiFonts(*io.Fonts, 96.0f, kDefaultFontPath, kFallbackFontPath,
                               TextMetrics::requestedGlyphs());
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~BareImGui() { ImGui::DestroyContext(_context); }
    BareImGui(const BareImGui&) = delete;
    BareImGui& operator=(const BareImGui&) = delete;

    // One frame with the interface painted; the background list's vertices afterwards.
    const ImDrawList& Paint(const std::vector<UiDrawItem>& items) {
        ImGui::NewFrame();
        PaintUi(*ImGui::GetBackgroundDrawList(), *fonts.interface, items);
        ImGui::Render();
        return *ImGui::GetBackgroundDrawList();
    }

    ImGuiFonts fonts;

private:
    ImGuiContext* _context = nullptr;
};

struct Box {
    ImVec2 min{1e9f, 1e9f};
    ImVec2 max{-1e9f, -1e9f};
    int vertices = 0;
    void Add(ImVec2 p) {
        min = ImVec2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = ImVec2(std::max(max.x, p.x), std::max(max.y, p.y));
        ++vertices;
    }
};

// Vertices on the atlas's white pixel are filled shapes; the others are glyphs.
struct Painted {
    std::vector<Box> rects; // one per 4 solid vertices, in order
    std::vector<ImU32> rectColours;
    Box glyphs;
};

inline Painted Split(const ImDrawList& list) {
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    Painted painted;
    for (int i = 0; i < list.VtxBuffer.Size; ++i) {
        const ImDrawVert& v = list.VtxBuffer[i];
        if (v.uv.x == white.x && v.uv.y == white.y) {
            if (painted.rects.empty() || painted.rects.back().vertices == 4) {
                painted.rects.emplace_back();
                painted.rectColours.push_back(v.col);
            }
            painted.rects.back().Add(v.pos);
        } else {
            painted.glyphs.Add(v.pos);
        }
    }
    return painted;
}

// Whether `p` lies in a triangle the list draws with some opacity at all three corners (the soft
// edges' outer rims are left out).
inline bool Covers(const ImDrawList& list, ImVec2 p) {
    const auto side = [](ImVec2 a, ImVec2 b, ImVec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (int i = 0; i + 2 < list.IdxBuffer.Size; i += 3) {
        const ImDrawVert& a = list.VtxBuffer[list.IdxBuffer[i]];
        const ImDrawVert& b = list.VtxBuffer[list.IdxBuffer[i + 1]];
        const ImDrawVert& c = list.VtxBuffer[list.IdxBuffer[i + 2]];
        if ((a.col & IM_COL32_A_MASK) == 0 || (b.col & IM_COL32_A_MASK) == 0 ||
            (c.col & IM_COL32_A_MASK) == 0) {
            continue;
        }
        const float s1 = side(a.pos, b.pos, p);
        const float s2 = side(b.pos, c.pos, p);
        const float s3 = side(c.pos, a.pos, p);
        const bool negative = s1 < 0 || s2 < 0 || s3 < 0;
        const bool positive = s1 > 0 || s2 > 0 || s3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

// The colours (without alpha) in the order the list draws them, each run counted once.
inline std::vector<ImU32> ColourRuns(const ImDrawList& list) {
    std::vector<ImU32> runs;
    for (int i = 0; i < list.VtxBuffer.Size; ++i) {
        const ImU32 rgb = list.VtxBuffer[i].col & ~IM_COL32_A_MASK;
        if (runs.empty() || runs.back() != rgb) {
            runs.push_back(rgb);
        }
    }
    return runs;
}

// A scene with a 1280x720 screen, canvases and elements on it, and a bare ImGui to paint into.
class UiPainting : public ::testing::Test {
protected:
    UiPainting() {
        Screen::Reset(); // 1280x720, as the bare ImGui display
        loop.EmptyScene();
    }
    ~UiPainting() override { Screen::Reset(); }

    SceneObject& Object(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = loop.scenes().CreateObject(name);
        if (parent != nullptr) {
            object.transform().SetParent(&parent->transform(), false);
        }
        return object;
    }

    SceneObject& CanvasObject(const std::string& name, int sortingOrder = 0) {
        SceneObject& object = Object(name);
        object.AddComponent<Canvas>().sortingOrder(sortingOrder);
        object.AddComponent<RectTransform>();
        return object;
    }

    // Centre and size in screen pixels, origin bottom left.
    template <class G>
    G& Element(const std::string& name, SceneObject& parent, glm::vec2 centre, glm::vec2 size) {
        SceneObject& object = Object(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition(centre);
        rect.sizeDelta(size);
        return object.AddComponent<G>();
    }

    std::vector<UiDrawItem> Layout() { return layout.Build({1280, 720}, {1280, 720}); }

    UiLayout layout;
    SceneLoop loop;
    BareImGui imgui;
};

} // namespace Quillon::Testing
