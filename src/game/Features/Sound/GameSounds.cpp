/*
 * Holds the scene's sound players and binds itself in the container, where the sound systems look
 * it up. Start begins the music, and PlayOn is the shared way to play a one-shot on a player that
 * may be unset.
 */
#include "game/Features/Sound/GameSounds.h"

#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(GameSounds, field("gunfire", &GameSounds::gunfire),
                field("barrelSpin", &GameSounds::barrelSpin), field("zombieGroan", &GameSounds::zombieGroan),
                field("zombieDeath", &GameSounds::zombieDeath), field("hit", &GameSounds::hit),
                field("explosion", &GameSounds::explosion),
                field("buildingCollapse", &GameSounds::buildingCollapse),
                field("pickup", &GameSounds::pickup), field("uiClick", &GameSounds::uiClick),
                field("uiWhoosh", &GameSounds::uiWhoosh), field("music", &GameSounds::music),
                field("musicLoudness", &GameSounds::musicLoudness))

void GameSounds::InstallBindings(DiContainer& container) {
    container.BindInstance(*this);
}

void GameSounds::Start() {
    // Only the first sound of the music player is looped. The emptiness test matters because
    // front() on an empty vector is undefined.
    if (music && !music->sounds.empty()) {
        music->PlayLoop(music->sounds.front(), musicLoudness);
    }
}

void GameSounds::PlayOn(const Ref<SoundPlayer>& player) {
    if (player) {
        player->Play(true);
    }
}

} // namespace Quillon
