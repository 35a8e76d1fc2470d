#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillon {

class SceneObject;

// Opacity and input switches for a subtree of the interface; children inherit them.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return _alpha; }
    void alpha(float value);
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }

    // The opacity `object` inherits: the product of every enabled group on it and above it (a
    // disabled group changes nothing).
    static float AlphaAt(const SceneObject& object);
    // Whether every enabled group on `object` and above it is interactable.
    static bool InteractableAt(const SceneObject& object);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Quillon
