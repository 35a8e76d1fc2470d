/*
 * Paints the laid-out interface into ImGui's background draw list. Paint gets the item list from
 * the layout and settles on a font, then PaintUi walks the list in order, so later items cover
 * earlier ones, and hands each item to the image, wipe or text painter by its kind. Images end in
 * the sprite functions, drawn whole, swept round or clipped. Wipe bands are cut from the rectangle
 * as convex polygons and written to the draw list as raw triangles.
 */
#include "platform/imgui/UiPainter.h"

#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/UiSprites.h"
#include "platform/input/Screen.h"

#include <imgui.h>

#include <imgui_internal.h> // the draw list's shared data: the white pixel

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

namespace Quillon {

namespace {

// Must be at least 2: the stagger in PaintWipe divides by kWipeBands - 1.
constexpr int kWipeBands = 10;

ImU32 ToImColor(const glm::vec4& color) {
    const glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImVec2 ToIm(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

// Keeps the part of the convex polygon where `inside` >= 0 (a linear function of the point).
template <class F>
std::vector<glm::vec2> ClipConvex(const std::vector<glm::vec2>& polygon, F inside) {
    // One pass over the edges keeps the corners in their order, so the result is convex with the
    // same winding and can be clipped again. An empty polygon stays empty.
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = inside(a);
        const float db = inside(b);
        if (da >= 0.0f) {
            kept.push_back(a);
        }
        // The ends lie on different sides here, so da - db cannot be 0. With da = 3 and db = -1
        // the new point is 0.75 of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f)) {
            kept.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return kept;
}

void FillConvex(ImDrawList& list, const std::vector<glm::vec2>& polygon, ImU32 color) {
    const int count = static_cast<int>(polygon.size());
    // A band clipped down to nothing or to a sliver of two points ends here.
    if (count < 3) {
        return;
    }
    const ImVec2 uv = list._Data->TexUvWhitePixel;
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimReserve((count - 2) * 3, count);
    for (const glm::vec2 p : polygon) {
        list.PrimWriteVtx(ToIm(p), uv, color);
    }
    // A fan from the first corner, which covers the shape only because it is convex: four corners
    // give triangles 0 1 2 and 0 2 3.
    for (int i = 2; i < count; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i - 1));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    }
}

void PaintImage(ImDrawList& list, const UiDrawItem& item) {
    const ImU32 color = ToImColor(item.color);
    ImVec2 min = ToIm(item.min);
    ImVec2 max = ToIm(item.max);
    if (item.type != ImageType::Filled || item.fill >= 1.0f) {
        DrawSprite(list, item.sprite, min, max, color, item.cornerRadius);
        return;
    }
    if (item.fillMethod == FillMethod::Radial360) {
        DrawRadialFill(list, item.sprite, min, max, color, item.fill, item.fillOrigin);
        return;
    }
    // The shown part of the rectangle; origin 0 is the left (bottom), 1 the right (top).
    ImVec2 shownMin = min;
    ImVec2 shownMax = max;
    // With x from 100 to 300 and a fill of 0.25 the width is 50: origin 1 shows 250 to 300, any
    // other origin 100 to 150.
    if (item.fillMethod == FillMethod::Horizontal) {
        const float width = (max.x - min.x) * item.fill;
        if (item.fillOrigin == 1) {
            shownMin.x = max.x - width;
        } else {
            shownMax.x = min.x + width;
        }
    } else {
        // y grows downwards, so the bottom is max.y and origin 0 moves the top edge down.
        const float height = (max.y - min.y) * item.fill;
        if (item.fillOrigin == 1) {
            shownMax.y = min.y + height;
        } else {
            shownMin.y = max.y - height;
        }
    }
    // A plain rectangle can simply be drawn smaller, which avoids the extra draw command a clip
    // rectangle costs.
    if (item.sprite == UiSprite::Bar) {
        list.AddRectFilled(shownMin, shownMax, color);
        return;
    }
    // The whole sprite, cut by the shown part.
    list.PushClipRect(shownMin, shownMax, true);
    // Takes the full min and max, so the shape is cut off by the clip and not squeezed into the
    // shown part.
    DrawSprite(list, item.sprite, min, max, color, item.cornerRadius);
    list.PopClipRect();
}

void PaintText(ImDrawList& list, ImFont& font, const UiDrawItem& item) {
    const ImU32 color = ToImColor(item.color);
    const float blockHeight =
        item.lines.empty() ? 0.0f
                           : item.lineHeight + item.linePitch * static_cast<float>(item.lines.size() - 1);
    float top = item.min.y;
    if (item.verticalAlignment == VerticalAlignment::Middle) {
        top = (item.min.y + item.max.y - blockHeight) * 0.5f;
    } else if (item.verticalAlignment == VerticalAlignment::Bottom) {
        top = item.max.y - blockHeight;
    }
    // ImGui puts a line's glyphs in the font size's height from its top; centred in our line box.
    const float glyphOffset = (item.lineHeight - item.fontSize) * 0.5f;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        const TextMetrics::Line& line = item.lines[i];
        // An empty line draws nothing but still takes its place, since y comes from the index i.
        if (line.end <= line.begin || line.end > item.text.size()) {
            continue;
        }
        const char* begin = item.text.data() + line.begin;
        const char* end = item.text.data() + line.end;
        // Measured with the font that draws the line, and without wrapping, because the lines are
        // already broken.
        const float width = font.CalcTextSizeA(item.fontSize, FLT_MAX, 0.0f, begin, end).x;
        float x = item.min.x;
        if (item.alignment == TextAlignment::Center) {
            x = (item.min.x + item.max.x - width) * 0.5f;
        } else if (item.alignment == TextAlignment::Right) {
            x = item.max.x - width;
        }
        const float y = top + item.linePitch * static_cast<float>(i) + glyphOffset;
        list.AddText(&font, item.fontSize, ImVec2(x, y), color, begin, end);
    }
}

} // namespace

