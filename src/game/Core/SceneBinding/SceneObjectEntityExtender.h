#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObjectEntity;

// Placed on an object that joins an already bound object later (a child added at run time): when
// it starts it hands the extenders on and below its object to the nearest binding above.
class SceneObjectEntityExtender : public Behaviour {
public:
    void Start() override;

    SceneObjectEntity* goe() const { return _goe.get(); }

private:
    Ref<SceneObjectEntity> _goe;
};

} // namespace Quillon
