// Lets --validate read every clip file and check that audio sources name existing clips.
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {
namespace {

// Reads each clip only for the exceptions it raises and drops the result. The try sits inside the
// loop, so one broken file does not hide errors in the others.
void CheckClipFiles(const std::string& assetRoot, std::vector<std::string>& errors) {
    for (const std::string& name : AudioClipLibrary::Names(assetRoot)) {
        try {
            AudioClipLibrary::Read(AudioClipLibrary::PathOf(assetRoot, name), name);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
}

void CheckSourcesNameClips(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    const std::string assetRoot = root.manager().assets().root();
    for (AudioSource* source : root.GetComponentsInChildren<AudioSource>(true)) {
        const std::string& name = source->clipName();
        // Checks the name instead of calling clip(), which would load the file and log a failure
        // rather than report it here. An empty name is accepted as a source without a clip, and an
        // empty path means that no file matches.
        if (!name.empty() && AudioClipLibrary::PathOf(assetRoot, name).empty()) {
            errors.push_back(file + ": object \"" + source->sceneObject().path() +
                             "\": component \"AudioSource\": field \"clip\": no audio clip \"" + name +
                             "\" (" + assetRoot + "/" + AudioClipLibrary::kFolder + "/" + name +
                             ".json or .wav)");
        }
    }
}

// Initialising this constant is what registers both checks during static initialisation; nothing
// has to call them by name.
const bool kAudioChecksRegistered = [] {
    AddAssetCheck("audio clips", CheckClipFiles);
    AddValidationRule("audio sources name their clips", CheckSourcesNameClips);
    return true;
}();

} // namespace
} // namespace Quillon
