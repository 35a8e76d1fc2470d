#pragma once

#include "platform/reflect/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quillon {

// Lines that diagnostics ask for. They are kept until the renderer has drawn them (headless,
// until someone clears them), so a test can read what was asked.
class DebugDraw {
public:
    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Color color;
    };

    DebugDraw() = delete;

    static void DrawLine(glm::vec3 from, glm::vec3 to, Color color);
    static const std::vector<Line>& lines();
    static void Clear();
};

} // namespace Quillon
