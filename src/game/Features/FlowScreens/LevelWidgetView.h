#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Image;
class UiMaterial;

// One level slot of the zone bar: levels played show `activeMaterial`, the current and the
// coming ones `inactiveMaterial`; the current one shows its indicator.
class LevelWidgetView final : public Behaviour {
public:
    enum class State { Previous = 0, Current = 1, Next = 2 };

    void SetState(State state);
    State state() const { return _state; }

    Ref<Image> backgroundSprite;
    ConfigRef<UiMaterial> activeMaterial;
    ConfigRef<UiMaterial> inactiveMaterial;
    Ref<Image> currentIndicator;

private:
    State _state = State::Next;
};

} // namespace Quillon
