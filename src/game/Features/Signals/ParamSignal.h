#pragma once

#include "game/Features/Signals/Signal.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObject;

// A signal that carries one scene object for designer use; it is still heard by identity.
class ParamSignal final : public Signal {
public:
    Ref<SceneObject> param;
};

} // namespace Quillon
