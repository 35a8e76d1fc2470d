// Lets --validate report a dialog configuration the game could not make its dialog from.
#include "game/Common/UI/ModalConfig.h"
#include "game/Common/UI/ModalInstaller.h"
#include "game/Common/UI/ModalWindow.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {
namespace {

// The type of the config picks the check: an installer is tested for its reference, a ModalConfig
// for its template, and any other config adds no error. Problems are appended to the list, one
// text each.
void CheckModalConfig(const std::string& file, ConfigAsset& config, AssetDatabase& assets,
                      std::vector<std::string>& errors) {
    if (const auto* installer = dynamic_cast<const ModalInstaller*>(&config)) {
        if (!installer->modalConfig) {
            errors.push_back(file +
                             ": field \"modalConfig\" is not set (start-up would stop at this installer)");
        }
        return;
    }
    const auto* modal = dynamic_cast<const ModalConfig*>(&config);
    if (modal == nullptr) {
        return;
    }
    if (!modal->modalWindowTemplate) {
        errors.push_back(file + ": field \"modalWindowTemplate\" is not set (no dialog could be shown)");
        // Without a template there is no name to look up, so the checks below are skipped.
        return;
    }
    const std::string& name = modal->modalWindowTemplate.name();
    // A lookup that throws becomes one more reported error instead of ending the validation.
    try {
        const SceneObject& root = assets.GetTemplate(name);
        // Looks at the root alone because ModalService::SetRoot does the same with its copy; a
        // ModalWindow deeper in the template does not count.
        const auto* dialog = root.GetComponent<ModalWindow>();
        if (dialog == nullptr) {
            errors.push_back(file + ": field \"modalWindowTemplate\": the template \"" + name +
                             "\" has no ModalWindow on its root");
        } else if (!dialog->buttonTemplate || !dialog->buttonsPanel) {
            errors.push_back(
                file + ": field \"modalWindowTemplate\": the template \"" + name +
                "\" sets no \"buttonTemplate\" or \"buttonsPanel\" (dialogs with buttons would fail)");
        }
    } catch (const std::exception& error) {
        errors.push_back(file + ": field \"modalWindowTemplate\": " + error.what());
    }
}

// Registers the rule while the program's static objects are initialised, so no other code has to
// call in here; the constant exists to run the lambda.
const bool kModalConfigValidationRegistered = [] {
    AddConfigValidationRule("the dialog configuration names a dialog template", CheckModalConfig);
    return true;
}();

} // namespace
} // namespace Quillon
