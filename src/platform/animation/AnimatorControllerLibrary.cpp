/*
 * Loads animator controllers on request and keeps the outcome, good or failed, in one process-wide
 * map keyed by path. Get checks the name, builds the path, then answers from the map or loads the
 * file and fills a slot. Clear empties that map, so the next Get reads the file again, while Names
 * lists the folder without touching it.
 */
#include "platform/animation/AnimatorControllerLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace Quillon {
namespace {

struct Entry {
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// Names stay inside the animators folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

} // namespace

std::string AnimatorControllerLibrary::PathOf(const std::string& assetRoot, const std::string& name) {
    return assetRoot + "/" + kFolder + "/" + name + ".json";
}

std::vector<std::string> AnimatorControllerLibrary::Names(const std::string& assetRoot) {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(assetRoot) / kFolder;
    // With the error_code overload a missing folder yields the end iterator, so the result is an
    // empty list and not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(const std::string& assetRoot,
                                                                         const std::string& name) {
    if (!IsPlainName(name)) {
        throw AnimatorControllerError("animator controller \"" + name +
                                      "\": not a controller name (a file name in " + assetRoot + "/" +
                                      kFolder + " without \".json\")");
    }
    // The path text is the key: root "assets" and name "Door" give "assets/animators/Door.json".
    // The same folder spelled "./assets" gets a separate entry.
    const std::string path = PathOf(assetRoot, name);
    auto& entries = Entries();
    if (auto it = entries.find(path); it != entries.end()) {
        if (!it->second.controller) {
            throw AnimatorControllerError(it->second.error);
        }
        return it->second.controller;
    }
    // The slot is made before loading so the catch block has a place for the message. A slot with
    // a null controller marks a failed load.
    Entry& entry = entries[path];
    try {
        entry.controller = AnimatorController::Load(path);
    } catch (const std::exception& e) {
        entry.error = e.what();
        throw;
    }
    return entry.controller;
}

void AnimatorControllerLibrary::Clear() {
    Entries().clear();
}

} // namespace Quillon
