#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <string>

namespace Quillon {

// A texture drawn through a UV rectangle (x, y, width, height in 0..1, origin bottom left): one
// frame of a sprite sheet, a live picture.
class RawImage final : public Graphic {
public:
    const std::string& texture() const { return _texture; }
    void texture(std::string value) { _texture = std::move(value); }
    glm::vec4 uvRect() const { return _uvRect; }
    void uvRect(glm::vec4 value) { _uvRect = value; }

    std::string _texture;
    glm::vec4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Quillon
