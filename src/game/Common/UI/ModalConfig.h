#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/TemplateRef.h"

#include <glm/vec4.hpp>

#include <string>

namespace Quillon {

// The dialog's template and its two button looks. A look is a sprite and a tint, so one sliced
// "rounded" sprite serves both colours.
class ModalConfig final : public ConfigAsset {
public:
    TemplateRef modalWindowTemplate;
    std::string buttonGreen = "rounded";
    std::string buttonBlue = "rounded";
    glm::vec4 buttonGreenColor{0.2f, 0.7f, 0.3f, 1.0f};
    glm::vec4 buttonBlueColor{0.18f, 0.45f, 0.9f, 1.0f};
};

} // namespace Quillon
