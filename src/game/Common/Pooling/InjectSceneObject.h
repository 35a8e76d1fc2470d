#pragma once

namespace Quillon {

class DiContainer;
class SceneObject;

// Injects every behaviour of the object and of all its children, inactive ones too.
void InjectSceneObject(SceneObject& root, DiContainer& container);

} // namespace Quillon
