#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiMaterial.h"

#include <glm/vec4.hpp>

#include <memory>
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

    // The image's own material (null until made); raw images have no shared one.
    UiMaterial* material() const { return _materialInstance.get(); }
    UiMaterial& InstanceMaterial() {
        if (!_materialInstance) {
            _materialInstance = std::make_shared<UiMaterial>();
        }
        return *_materialInstance;
    }

    std::string _texture;
    glm::vec4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<UiMaterial> _materialInstance;
};

} // namespace Quillon
