#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Quillon {

class Behaviour;

namespace ResourceWidgets {

// Slot i shows keysOn[i] when i < keys, keysOff[i] otherwise; more keys than slots fill them all.
// Throws naming the widget when the two lists differ in length.
void ShowKeys(const Behaviour& widget, const std::vector<Ref<SceneObject>>& keysOn,
              const std::vector<Ref<SceneObject>>& keysOff, int keys);

} // namespace ResourceWidgets
} // namespace Quillon
