#include "platform/render/DebugDraw.h"

namespace Quillon {

namespace {

// Far more than any diagnostic draws in a frame; beyond it the oldest asks are dropped so a
// headless run that never clears cannot grow without end.
constexpr std::size_t kMaxLines = 65536;

std::vector<DebugDraw::Line>& PendingLines() {
    static std::vector<DebugDraw::Line> lines;
    return lines;
}

} // namespace

void DebugDraw::DrawLine(glm::vec3 from, glm::vec3 to, Color color) {
    auto& lines = PendingLines();
    if (lines.size() >= kMaxLines) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kMaxLines / 2));
    }
    lines.push_back(Line{from, to, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() {
    return PendingLines();
}

void DebugDraw::Clear() {
    PendingLines().clear();
}

} // namespace Quillon
