/*
 * Registers the event sound systems as one feature, all built on the same contexts, so that adding
 * the feature brings in every one of them.
 */
#include "game/Features/Sound/SoundSystems.h"

#include "game/Features/Sound/SoundEventSystems.h"

namespace Quillon {

SoundSystems::SoundSystems(Contexts& contexts) : InjectableFeature("SoundSystems") {
    Add<ShotSoundSystem>(contexts);
    Add<BarrelSoundSystem>(contexts);
    Add<DeathSoundSystem>(contexts);
    Add<RiseSoundSystem>(contexts);
    Add<HitSoundSystem>(contexts);
    Add<PickupSoundSystem>(contexts);
}

} // namespace Quillon
