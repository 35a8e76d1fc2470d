#pragma once

#include "platform/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// Animator controllers live in <asset root>/animators/<Name>.json; an animator names its
// controller by <Name> (designer field "controller"). Each file is read once and shared.
class AnimatorControllerLibrary {
public:
    static constexpr const char* kFolder = "animators";

    static std::string PathOf(const std::string& assetRoot, const std::string& name);
    // The names of every controller file under the asset root, sorted.
    static std::vector<std::string> Names(const std::string& assetRoot);

    // The shared controller; throws AnimatorControllerError for a missing or broken file, or a
    // name that is not a plain file name. A failure is remembered: later requests throw it again
    // without reading the file.
    static std::shared_ptr<const AnimatorController> Get(const std::string& assetRoot,
                                                         const std::string& name);

    // Forgets every controller read (animators keep theirs).
    static void Clear();
};

} // namespace Quillon
