#pragma once

#include <string>

struct ImFont;
struct ImFontAtlas;

namespace Quillon {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The interface's labels scale this one font; large enough that big labels stay sharp.
inline constexpr float kInterfaceFontPixels = 48.0f;

struct ImGuiFonts {
    ImFont* developer = nullptr; // the developer windows' font (the atlas's default)
    ImFont* interface = nullptr; // the retained interface's text
    bool fromFile = false;       // false: ImGui's built-in font
};

// The developer font's pixel size on a display of `dpi` (0 when unknown): readable at arm's
// length on a desktop monitor and on a phone alike.
float DeveloperFontPixels(float dpi);

// Adds the fonts to `atlas` from the TrueType file at `path`; when it cannot be read, ImGui's
// built-in font at the same sizes, with one warning. The atlas is built by the caller's backend.
ImGuiFonts LoadImGuiFonts(ImFontAtlas& atlas, float dpi, const std::string& path = kDefaultFontPath);

} // namespace Quillon
