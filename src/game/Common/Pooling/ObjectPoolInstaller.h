#pragma once

#include "platform/di/IInstaller.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class SceneObject;

// The scene's pool service: ObjectPoolManager keeps its pool objects under objectPoolRoot.
class ObjectPoolInstaller : public Behaviour, public IInstaller {
public:
    Ref<SceneObject> objectPoolRoot;

    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
