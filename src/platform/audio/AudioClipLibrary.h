#pragma once

#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

namespace Quillon {

// Clips live in <asset root>/audio/<Name>.json (a synthesis description) or <Name>.wav; behaviours
// name them by <Name>. Each is read once and shared; a failure is remembered and thrown again.
class AudioClipLibrary {
public:
    static constexpr const char* kFolder = "audio";

    // The file a name resolves to (the description when both exist); empty when there is none.
    static std::string PathOf(const std::string& assetRoot, const std::string& name);
    // The names of every clip file under the asset root, sorted, each once.
    static std::vector<std::string> Names(const std::string& assetRoot);
    // Reads the file at `path` as a clip (by its extension); throws AudioClipError.
    static AudioClipPtr Read(const std::string& path, const std::string& name);

    // The shared clip; throws AudioClipError for a missing or broken file or a name that is not a
    // plain file name.
    static AudioClipPtr Get(const std::string& assetRoot, const std::string& name);
    // A clip made in code that Get returns for `name` under any root (tests, tools).
    static void Add(AudioClipPtr clip);

    static void Clear();
};

} // namespace Quillon
