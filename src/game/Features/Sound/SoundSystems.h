#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The game's sounds on its events, at the end of the per-frame systems (after every event of
// the frame has happened).
class SoundSystems final : public InjectableFeature {
public:
    explicit SoundSystems(Contexts& contexts);
};

} // namespace Quillon
