/*
 * Switches its object on or off by whether at least one of its flags is among the active ones. The
 * state changes only when Init is called, so it must be called again after the active flags
 * change.
 */
#include "game/Common/UI/Widgets/FlagSwitcher.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT_ENUM(FlagSwitcherBehavior, ActiveIfFlags, InactiveIfFlags)
QUILLON_REFLECT(FlagSwitcher, field("behavior", &FlagSwitcher::behavior),
                field("flags", &FlagSwitcher::flags))

bool FlagSwitcher::ActiveFor(FlagSwitcherBehavior behavior,
                             const std::vector<ConfigRef<ScriptableFlag>>& flags,
                             const ActiveFlags& activeFlags) {
    const bool any = std::any_of(flags.begin(), flags.end(), [&](const ConfigRef<ScriptableFlag>& flag) {
        // Unset references are skipped. With an empty list nothing matches, so ActiveIfFlags gives
        // inactive and InactiveIfFlags gives active.
        return flag &&
               std::find(activeFlags.list.begin(), activeFlags.list.end(), flag) != activeFlags.list.end();
    });
    return behavior == FlagSwitcherBehavior::ActiveIfFlags ? any : !any;
}

void FlagSwitcher::Init(const ActiveFlags& activeFlags) {
    sceneObject().SetActive(ActiveFor(behavior, flags, activeFlags));
}

} // namespace Quillon
