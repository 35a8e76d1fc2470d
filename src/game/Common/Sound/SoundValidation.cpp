// Lets --validate check that sound players name existing clips.
#include "game/Common/Sound/SoundPlayer.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {
namespace {

// Collects problems into `errors` instead of stopping at the first, so one run reports them all.
// The first pass covers sound channels in general, since Sound::Initialize throws without an
// AudioSource; the second checks the fields that only players have.
void CheckPlayerClips(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    const std::string assetRoot = root.manager().assets().root();
    for (Sound* channel : root.GetComponentsInChildren<Sound>(true)) {
        if (channel->GetComponent<AudioSource>() == nullptr) {
            errors.push_back(file + ": object \"" + channel->sceneObject().path() + "\": component \"" +
                             channel->typeName() + "\" needs an AudioSource on its object");
        }
    }
    for (SoundPlayer* player : root.GetComponentsInChildren<SoundPlayer>(true)) {
        const std::string where =
            file + ": object \"" + player->sceneObject().path() + "\": component \"SoundPlayer\": field \"";
        // At run time a value below 1 passes unnoticed, because the loop in Awake then just adds
        // no source.
        if (player->bufferSize < 1) {
            errors.push_back(where + "bufferSize\": expected at least 1, got " +
                             std::to_string(player->bufferSize));
        }
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"sounds", &player->soundNames},
            {"alternativeSounds", &player->alternativeSoundNames},
            {"endSounds", &player->endSoundNames}};
        for (const auto& [field, names] : lists) {
            for (std::size_t i = 0; i < names->size(); ++i) {
                // An empty path means the name matched no clip. The message carries the list
                // position, such as "sounds[2]", so the designer can find the entry.
                if (AudioClipLibrary::PathOf(assetRoot, (*names)[i]).empty()) {
                    errors.push_back(where + field + "[" + std::to_string(i) + "]\": no audio clip \"" +
                                     (*names)[i] + "\"");
                }
            }
        }
    }
}

// The initialiser runs during static initialisation and registers the rule as a side effect; the
// bool exists only to give it something to initialise.
const bool kSoundChecksRegistered = [] {
    AddValidationRule("sound players name their clips", CheckPlayerClips);
    return true;
}();

} // namespace
} // namespace Quillon
