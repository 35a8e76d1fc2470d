#include "platform/imgui/ImGuiFonts.h"

#include "platform/async/Log.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace Quillon {

namespace {

constexpr float kDeveloperPixelsAt96Dpi = 15.0f;

// The file's bytes when it looks like a TrueType or OpenType font (or a collection of them);
// empty otherwise. ImGui itself stops the program on a missing file, so it is only given fonts
// read here. Read once per path: the fallback font is large and atlases are rebuilt.
const std::vector<char>& ReadFont(const std::string& path) {
    static std::map<std::string, std::vector<char>> cache;
    auto found = cache.find(path);
    if (found != cache.end()) {
        return found->second;
    }
    std::vector<char> bytes;
    if (std::ifstream file(path, std::ios::binary); file) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static const char kTrueType[4] = {0, 1, 0, 0};
    const bool font =
        bytes.size() > 12 &&
        (std::memcmp(bytes.data(), kTrueType, 4) == 0 || std::memcmp(bytes.data(), "true", 4) == 0 ||
         std::memcmp(bytes.data(), "OTTO", 4) == 0 || std::memcmp(bytes.data(), "ttcf", 4) == 0);
    if (!font) {
        bytes.clear();
    }
    return cache.emplace(path, std::move(bytes)).first->second;
}

ImFont* AddFromBytes(ImFontAtlas& atlas, const std::vector<char>& bytes, float pixels, const ImWchar* ranges,
                     bool merge) {
    ImFontConfig config;
    // The bytes stay in the cache above for the program's life.
    config.FontDataOwnedByAtlas = false;
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    return atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), pixels,
                                      &config, ranges);
}

ImFont* AddBuiltIn(ImFontAtlas& atlas, float pixels) {
    ImFontConfig config;
    config.SizePixels = pixels;
    return atlas.AddFontDefault(&config);
}

// One warning per missing file for the program's life: atlases are rebuilt as glyphs are asked for.
void WarnOnce(const std::string& path, const std::string& text) {
    static std::set<std::string> warned;
    if (warned.insert(path).second) {
        Log::Warning(text);
    }
}

} // namespace

float DeveloperFontPixels(float dpi) {
    const float scale = dpi > 0.0f ? dpi / 96.0f : 1.0f;
    return std::round(std::clamp(kDeveloperPixelsAt96Dpi * scale, 13.0f, 40.0f));
}

std::vector<unsigned short> InterfaceGlyphRanges(const std::vector<char32_t>& extra) {
    std::vector<bool> wanted(0x10000, false);
    const auto mark = [&](char32_t first, char32_t last) {
        for (char32_t c = first; c <= last; ++c) {
            wanted[c] = true;
        }
    };
    mark(0x0020, 0x00FF); // Basic Latin, Latin-1 Supplement
    mark(0x0100, 0x017F); // Latin Extended-A
    mark(0x0370, 0x03FF); // Greek
    mark(0x0400, 0x052F); // Cyrillic and its supplement
    mark(0x2010, 0x205E); // dashes, quotes, ellipsis
    mark(0x20AC, 0x20AC); // euro
    mark(0xFFFD, 0xFFFD); // what a malformed letter shows
    for (const char32_t c : extra) {
        if (c >= 0x20 && c < 0x10000) {
            wanted[c] = true;
        }
    }
    std::vector<unsigned short> ranges;
    for (std::size_t c = 1; c < wanted.size(); ++c) {
        if (!wanted[c]) {
            continue;
        }
        std::size_t last = c;
        while (last + 1 < wanted.size() && wanted[last + 1]) {
            ++last;
        }
        ranges.push_back(static_cast<unsigned short>(c));
        ranges.push_back(static_cast<unsigned short>(last));
        c = last;
    }
    ranges.push_back(0);
    return ranges;
}

ImGuiFonts LoadImGuiFonts(ImFontAtlas& atlas, float dpi, const std::string& path,
                          const std::string& fallbackPath, const std::vector<char32_t>& extraGlyphs) {
    static_assert(sizeof(ImWchar) == sizeof(unsigned short), "ImGui built with 16-bit characters");
    const float developerPixels = DeveloperFontPixels(dpi);
    ImGuiFonts fonts;
    // ImGui reads the ranges whenever the atlas builds, which may be long after this returns:
    // each distinct list is kept for the program's life (a handful, one per set of requests).
    static std::set<std::vector<unsigned short>> interned;
    const std::vector<unsigned short>& ranges = *interned.insert(InterfaceGlyphRanges(extraGlyphs)).first;
    const ImWchar* glyphs = reinterpret_cast<const ImWchar*>(ranges.data());
    const std::vector<char>& bytes = ReadFont(path);
    const std::vector<char>& fallback = ReadFont(fallbackPath);
    if (fallback.empty()) {
        WarnOnce(fallbackPath, "imgui: cannot read the fallback font " + fallbackPath +
                                   "; Chinese, Japanese and Korean letters will not show");
    }
    const auto addPair = [&](float pixels) -> ImFont* {
        ImFont* font = AddFromBytes(atlas, bytes, pixels, glyphs, false);
        if (font != nullptr && !fallback.empty()) {
            fonts.withFallback = AddFromBytes(atlas, fallback, pixels, glyphs, true) != nullptr;
        }
        return font;
    };
    if (!bytes.empty()) {
        fonts.developer = addPair(developerPixels);
        fonts.interface = addPair(kInterfaceFontPixels);
        fonts.fromFile = fonts.developer != nullptr && fonts.interface != nullptr;
    }
    if (!fonts.fromFile) {
        atlas.Clear();
        fonts.withFallback = false;
        WarnOnce(path, "imgui: cannot read the font " + path + "; using ImGui's built-in font");
        fonts.developer = AddBuiltIn(atlas, developerPixels);
        fonts.interface = AddBuiltIn(atlas, kInterfaceFontPixels);
    }
    return fonts;
}

} // namespace Quillon
