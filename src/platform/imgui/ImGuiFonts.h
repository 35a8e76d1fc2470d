#pragma once

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace Quillon {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Carries the letters DejaVu lacks: Chinese, Japanese, Korean.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// The interface's labels scale this one font; large enough that big labels stay sharp.
inline constexpr float kInterfaceFontPixels = 48.0f;

struct ImGuiFonts {
    ImFont* developer = nullptr; // the developer windows' font (the atlas's default)
    ImFont* interface = nullptr; // the retained interface's text
    bool fromFile = false;       // false: ImGui's built-in font
    bool withFallback = false;   // the fallback font is merged into both
};

// The developer font's pixel size on a display of `dpi` (0 when unknown): readable at arm's
// length on a desktop monitor and on a phone alike.
float DeveloperFontPixels(float dpi);

// The code points every atlas carries: Latin, Latin Extended-A, Greek, Cyrillic, and the code
// points `extra` asks for (those past the 16-bit plane ImGui cannot draw are left out). As ImGui
// wants them: inclusive pairs, zero-terminated.
std::vector<unsigned short> InterfaceGlyphRanges(const std::vector<char32_t>& extra);

// Adds the fonts to `atlas` from the TrueType file at `path`, with the font at `fallbackPath`
// merged in for the letters the first lacks, over the ranges above. A file that cannot be read
// gives one warning: without the fallback the fonts go on alone, without the main font ImGui's
// built-in font serves. The atlas is built by the caller (its backend, or GetTexData*).
ImGuiFonts LoadImGuiFonts(ImFontAtlas& atlas, float dpi, const std::string& path = kDefaultFontPath,
                          const std::string& fallbackPath = kFallbackFontPath,
                          const std::vector<char32_t>& extraGlyphs = {});

} // namespace Quillon
