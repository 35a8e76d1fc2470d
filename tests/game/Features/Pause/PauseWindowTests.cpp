/*
 * Checks that the pause menu follows the pause state during play, yet stays out of the way of a
 * dialog that pauses the game itself. The button changes the pause at once and the menu opens or
 * closes on the next frame, so a frame runs between a click and the check of the window.
 */
#include "game/Common/UI/ModalTestWorld.h"
#include "game/Common/UI/ModalWindowParams.h"
#include "game/Common/UI/Window.h"
#include "game/Features/Pause/PauseButton.h"
#include "game/Features/Pause/PauseWindow.h"

namespace Quillon {
namespace {

// The pause menu beside the game's dialogs, during play.
class PauseWindowTest : public Testing::ModalTest {
protected:
    void SetUp() override {
        ModalTest::SetUp();
        // The pause button ignores clicks outside the Gameplay state, so without this no test
        // could pause through it.
        contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::None);
        SceneObject& object = SceneObject::Create("PauseWindow");
        object.AddComponent<CanvasGroup>().alpha(0.0f);
        window = &object.AddComponent<Window>();
        menu = &object.AddComponent<PauseWindow>();
        container.Inject(*window);
        container.Inject(*menu);
        button = &SceneObject::Create("PauseButton").AddComponent<PauseButton>();
        container.Inject(*button);
        world.RunFrame();
    }

    Window* window = nullptr;
    PauseWindow* menu = nullptr;
    PauseButton* button = nullptr;
};

TEST_F(PauseWindowTest, ThePauseButtonOpensThePauseMenuAndResumeClosesItAndPlaysOn) {
    ASSERT_FALSE(window->IsActive());
    button->OnPointerClick();
    world.RunFrame();
    EXPECT_TRUE(window->IsActive());
    EXPECT_TRUE(pause->IsPaused());
    menu->Resume();
    // Checked with no frame in between: Resume closes the window itself. The frame run afterwards
    // shows that it does not open again.
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(pause->IsPaused());
    world.RunFrame();
    EXPECT_FALSE(window->IsActive());
}

TEST_F(PauseWindowTest, ThePauseMenuClosesWhenPlayGoesOnAnotherWayAndMainMenuUnpauses) {
    button->OnPointerClick();
    world.RunFrame();
    button->OnPointerClick(); // the button again
    world.RunFrame();
    EXPECT_FALSE(window->IsActive());

    button->OnPointerClick();
    world.RunFrame();
    menu->MainMenu();
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(pause->IsPaused());
}

TEST_F(PauseWindowTest, ADialogThatPausesShowsOnlyTheDialog) {
    // Being paused is not enough to open the menu. Closing the dialog lifts the pause it caused,
    // and the menu must not appear then either.
    service->ShowModal(ModalWindowParams().SetHeader("Pausing").SetPause(true));
    world.RunFrame();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_FALSE(window->IsActive());
    service->CloseLastModal();
    world.RunFrame();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(window->IsActive());
}

} // namespace
} // namespace Quillon
