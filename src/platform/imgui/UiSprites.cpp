/*
 * Draws the built-in sprites as ImGui triangles, rectangles and polylines. SpriteNamed turns a
 * name into a sprite, and DrawSprite or DrawRadialFill then draws it into a rectangle. Shapes are
 * described in fractions of that rectangle through Box, so one description serves every size.
 * Curves become point lists in EllipseArc, and filled outlines end in FillAroundCentre, which
 * writes vertices and indices itself and adds the soft edge. Apart from the set of names already
 * warned about, nothing is kept between calls.
 */
#include "platform/imgui/UiSprites.h"

#include "platform/async/Log.h"

#include <imgui_internal.h> // the draw list's shared data: the white pixel

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The target rectangle. At maps fractions to display units, with (0, 0) the top left and (1, 1)
// the bottom right, and Side is the shorter side, which line thicknesses scale with.
struct Box {
    ImVec2 min;
    ImVec2 size;
    ImVec2 At(float u, float v) const { return ImVec2(min.x + size.x * u, min.y + size.y * v); }
    float Side() const { return std::min(size.x, size.y); }
};

// Both the corners and the centre are fractions of the box. The centre must see every edge from
// inside, or the fan's triangles would overlap or spill outside the outline.
void Polygon(ImDrawList& list, const Box& box, std::initializer_list<std::pair<float, float>> unit,
             ImVec2 centre, ImU32 color) {
    std::vector<ImVec2> points;
    points.reserve(unit.size());
    for (const auto& [u, v] : unit) {
        points.push_back(box.At(u, v));
    }
    FillAroundCentre(list, box.At(centre.x, centre.y), points.data(), static_cast<int>(points.size()), color);
}

void Rect(ImDrawList& list, const Box& box, float u0, float v0, float u1, float v1, ImU32 color) {
    list.AddRectFilled(box.At(u0, v0), box.At(u1, v1), color);
}

// Enough segments that the chords stray at most a third of a unit from the curve.
int SegmentsFor(float radius, float sweep) {
    constexpr float kMaxError = 0.3f;
    // A radius this small is within the error whatever the chords do, and it would take the acos
    // argument below to 0 or less, with a division by zero at radius 0.
    if (radius <= kMaxError) {
        return 4;
    }
    // A chord over the angle step strays radius * (1 - cos(step / 2)) from the arc, solved here
    // for step. Radius 30 gives a step of about 0.283, so a full turn takes 23 segments. The limit
    // of 64 has the last word on large curves.
    const float step = 2.0f * std::acos(1.0f - kMaxError / radius);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 4, 64);
}

// Points on the ellipse inscribed in `box` shrunk by `inset`, from `from` over `sweep` radians.
std::vector<ImVec2> EllipseArc(const Box& box, float inset, float from, float sweep) {
    const ImVec2 centre = box.At(0.5f, 0.5f);
    // An inset larger than the half size shrinks the ellipse to its centre instead of turning it
    // inside out.
    const float rx = std::max(0.0f, box.size.x * 0.5f - inset);
    const float ry = std::max(0.0f, box.size.y * 0.5f - inset);
    const int segments = SegmentsFor(std::max(rx, ry), sweep);
    std::vector<ImVec2> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    // Both ends are included, giving segments + 1 points. Over a full turn the last point
    // therefore repeats the first, and callers that close the outline drop it.
    for (int i = 0; i <= segments; ++i) {
        const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + std::cos(angle) * rx, centre.y + std::sin(angle) * ry);
    }
    return points;
}

// Shared by the full ring and the radial fill, so a ring keeps its width when its fill reaches 1.
// A shorter side of 50 gives 8.
float RingThickness(const Box& box) {
    return std::max(1.0f, box.Side() * 0.16f);
}

