#include "platform/imgui/InterfaceFontMetrics.h"

#include "platform/ui/TextMetrics.h"

#include <imgui.h>

#include <memory>

namespace Quillon {

namespace {

struct MetricsFont {
    std::string path;
    std::string fallbackPath;
    ImFontAtlas atlas;
    ImGuiFonts fonts;
    std::size_t builtFor = 0; // how many requested glyphs the atlas carries

    void Build() {
        atlas.Clear();
        const std::vector<char32_t>& requested = TextMetrics::requestedGlyphs();
        fonts = LoadImGuiFonts(atlas, 96.0f, path, fallbackPath, requested);
        atlas.Build();
        atlas.ClearTexData(); // only the advances are read
        builtFor = requested.size();
    }

    float Advance(char32_t codepoint, float fontSize) {
        if (TextMetrics::requestedGlyphs().size() != builtFor) {
            Build();
        }
        const ImFont& font = *fonts.interface;
        // The painter draws what ImGui cannot hold (past 16 bits) as its fallback glyph too.
        const float advance = codepoint < 0x10000 ? font.GetCharAdvance(static_cast<ImWchar>(codepoint))
                                                  : font.FallbackAdvanceX;
        return advance * fontSize / font.FontSize;
    }
};

} // namespace

void InstallInterfaceFontMetrics(const std::string& path, const std::string& fallbackPath) {
    auto font = std::make_shared<MetricsFont>();
    font->path = path;
    font->fallbackPath = fallbackPath;
    font->Build();
    const ImFont& built = *font->fonts.interface;
    // A line as tall as the glyphs ImGui draws in it reach.
    const float lineHeight = (built.Ascent - built.Descent) / built.FontSize;
    TextMetrics::InstallFont(
        [font](char32_t codepoint, float fontSize) { return font->Advance(codepoint, fontSize); },
        lineHeight);
}

} // namespace Quillon
