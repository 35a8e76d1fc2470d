#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Buildings under attack: marking attackers, damage, death, sectors left behind becoming safe, and
// the defeat when the current sector's last hideout falls.
class BuildingSystems final : public InjectableFeature {
public:
    explicit BuildingSystems(Contexts& contexts);
};

} // namespace Quillon