void Skull(ImDrawList& list, const Box& box, ImU32 color) {
    // Pieces that meet edge to edge without overlapping; hard edges, so no seam doubles the alpha.
    std::vector<ImVec2> dome =
        EllipseArc(Box{box.At(0.14f, 0.06f), ImVec2(box.size.x * 0.72f, box.size.y * 0.72f)}, 0.0f, kPi, kPi);
    // The dome is the upper half of an ellipse, since angles from pi to 2 pi point up when y grows
    // downwards. Its flat side lies at v = 0.42, where the rectangles below begin. The fill is not
    // antialiased because a soft edge would overlap them along that line.
    FillAroundCentre(list, box.At(0.5f, 0.3f), dome.data(), static_cast<int>(dome.size()), color, false);
    // The eyes are the gaps left between these three pieces, u from 0.30 to 0.44 and from 0.56 to
    // 0.70.
    Rect(list, box, 0.14f, 0.42f, 0.30f, 0.60f, color);
    Rect(list, box, 0.44f, 0.42f, 0.56f, 0.60f, color);
    Rect(list, box, 0.70f, 0.42f, 0.86f, 0.60f, color);
    Rect(list, box, 0.24f, 0.60f, 0.76f, 0.76f, color);
    // Three teeth, with the gaps between them left undrawn.
    Rect(list, box, 0.28f, 0.76f, 0.38f, 0.92f, color);
    Rect(list, box, 0.45f, 0.76f, 0.55f, 0.92f, color);
    Rect(list, box, 0.62f, 0.76f, 0.72f, 0.92f, color);
}

void Cross(ImDrawList& list, const Box& box, ImU32 color) {
    // Half the width and half the length of each arm, as fractions of the box, before the outline
    // is turned by 45 degrees.
    constexpr float w = 0.1f;
    constexpr float l = 0.45f;
    const std::array<std::pair<float, float>, 12> plus = {{{-w, -l},
                                                           {w, -l},
                                                           {w, -w},
                                                           {l, -w},
                                                           {l, w},
                                                           {w, w},
                                                           {w, l},
                                                           {-w, l},
                                                           {-w, w},
                                                           {-l, w},
                                                           {-l, -w},
                                                           {-w, -w}}};
    const float c = std::cos(kPi / 4.0f);
    std::vector<ImVec2> points;
    for (const auto& [x, y] : plus) {
        // Turns the upright plus by 45 degrees, where sine and cosine are both c. The arm corner
        // (0.1, -0.45) lands at about (0.89, 0.25), so the tips stay inside the box.
        points.push_back(box.At(0.5f + (x - y) * c, 0.5f + (x + y) * c));
    }
    FillAroundCentre(list, box.At(0.5f, 0.5f), points.data(), static_cast<int>(points.size()), color);
}

void Star(ImDrawList& list, const Box& box, ImU32 color) {
    std::vector<ImVec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips and odd ones the notches between them, 36 degrees apart
        // and starting straight up.
        const float radius = i % 2 == 0 ? 0.5f : 0.2f;
        const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        // The centre sits at 0.54 because the star reaches 0.5 upwards but only about 0.40
        // downwards. It then spans v from 0.04 to about 0.94.
        points.push_back(box.At(0.5f + std::cos(angle) * radius, 0.54f + std::sin(angle) * radius));
    }
    FillAroundCentre(list, box.At(0.5f, 0.54f), points.data(), static_cast<int>(points.size()), color);
}

} // namespace

UiSprite SpriteNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, UiSprite>, 14> kNames = {{
        {"", UiSprite::Bar},
        {"bar", UiSprite::Bar},
        {"rounded", UiSprite::Rounded},
        {"circle", UiSprite::Circle},
        {"ring", UiSprite::Ring},
        {"house", UiSprite::House},
        {"shield", UiSprite::Shield},
        {"skull", UiSprite::Skull},
        {"warning", UiSprite::Warning},
        {"pause", UiSprite::Pause},
        {"play", UiSprite::Play},
        {"cross", UiSprite::Cross},
        {"check", UiSprite::Check},
        {"star", UiSprite::Star},
    }};
    for (const auto& [known, sprite] : kNames) {
        if (known == name) {
            return sprite;
        }
    }
    // Lives as long as the program, so a name looked up again and again is logged once. The
    // transparent comparison lets find take the string_view without building a string.
    static std::set<std::string, std::less<>> warned;
    if (warned.find(name) == warned.end()) {
        warned.emplace(name);
        Log::Warning("ui: unknown sprite \"" + std::string(name) + "\"; drawn as a plain rectangle");
    }
    return UiSprite::Bar;
}

