#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/ui/UiMaterial.h"

#include <glm/vec2.hpp>

namespace Quillon {

// Steps a material's main texture through a sprite sheet at `fps`, counted from when the level
// loaded: the offset goes to "_MainTex_OffsetX"/"_MainTex_OffsetY" and the tile size to
// "_MainTex_ScaleX"/"_MainTex_ScaleY" of the material.
class SpriteAnimation final : public Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    int lastIndex() const { return _lastIndex; }

    int uvTieX = 1;
    int uvTieY = 1;
    int fps = 10;
    ConfigRef<UiMaterial> material;
    int startingFrame = 0;

private:
    glm::vec2 _size{1.0f};
    int _lastIndex = -1;
    double _loadedAt = 0.0;
};

} // namespace Quillon
