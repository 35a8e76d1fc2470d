/*
 * Builds the scene, container and dialog that the modal dialog tests run against. SetUp() installs
 * the pause and dialog services, then adds a root object, after which the service has its one
 * dialog window. The helpers either feed input and run the frames it needs, or read the dialog's
 * current content. Tests can hold on to the `dialog` pointer because later requests reuse the same
 * window.
 */
#pragma once

#include "game/Common/UI/HardwareButton.h"
#include "game/Common/UI/ModalConfig.h"
#include "game/Common/UI/ModalInstaller.h"
#include "game/Common/UI/ModalService.h"
#include "game/Common/UI/ModalWindow.h"
#include "game/Common/UI/ModalWindowRoot.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Pause/PauseInstaller.h"
#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon::Testing {

inline ApplicationSettings ShippedAssetSettings() {
    ApplicationSettings settings = SceneTestWorld::DefaultSettings();
    // An absolute path into the source tree, so the template is found whatever directory the tests
    // run from.
    settings.assetRoot = QUILLON_SOURCE_DIR "/assets";
    return settings;
}

// The shipped dialog template under a root canvas, made by the service as the game does, with
// the pause service the dialogs pause through.
class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The press state is static and would otherwise carry over from an earlier test.
        HardwareButton::ResetPress();
        world.EmptyScene();
        config = std::make_shared<ModalConfig>();
        config->modalWindowTemplate = TemplateRef("ModalWindow");
        installer.modalConfig = ConfigRef<ModalConfig>(config);
        // Bound before the installers run, so that the services resolved below can be given the
        // contexts and the application.
        container.BindInstance(contexts);
        container.BindInstance(world.app());
        container.BeginInstall();
        container.Install<PauseInstaller>();
        container.Install(installer);
        container.EndInstall();
        service = &container.Resolve<ModalService>();
        pause = &container.Resolve<PauseService>();
        root = &SceneObject::Create("Dialogs");
        root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
        // Injected once its canvas and rect exist and the service is installed. The window read on
        // the next line depends on this step.
        container.Inject(root->AddComponent<ModalWindowRoot>());
        dialog = service->modalWindow();
        ASSERT_NE(dialog, nullptr);
    }

    void TearDown() override { Input::ReleaseAll(); }

    void PressBackKey() {
        // Press and release each get a frame of their own. Fed together, the key could be up again
        // before a frame saw it down.
        Input::FeedKey(KeyCode::Escape, true);
        world.RunFrame();
        Input::FeedKey(KeyCode::Escape, false);
        world.RunFrame();
    }

    void Tap(glm::vec2 at) {
        Input::FeedPointerDown(at);
        world.RunFrame();
        Input::FeedPointerUp(at);
        world.RunFrame();
    }

    std::string Header() const { return dialog->headerText->text(); }
    const ModalWindow::ButtonInstance& ButtonAt(std::size_t index) const {
        return dialog->buttons().at(index);
    }
    // Buttons of the showing request.
    int ShownButtons() const {
        int count = 0;
        for (const auto& instance : dialog->buttons()) {
            // Looks at the whole parent chain, so a button under a switched-off panel does not
            // count even if its own flag is on.
            count += instance.gameObject->activeInHierarchy() ? 1 : 0;
        }
        return count;
    }

    // Before the world: behaviours destroyed with it still reach the contexts.
    Contexts contexts;
    SceneTestWorld world{ShippedAssetSettings()};
    std::shared_ptr<ModalConfig> config;
    ModalInstaller installer;
    // Members are destroyed in reverse order, so the container and its services go before the
    // world and the dialog in it.
    DiContainer container;
    ModalService* service = nullptr;
    PauseService* pause = nullptr;
    SceneObject* root = nullptr;
    ModalWindow* dialog = nullptr;
};

} // namespace Quillon::Testing