bool KeepsAspect(UiSprite sprite) {
    switch (sprite) {
    case UiSprite::Bar:
    case UiSprite::Rounded:
    case UiSprite::Circle:
    case UiSprite::Ring:
        return false;
    // A new sprite keeps its proportions unless it is added to the cases above.
    default:
        return true;
    }
}

void FillAroundCentre(ImDrawList& list, ImVec2 centre, const ImVec2* points, int count, ImU32 color,
                      bool antiAliased) {
    if (count < 3 || (color & IM_COL32_A_MASK) == 0) {
        return;
    }
    const ImVec2 uv = list._Data->TexUvWhitePixel;
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    if (!antiAliased) {
        // The reserved counts must match what is written below exactly: one centre, count corners
        // and one triangle per edge.
        list.PrimReserve(count * 3, count + 1);
        list.PrimWriteVtx(centre, uv, color);
        for (int i = 0; i < count; ++i) {
            list.PrimWriteVtx(points[i], uv, color);
        }
        for (int i = 0; i < count; ++i) {
            list.PrimWriteIdx(base);
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
            // The remainder joins the last corner back to the first.
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % count));
        }
        return;
    }
    // The polygon's winding decides which side of an edge is outside.
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const ImVec2 a = points[i];
        const ImVec2 b = points[(i + 1) % count];
        // Twice the signed area. With y down, the square (0,0), (1,0), (1,1), (0,1) gives +2, and
        // its top edge then gets the normal (0, -1), which points out of the shape.
        area += a.x * b.y - b.x * a.y;
    }
    const float outward = area > 0.0f ? 1.0f : -1.0f;
    std::vector<ImVec2> edgeNormals(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ImVec2 a = points[i];
        const ImVec2 b = points[(i + 1) % count];
        float dx = b.x - a.x;
        float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal neighbouring points leave a zero normal here instead of a division by zero.
        if (length > 0.0f) {
            dx /= length;
            dy /= length;
        }
        edgeNormals[static_cast<std::size_t>(i)] = ImVec2(dy * outward, -dx * outward);
    }
    // Half the soft edge goes inside the outline and half outside, so the shape keeps its apparent
    // size.
    const float fringe = list._FringeScale * 0.5f;
    // Same colour with zero alpha, so the edge fades out without shifting towards another colour.
    const ImU32 clear = color & ~IM_COL32_A_MASK;
    // Each edge takes one fan triangle and two fringe triangles, and each corner an inner and an
    // outer vertex. A triangle needs 27 indices and 7 vertices.
    list.PrimReserve(count * 3 + count * 6, 1 + count * 2);
    list.PrimWriteVtx(centre, uv, color);
    for (int i = 0; i < count; ++i) {
        const ImVec2 n0 = edgeNormals[static_cast<std::size_t>((i + count - 1) % count)];
        const ImVec2 n1 = edgeNormals[static_cast<std::size_t>(i)];
        float nx = (n0.x + n1.x) * 0.5f;
        float ny = (n0.y + n1.y) * 0.5f;
        const float d2 = nx * nx + ny * ny;
        if (d2 > 0.000001f) {
            // Dividing by the squared length makes the corner offset move both edges by the full
            // fringe. At a right angle the average (0.5, -0.5) has a squared length of 0.5 and
            // becomes (1, -1). The limit of 100 keeps very sharp corners from shooting far out,
            // and normals that cancel are not scaled at all.
            const float scale = std::min(1.0f / d2, 100.0f);
            nx *= scale;
            ny *= scale;
        }
        const ImVec2 p = points[i];
        list.PrimWriteVtx(ImVec2(p.x - nx * fringe, p.y - ny * fringe), uv, color);
        list.PrimWriteVtx(ImVec2(p.x + nx * fringe, p.y + ny * fringe), uv, clear);
    }
    // The vertices after the centre alternate inner and outer, so corner i has its pair at base +
    // 1 + 2i and base + 2 + 2i. The remainder lets the loops ask for corner i + 1 on the last
    // edge.
    const auto inner = [&](int i) { return static_cast<ImDrawIdx>(base + 1 + 2 * (i % count)); };
    const auto outer = [&](int i) { return static_cast<ImDrawIdx>(base + 2 + 2 * (i % count)); };
    for (int i = 0; i < count; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(inner(i));
        list.PrimWriteIdx(inner(i + 1));
    }
    for (int i = 0; i < count; ++i) {
        list.PrimWriteIdx(inner(i));
        list.PrimWriteIdx(inner(i + 1));
        list.PrimWriteIdx(outer(i + 1));
        list.PrimWriteIdx(outer(i + 1));
        list.PrimWriteIdx(outer(i));
        list.PrimWriteIdx(inner(i));
    }
}

