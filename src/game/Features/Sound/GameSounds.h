#pragma once

#include "game/Common/Sound/SoundPlayer.h"
#include "platform/di/IInstaller.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

// The game's sound players, one per kind of event, for the sound systems and the UI click
// behaviour (bound in the scene's container as a mono installer). Starts the music loop at
// `musicLoudness`. Any player left empty stays silent.
class GameSounds : public Behaviour, public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
    void Start() override;

    // Plays a one-shot on `player` when it is set.
    static void PlayOn(const Ref<SoundPlayer>& player);

    Ref<SoundPlayer> gunfire;
    Ref<SoundPlayer> barrelSpin;
    Ref<SoundPlayer> zombieGroan;
    Ref<SoundPlayer> zombieDeath;
    Ref<SoundPlayer> hit;
    Ref<SoundPlayer> explosion;
    Ref<SoundPlayer> buildingCollapse;
    Ref<SoundPlayer> pickup;
    Ref<SoundPlayer> uiClick;
    // Windows and dialogs opening and closing.
    Ref<SoundPlayer> uiWhoosh;
    Ref<SoundPlayer> music;
    float musicLoudness = 0.3f;
};

} // namespace Quillon
