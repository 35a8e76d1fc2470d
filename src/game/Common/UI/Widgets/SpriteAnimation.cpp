/*
 * Works out the sheet tile from elapsed time and writes to the material only when that tile
 * changes. Awake records the time origin. Start corrects the tile counts and stores the tile size,
 * which Update sends as the scale.
 */
#include "game/Common/UI/Widgets/SpriteAnimation.h"

#include "game/Common/UI/Widgets/SpriteSheet.h"
#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"

#include <cmath>

namespace Quillon {

QUILLON_REFLECT(SpriteAnimation, field("uvTieX", &SpriteAnimation::uvTieX),
                field("uvTieY", &SpriteAnimation::uvTieY), field("fps", &SpriteAnimation::fps),
                field("material", &SpriteAnimation::material),
                field("startingFrame", &SpriteAnimation::startingFrame))

void SpriteAnimation::Awake() {
    _loadedAt = Time::time();
}

void SpriteAnimation::Start() {
    const SpriteSheet sheet(uvTieX, uvTieY);
    uvTieX = sheet.columns;
    uvTieY = sheet.rows;
    _size = sheet.size();
}

void SpriteAnimation::Update() {
    const SpriteSheet sheet(uvTieX, uvTieY);
    // At 10 fps, 1.25 seconds give step 12, which on a 4 x 2 sheet is tile 4. An `fps` of 0 or
    // less holds step 0.
    const auto step = static_cast<long long>(std::floor((Time::time() - _loadedAt) * (fps > 0 ? fps : 0)));
    const int index = startingFrame + static_cast<int>(step % sheet.tileCount());
    if (index == _lastIndex) {
        return;
    }
    _lastIndex = index;
    if (!material) {
        return;
    }
    const glm::vec4 frame = sheet.Frame(index);
    material->SetFloat("_MainTex_OffsetX", frame.x);
    material->SetFloat("_MainTex_OffsetY", frame.y);
    material->SetFloat("_MainTex_ScaleX", _size.x);
    material->SetFloat("_MainTex_ScaleY", _size.y);
}

} // namespace Quillon
