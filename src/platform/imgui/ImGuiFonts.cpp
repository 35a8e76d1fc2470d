#include "platform/imgui/ImGuiFonts.h"

#include "platform/async/Log.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Quillon {

namespace {

constexpr float kDeveloperPixelsAt96Dpi = 15.0f;

// The file's bytes when it looks like a TrueType or OpenType font; empty otherwise. ImGui itself
// stops the program on a missing file, so it is only given fonts read here.
std::vector<char> ReadFont(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static const char kTrueType[4] = {0, 1, 0, 0};
    const bool font = bytes.size() > 12 && (std::memcmp(bytes.data(), kTrueType, 4) == 0 ||
                                            std::memcmp(bytes.data(), "true", 4) == 0 ||
                                            std::memcmp(bytes.data(), "OTTO", 4) == 0);
    return font ? bytes : std::vector<char>{};
}

ImFont* AddFromBytes(ImFontAtlas& atlas, const std::vector<char>& bytes, float pixels) {
    // The atlas owns and frees what it is given.
    void* copy = IM_ALLOC(bytes.size());
    std::memcpy(copy, bytes.data(), bytes.size());
    return atlas.AddFontFromMemoryTTF(copy, static_cast<int>(bytes.size()), pixels);
}

ImFont* AddBuiltIn(ImFontAtlas& atlas, float pixels) {
    ImFontConfig config;
    config.SizePixels = pixels;
    return atlas.AddFontDefault(&config);
}

} // namespace

float DeveloperFontPixels(float dpi) {
    const float scale = dpi > 0.0f ? dpi / 96.0f : 1.0f;
    return std::round(std::clamp(kDeveloperPixelsAt96Dpi * scale, 13.0f, 40.0f));
}

ImGuiFonts LoadImGuiFonts(ImFontAtlas& atlas, float dpi, const std::string& path) {
    const float developerPixels = DeveloperFontPixels(dpi);
    ImGuiFonts fonts;
    const std::vector<char> bytes = ReadFont(path);
    if (!bytes.empty()) {
        fonts.developer = AddFromBytes(atlas, bytes, developerPixels);
        fonts.interface = AddFromBytes(atlas, bytes, kInterfaceFontPixels);
        fonts.fromFile = fonts.developer != nullptr && fonts.interface != nullptr;
    }
    if (!fonts.fromFile) {
        atlas.Clear();
        Log::Warning("imgui: cannot read the font " + path + "; using ImGui's built-in font");
        fonts.developer = AddBuiltIn(atlas, developerPixels);
        fonts.interface = AddBuiltIn(atlas, kInterfaceFontPixels);
    }
    return fonts;
}

} // namespace Quillon