void DrawSprite(ImDrawList& list, UiSprite sprite, ImVec2 min, ImVec2 max, ImU32 color, float cornerRadius) {
    // Empty and inverted rectangles stop here, so the cases below can count on a positive size.
    if ((color & IM_COL32_A_MASK) == 0 || max.x <= min.x || max.y <= min.y) {
        return;
    }
    const Box box{min, ImVec2(max.x - min.x, max.y - min.y)};
    switch (sprite) {
    case UiSprite::Bar:
        list.AddRectFilled(min, max, color);
        return;
    case UiSprite::Rounded:
        // The corner is at most half the shorter side: a 40 by 10 rectangle asked for a corner of
        // 8 gets 5.
        list.AddRectFilled(min, max, color, std::clamp(cornerRadius, 0.0f, box.Side() * 0.5f));
        return;
    case UiSprite::Circle: {
        std::vector<ImVec2> points = EllipseArc(box, 0.0f, 0.0f, 2.0f * kPi);
        points.pop_back(); // the last repeats the first
        FillAroundCentre(list, box.At(0.5f, 0.5f), points.data(), static_cast<int>(points.size()), color);
        return;
    }
    case UiSprite::Ring: {
        const float thickness = RingThickness(box);
        // Inset by the soft edge too, so the ring stays inside its rectangle.
        std::vector<ImVec2> points = EllipseArc(box, thickness * 0.5f + 0.5f, 0.0f, 2.0f * kPi);
        points.pop_back();
        list.AddPolyline(points.data(), static_cast<int>(points.size()), color, ImDrawFlags_Closed,
                         thickness);
        return;
    }
    case UiSprite::House:
        // The eaves' undersides slant so the fan's centre sees every edge from inside.
        Polygon(list, box,
                {{0.5f, 0.06f}, {0.96f, 0.5f}, {0.82f, 0.58f}, {0.82f, 0.94f}, {0.18f, 0.94f}, {0.18f, 0.58f},
                 {0.04f, 0.5f}},
                ImVec2(0.5f, 0.7f), color);
        return;
    case UiSprite::Shield:
        Polygon(list, box,
                {{0.5f, 0.04f},
                 {0.9f, 0.14f},
                 {0.9f, 0.46f},
                 {0.84f, 0.64f},
                 {0.72f, 0.8f},
                 {0.5f, 0.96f},
                 {0.28f, 0.8f},
                 {0.16f, 0.64f},
                 {0.1f, 0.46f},
                 {0.1f, 0.14f}},
                ImVec2(0.5f, 0.5f), color);
        return;
    case UiSprite::Skull:
        Skull(list, box, color);
        return;
    case UiSprite::Warning: {
        // Far enough in that the outline's mitred corners stay inside.
        const ImVec2 corners[3] = {box.At(0.5f, 0.16f), box.At(0.88f, 0.84f), box.At(0.12f, 0.84f)};
        list.AddPolyline(corners, 3, color, ImDrawFlags_Closed, std::max(1.0f, box.Side() * 0.08f));
        Rect(list, box, 0.46f, 0.36f, 0.54f, 0.64f, color);
        Rect(list, box, 0.46f, 0.70f, 0.54f, 0.78f, color);
        return;
    }
    case UiSprite::Pause:
        Rect(list, box, 0.22f, 0.15f, 0.42f, 0.85f, color);
        Rect(list, box, 0.58f, 0.15f, 0.78f, 0.85f, color);
        return;
    case UiSprite::Play:
        Polygon(list, box, {{0.25f, 0.12f}, {0.85f, 0.5f}, {0.25f, 0.88f}}, ImVec2(0.45f, 0.5f), color);
        return;
    case UiSprite::Cross:
        Cross(list, box, color);
        return;
    case UiSprite::Check: {
        const ImVec2 points[3] = {box.At(0.16f, 0.52f), box.At(0.40f, 0.76f), box.At(0.86f, 0.26f)};
        list.AddPolyline(points, 3, color, ImDrawFlags_None, std::max(1.0f, box.Side() * 0.13f));
        return;
    }
    case UiSprite::Star:
        Star(list, box, color);
        return;
    }
}

