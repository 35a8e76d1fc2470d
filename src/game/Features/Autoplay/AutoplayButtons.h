#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Quillon {

class SceneManager;
class SceneObject;

// A button a player could tap now, where, and what the bot reports of it.
struct TappableButton {
    glm::vec2 point{0.0f};
    std::string text;   // its first label, or its object's name
    std::string window; // the window it sits in, or "screen"
};

// The first button (platform Button) whose object `wanted` accepts and that a player could tap:
// active, interactable with every canvas group above it, visible (inherited opacity above 0),
// and the first thing hit at its centre is the button or something inside it.
std::optional<TappableButton> FindTappableButton(SceneManager& scenes,
                                                 const std::function<bool(const SceneObject&)>& wanted);

} // namespace Quillon
