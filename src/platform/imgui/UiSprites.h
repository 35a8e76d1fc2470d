#pragma once

#include <imgui.h>

#include <string_view>

namespace Quillon {

// The interface's built-in sprites, drawn from ImGui primitives at any size and in any colour.
enum class UiSprite {
    Bar,
    Rounded,
    Circle,
    Ring,
    House,
    Shield,
    Skull,
    Warning,
    Pause,
    Play,
    Cross,
    Check,
    Star
};

// The sprite a name stands for: "" is a plain rectangle; an unknown name draws as one too, with
// one warning per name.
UiSprite SpriteNamed(std::string_view name);

// Symbols keep their proportions (drawn in the largest centred square); bars, rounded
// rectangles, circles and rings fill their rectangle.
bool KeepsAspect(UiSprite sprite);

// Draws `sprite` over the rectangle `min`..`max` (display units, y down) in `color`. No part
// overlaps another, so a translucent colour stays even. `cornerRadius` is the rounded
// rectangle's corner.
void DrawSprite(ImDrawList& list, UiSprite sprite, ImVec2 min, ImVec2 max, ImU32 color, float cornerRadius);

// The part of `sprite` a clock hand sweeping `fill` (0..1) of a turn uncovers, clockwise from
// `origin` (0 top, 1 right, 2 bottom, 3 left): a ring as an arc, a circle as a pie, any other
// sprite as the swept part of its rectangle.
void DrawRadialFill(ImDrawList& list, UiSprite sprite, ImVec2 min, ImVec2 max, ImU32 color, float fill,
                    int origin);

// Fills the polygon `points` (either winding), every edge of which the centre sees: a fan from
// `centre`, with a soft edge when `antiAliased`.
void FillAroundCentre(ImDrawList& list, ImVec2 centre, const ImVec2* points, int count, ImU32 color,
                      bool antiAliased = true);

} // namespace Quillon