void DrawRadialFill(ImDrawList& list, UiSprite sprite, ImVec2 min, ImVec2 max, ImU32 color, float fill,
                    int origin) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f || (color & IM_COL32_A_MASK) == 0 || max.x <= min.x || max.y <= min.y) {
        return;
    }
    const Box box{min, ImVec2(max.x - min.x, max.y - min.y)};
    const ImVec2 centre = box.At(0.5f, 0.5f);
    // y grows downwards, so a growing angle turns clockwise on screen.
    const float from = -kPi / 2.0f + static_cast<float>(std::clamp(origin, 0, 3)) * kPi / 2.0f;
    const float sweep = fill * 2.0f * kPi;
    if (sprite == UiSprite::Ring) {
        const float thickness = RingThickness(box);
        // Same inset as the full ring in DrawSprite, but the line is left open because the arc has
        // two ends.
        const std::vector<ImVec2> points = EllipseArc(box, thickness * 0.5f + 0.5f, from, sweep);
        list.AddPolyline(points.data(), static_cast<int>(points.size()), color, ImDrawFlags_None, thickness);
        return;
    }
    std::vector<ImVec2> points;
    if (sprite == UiSprite::Circle) {
        points = EllipseArc(box, 0.0f, from, sweep);
    } else {
        // The rectangle's outline is straight between its corners: the sweep's ends and the corners
        // inside it are enough.
        std::vector<float> angles{from, from + sweep};
        const float hx = box.size.x * 0.5f;
        const float hy = box.size.y * 0.5f;
        const float cornerAngles[4] = {std::atan2(-hy, hx), std::atan2(hy, hx), std::atan2(hy, -hx),
                                       std::atan2(-hy, -hx)};
        for (float corner : cornerAngles) {
            // atan2 returns angles from -pi to pi, so corners before the start are moved on by a
            // turn to compare with the sweep. From the top, the upper left corner of a square goes
            // from -135 to 225 degrees.
            while (corner < from) {
                corner += 2.0f * kPi;
            }
            if (corner < from + sweep) {
                angles.push_back(corner);
            }
        }
        // The ends went in first, so the corners must be sorted between them for the points to
        // follow the outline.
        std::sort(angles.begin(), angles.end());
        for (const float angle : angles) {
            const float dx = std::cos(angle);
            const float dy = std::sin(angle);
            // How far the ray travels before it meets the nearer pair of sides. A ray parallel to
            // a pair never meets it, so that distance is made huge to lose the comparison.
            const float reach = std::min(std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e9f,
                                         std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e9f);
            points.emplace_back(centre.x + dx * reach, centre.y + dy * reach);
        }
    }
    // Makes the centre a corner of the outline too, so the two straight cuts get a soft edge; the
    // fan triangles at this point have no area. A 100 by 60 rectangle at fill 0.25 from the top
    // gives (50, 0), (100, 0), (100, 30) and the centre (50, 30), its upper right quarter.
    points.push_back(centre);
    FillAroundCentre(list, centre, points.data(), static_cast<int>(points.size()), color);
}

} // namespace Quillon
