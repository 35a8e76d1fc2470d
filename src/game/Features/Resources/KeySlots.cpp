/*
 * Switches the two objects of every slot in opposite ways, after checking that the lists pair up.
 */
#include "game/Features/Resources/KeySlots.h"

#include "platform/scene/Behaviour.h"

#include <stdexcept>
#include <string>

namespace Quillon::ResourceWidgets {

void ShowKeys(const Behaviour& widget, const std::vector<Ref<SceneObject>>& keysOn,
              const std::vector<Ref<SceneObject>>& keysOff, int keys) {
    if (keysOn.size() != keysOff.size()) {
        throw std::runtime_error(
            widget.ToString() + ": fields \"keysOn\" and \"keysOff\" differ in length (" +
            std::to_string(keysOn.size()) + " and " + std::to_string(keysOff.size()) + ")");
    }
    // Checks a slot only when the loop reaches it, so an unset one throws after the slots before
    // it were switched.
    auto slot = [&](const std::vector<Ref<SceneObject>>& list, const char* field,
                    std::size_t i) -> SceneObject& {
        if (!list[i]) {
            throw std::runtime_error(widget.ToString() + ": field \"" + field + "[" + std::to_string(i) +
                                     "]\" is not set");
        }
        return *list[i];
    };
    for (std::size_t i = 0; i < keysOn.size(); ++i) {
        // Compared as signed numbers, so a negative key count turns every slot off. With 3 slots
        // and 2 keys, slots 0 and 1 are on.
        const bool on = static_cast<int>(i) < keys;
        slot(keysOn, "keysOn", i).SetActive(on);
        slot(keysOff, "keysOff", i).SetActive(!on);
    }
}

} // namespace Quillon::ResourceWidgets
