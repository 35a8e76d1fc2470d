// Lets --validate read every animator controller and check that animators name existing ones.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillon {
namespace {

// Each file is handled on its own: one that can't be opened costs a single error and the loop goes
// on, so one run lists the problems of all controllers.
void CheckControllerFiles(const std::string& assetRoot, std::vector<std::string>& errors) {
    for (const std::string& name : AnimatorControllerLibrary::Names(assetRoot)) {
        const std::string path = AnimatorControllerLibrary::PathOf(assetRoot, name);
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) {
            errors.push_back(path + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The call is made only for the problems it adds to `errors`; its result is not used.
        AnimatorController::Parse(text.str(), path, errors);
    }
}

void CheckAnimatorsNameControllers(const std::string& file, SceneObject& root,
                                   std::vector<std::string>& errors) {
    const std::string assetRoot = root.manager().assets().root();
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        const std::string& name = animator->controllerName();
        // An empty name counts as no controller chosen, not as an error.
        if (name.empty()) {
            continue;
        }
        const std::string path = AnimatorControllerLibrary::PathOf(assetRoot, name);
        // The name becomes part of a path, so "a/b" or ".." is refused even when the resulting
        // path exists. Being tested first, it also spares the disk lookup for such names.
        const bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                           name != "." && name != "..";
        if (!plain || !std::filesystem::is_regular_file(path)) {
            errors.push_back(file + ": object \"" + animator->sceneObject().path() +
                             "\": component \"Animator\": field \"controller\": no animator controller \"" +
                             name + "\" (" + path + ")");
        }
    }
}

// The lambda runs while the program's statics are initialised, which registers both checks without
// a call from elsewhere; the value only gives it something to initialise.
const bool kRegistered = [] {
    AddAssetCheck("animator controllers", CheckControllerFiles);
    AddValidationRule("animators name their controllers", CheckAnimatorsNameControllers);
    return true;
}();

} // namespace
} // namespace Quillon
