#pragma once

#include "game/Common/UI/Widgets/Flags.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillon {

enum class FlagSwitcherBehavior { ActiveIfFlags = 0, InactiveIfFlags = 1 };

// Shows or hides its object by whether the active flags share a flag with `flags`.
class FlagSwitcher final : public Behaviour {
public:
    void Init(const ActiveFlags& activeFlags);
    // Whether an object with these settings is active for `activeFlags`.
    static bool ActiveFor(FlagSwitcherBehavior behavior, const std::vector<ConfigRef<ScriptableFlag>>& flags,
                          const ActiveFlags& activeFlags);

    FlagSwitcherBehavior behavior = FlagSwitcherBehavior::ActiveIfFlags;
    std::vector<ConfigRef<ScriptableFlag>> flags;
};

} // namespace Quillon