void PaintWipe(ImDrawList& drawList, glm::vec2 min, glm::vec2 max, unsigned color, float transition) {
    transition = std::clamp(transition, 0.0f, 1.0f);
    const glm::vec2 size = max - min;
    if (transition <= 0.0f || size.x <= 0.0f || size.y <= 0.0f || (color & IM_COL32_A_MASK) == 0) {
        return;
    }
    const std::vector<glm::vec2> rect{min, {max.x, min.y}, max, {min.x, max.y}};
    // Bands across the diagonal, measured by d = x + y from the top left corner; band k starts
    // closing when the transition reaches k / (2 (bands - 1)) and is closed at its k-th share of the
    // second half, so all are closed at 1.
    const float span = size.x + size.y;
    const float band = span / static_cast<float>(kWipeBands);
    for (int k = 0; k < kWipeBands; ++k) {
        const float stagger = static_cast<float>(k) / static_cast<float>(kWipeBands - 1);
        // In that rectangle at transition 0.5, band 3 has a stagger of 1/3 and is 2/3 closed,
        // covering d from 150 to about 183. Band 9 has a stagger of 1 and is still open.
        const float closed = std::clamp(transition * 2.0f - stagger, 0.0f, 1.0f);
        if (closed <= 0.0f) {
            continue;
        }
        const float from = band * static_cast<float>(k);
        // The last band ends on span itself, so rounding in the band sums cannot leave the far
        // corner uncovered.
        const float to = k == kWipeBands - 1 && closed >= 1.0f ? span : from + band * closed;
        const auto along = [&](glm::vec2 p) { return (p.x - min.x) + (p.y - min.y); };
        std::vector<glm::vec2> piece = ClipConvex(rect, [&](glm::vec2 p) { return along(p) - from; });
        piece = ClipConvex(piece, [&](glm::vec2 p) { return to - along(p); });
        FillConvex(drawList, piece, color);
    }
}

void PaintUi(ImDrawList& drawList, ImFont& font, const std::vector<UiDrawItem>& items) {
    for (const UiDrawItem& item : items) {
        switch (item.kind) {
        case UiDrawKind::Rect:
            PaintImage(drawList, item);
            break;
        case UiDrawKind::Wipe:
            PaintWipe(drawList, item.min, item.max, ToImColor(item.color), item.transition);
            break;
        case UiDrawKind::Text:
            PaintText(drawList, font, item);
            break;
        }
    }
}

void UiPainter::Paint() {
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The reference points into the layout's own buffer, so it must be used up before the next
    // Build.
    const std::vector<UiDrawItem>& items =
        _layout.Build(screen, glm::vec2(io.DisplaySize.x, io.DisplaySize.y));
    ImFont* font = _fonts != nullptr && _fonts->interface != nullptr ? _fonts->interface : ImGui::GetFont();
    PaintUi(*ImGui::GetBackgroundDrawList(), *font, items);
}

} // namespace Quillon
