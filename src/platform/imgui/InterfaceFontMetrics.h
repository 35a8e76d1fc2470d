#pragma once

#include "platform/imgui/ImGuiFonts.h"

#include <string>

namespace Quillon {

// Installs the interface font's glyph advances into TextMetrics, so layout, hit-testing and
// drawing measure text alike, headless or windowed. The font is built on the CPU (an ImGui font
// atlas needs no GL context) from the same files and ranges the painter's atlas uses, and is
// built again when more glyphs have been requested (TextMetrics::RequestGlyphs) by the time text
// is next measured. Stays installed until TextMetrics::UninstallFont.
void InstallInterfaceFontMetrics(const std::string& path = kDefaultFontPath,
                                 const std::string& fallbackPath = kFallbackFontPath);

} // namespace Quillon
