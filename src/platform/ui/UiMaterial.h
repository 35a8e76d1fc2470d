#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/ui/CompareFunction.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillon {

// How the interface draws a graphic beyond its colour: a named look ("ui/wipe" for the level
// transition, empty for plain) with float properties the look reads ("_Transition"), and a tint
// multiplied into the graphic's colour. An asset in assets/config; a graphic that animates its
// material draws from a copy of it (see Image::InstanceMaterial).
class UiMaterial final : public ConfigAsset {
public:
    struct FloatProperty {
        std::string name;
        float value = 0.0f;
    };

    // The value of `name`, or `fallback` when the material has none.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    // Adds the property when missing.
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    std::string shader;
    glm::vec4 tint{1.0f};
    std::vector<FloatProperty> floats;
    // The depth test against 3D geometry. Interface graphics are drawn after the scene and over
    // it whatever this says; it is kept for world-space images that ask to stay on top.
    CompareFunction zTest = CompareFunction::LessEqual;
};

} // namespace Quillon
