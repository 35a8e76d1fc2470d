/*
 * Resolves clip names to files, loads them once and shares the result. Get looks first at clips
 * registered through Add, then at a cache keyed by root and name, and only then at the disk
 * through PathOf and Read. Both maps are static, so they are shared by the whole process until
 * Clear, and no lock guards them.
 */
#include "platform/audio/AudioClipLibrary.h"

#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Quillon {
namespace {

// The outcome of one load: a null `clip` means it failed and `error` holds the message to throw
// again.
struct ClipEntry {
    AudioClipPtr clip;
    std::string error;
};

std::map<std::string, ClipEntry>& ClipEntries() {
    static std::map<std::string, ClipEntry> entries;
    return entries;
}

std::map<std::string, AudioClipPtr>& AddedClips() {
    static std::map<std::string, AudioClipPtr> clips;
    return clips;
}

// Rejecting separators and dot names keeps a lookup inside the audio folder.
bool IsPlainClipName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

} // namespace

std::string AudioClipLibrary::PathOf(const std::string& assetRoot, const std::string& name) {
    if (!IsPlainClipName(name)) {
        return {};
    }
    // The order decides which file wins: with both Shot.json and Shot.wav present, Shot.json is
    // returned.
    for (const char* extension : {".json", ".wav"}) {
        std::string path = assetRoot + "/" + kFolder + "/" + name + extension;
        // The error_code overload makes a failed file query count as "not found" instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return {};
}

std::vector<std::string> AudioClipLibrary::Names(const std::string& assetRoot) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assetRoot) / kFolder, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".json" || extension == ".wav")) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    // Shot.json and Shot.wav share the stem Shot; unique drops only adjacent duplicates, so the
    // sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

AudioClipPtr AudioClipLibrary::Read(const std::string& path, const std::string& name) {
    if (std::filesystem::path(path).extension() == ".wav") {
        return AudioClip::LoadWav(path, name);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw AudioClipError(path + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return SynthesizeClip(name, text.str(), path);
}

AudioClipPtr AudioClipLibrary::Get(const std::string& assetRoot, const std::string& name) {
    // Added clips win over files and skip the name check, so they may have names that no file
    // could have.
    if (auto it = AddedClips().find(name); it != AddedClips().end()) {
        return it->second;
    }
    if (!IsPlainClipName(name)) {
        throw AudioClipError("audio clip \"" + name + "\": not a clip name (a file name in " + assetRoot +
                             "/" + kFolder + " without \".json\" or \".wav\")");
    }
    const std::string key = assetRoot + "/" + kFolder + "/" + name;
    auto& entries = ClipEntries();
    if (auto it = entries.find(key); it != entries.end()) {
        if (!it->second.clip) {
            throw AudioClipError(it->second.error);
        }
        return it->second.clip;
    }
    // The entry is inserted before loading, so a failure, even a missing file, stays cached: a
    // file created later is not seen until Clear.
    ClipEntry& entry = entries[key];
    try {
        const std::string path = PathOf(assetRoot, name);
        if (path.empty()) {
            throw AudioClipError(key + ".json: no audio clip \"" + name + "\" (nor " + key + ".wav)");
        }
        entry.clip = Read(path, name);
    } catch (const std::exception& e) {
        entry.error = e.what();
        throw;
    }
    return entry.clip;
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
    if (clip) {
        AddedClips()[clip->name()] = std::move(clip);
    }
}

void AudioClipLibrary::Clear() {
    // Clips that callers still hold survive, since the maps own only shared references.
    ClipEntries().clear();
    AddedClips().clear();
}

} // namespace Quillon
