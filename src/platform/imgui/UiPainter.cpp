#include "platform/imgui/UiPainter.h"

#include "platform/input/Screen.h"

#include <imgui.h>

#include <cfloat>

namespace Quillon {

namespace {

ImU32 ToImColor(const glm::vec4& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

} // namespace

void PaintUi(ImDrawList& drawList, ImFont& font, const std::vector<UiDrawItem>& items) {
    for (const UiDrawItem& item : items) {
        const ImU32 color = ToImColor(item.color);
        if (item.kind == UiDrawKind::Rect) {
            drawList.AddRectFilled(ImVec2(item.min.x, item.min.y), ImVec2(item.max.x, item.max.y), color);
            continue;
        }
        const char* begin = item.text.data();
        const char* end = begin + item.text.size();
        const ImVec2 size = font.CalcTextSizeA(item.fontSize, FLT_MAX, 0.0f, begin, end);
        float x = item.min.x;
        if (item.alignment == TextAlignment::Center) {
            x = (item.min.x + item.max.x - size.x) * 0.5f;
        } else if (item.alignment == TextAlignment::Right) {
            x = item.max.x - size.x;
        }
        const float y = (item.min.y + item.max.y - size.y) * 0.5f;
        drawList.AddText(&font, item.fontSize, ImVec2(x, y), color, begin, end);
    }
}

void UiPainter::Paint() {
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const std::vector<UiDrawItem>& items =
        _layout.Build(screen, glm::vec2(io.DisplaySize.x, io.DisplaySize.y));
    ImFont* font = _font != nullptr ? _font : ImGui::GetFont();
    PaintUi(*ImGui::GetBackgroundDrawList(), *font, items);
}

} // namespace Quillon
