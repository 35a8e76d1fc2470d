/*
 * Drives the dialog service through the back key, taps and direct calls, then reads the result
 * from the dialog object, the request stack and the pause service. One dialog object serves the
 * requests in turn: the newest sits at the back of the stack and shows, and closing it brings up
 * the one below. The quit tests add a component that turns the back key into such a request. Fed
 * input needs frames to take effect, while showing and closing through the service are checked
 * straight after the call.
 */
#include "ModalTestWorld.h"

#include "game/Common/UI/MainMenuHardwareButton.h"
#include "game/Common/UI/ModalWindowParams.h"
#include "game/Common/UI/UiSnapshot.h"
#include "game/Common/UI/Window.h"

#include <string>
#include <vector>

namespace Quillon {
namespace {

using Testing::ModalTest;

// Both colours are compared with exact equality, so a component has to be the same float the
// dialog sets, not merely a close shade.
constexpr glm::vec4 kBlue{0.18f, 0.45f, 0.9f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
// Outside the 640 x 400 panel in the middle of the 1280 x 720 screen, and on the panel away from
// its buttons and texts.
constexpr glm::vec2 kOutsideThePanel{60.0f, 60.0f};
// The centred panel spans x 320 to 960 and y 160 to 560, so (400, 480) lies inside it and (60, 60)
// outside.
constexpr glm::vec2 kOnThePanel{400.0f, 480.0f};

class QuitDialogTest : public ModalTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it makes the scene the new object goes into and fills
        // the container the injection draws on.
        ModalTest::SetUp();
        SceneObject& backKey = SceneObject::Create("BackKey");
        mainMenuKey = &backKey.AddComponent<MainMenuHardwareButton>();
        container.Inject(*mainMenuKey);
    }

    MainMenuHardwareButton* mainMenuKey = nullptr;
};

TEST_F(QuitDialogTest, TheBackKeyInTheMainMenuAsksToQuitWithABlueNoAndAGreenYes) {
    EXPECT_FALSE(service->IsShowing());
    PressBackKey();
    ASSERT_TRUE(service->IsShowing());
    EXPECT_EQ(Header(), "QUIT?");
    EXPECT_EQ(dialog->textBottom->GetComponent<Label>()->text(), "DO YOU WANT TO QUIT GAME?");
    // Stops the test on a wrong count, because ButtonAt() throws for an index the dialog has no
    // button for.
    ASSERT_EQ(ShownButtons(), 2);
    EXPECT_EQ(ButtonAt(0).text->text(), "NO");
    EXPECT_EQ(ButtonAt(1).text->text(), "YES");
    EXPECT_EQ(ButtonAt(0).background->color(), kBlue);
    EXPECT_EQ(ButtonAt(1).background->color(), kGreen);
    EXPECT_EQ(ButtonAt(0).background->_sprite, "rounded");
    EXPECT_EQ(ButtonAt(0).text->fontSize(), 15.0f);
    EXPECT_EQ(ButtonAt(1).text->fontSize(), 15.0f);
    // No close button: hidden and out of input.
    EXPECT_EQ(dialog->closeButton->alpha(), 0.0f);
    EXPECT_FALSE(dialog->closeButton->interactable());
    EXPECT_FALSE(dialog->closeButton->blocksRaycasts());
}

TEST_F(QuitDialogTest, TheNextBackKeyClicksNoAndNeverStacksASecondDialog) {
    PressBackKey();
    ASSERT_EQ(service->modalStack().size(), 1u);
    // This press goes to the dialog's NO button and not to the main menu's key, so the stack goes
    // from 1 to 0 instead of growing to 2. NO closes the dialog without quitting.
    PressBackKey();
    EXPECT_FALSE(service->IsShowing());
    EXPECT_TRUE(service->modalStack().empty());
    EXPECT_FALSE(world.app().isQuitting());
    // And the key asks again afterwards.
    PressBackKey();
    EXPECT_TRUE(service->IsShowing());
    EXPECT_EQ(service->modalStack().size(), 1u);
}

TEST_F(QuitDialogTest, WhileADialogWithoutABackButtonShowsTheBackKeyDoesNothing) {
    service->ShowModal("Note", "Just so you know");
    EXPECT_EQ(ShownButtons(), 0);
    PressBackKey();
    // One request with an unchanged header shows two things at once: the key did not close the
    // note, and the main menu did not put its quit question on top of it.
    ASSERT_EQ(service->modalStack().size(), 1u);
    EXPECT_EQ(Header(), "Note");
    EXPECT_TRUE(service->IsShowing());
}

TEST_F(QuitDialogTest, ATapOutsideThePanelClosesTheDialogAndATapOnItDoesNot) {
    PressBackKey();
    // The tap on the panel has to come first, since the one outside closes the dialog and would
    // leave nothing to test.
    Tap(kOnThePanel);
    EXPECT_TRUE(service->IsShowing());
    Tap(kOutsideThePanel);
    EXPECT_FALSE(service->IsShowing());
    EXPECT_TRUE(service->modalStack().empty());
    EXPECT_FALSE(world.app().isQuitting());
}

TEST_F(QuitDialogTest, YesClosesTheDialogAndQuits) {
    PressBackKey();
    const auto* yes = ButtonAt(1).button;
    // The tap lands on the button's own position and so passes through pointer input and hit
    // testing, which a direct Press() would skip. The position is read while the dialog still
    // shows.
    const glm::vec2 at = yes->GetComponent<RectTransform>()->position();
    Tap(at);
    EXPECT_TRUE(world.app().isQuitting());
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(ModalTest, AHeaderAndTextDialogHasNoButtonsNoCloseButtonAndClosesOnATapOutside) {
    service->ShowModal("Header", "Content");
    EXPECT_TRUE(service->IsShowing());
    EXPECT_EQ(ShownButtons(), 0);
    // Without buttons the panel that holds them is switched off itself, not just the buttons in
    // it.
    EXPECT_FALSE(dialog->buttonsPanel->activeSelf());
    EXPECT_EQ(dialog->closeButton->alpha(), 0.0f);
    EXPECT_FALSE(dialog->imageLayout->activeSelf());
    Tap(kOutsideThePanel);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(ModalTest, StackedDialogsCloseInOrderAndCloseAllLeavesNone) {
    service->ShowModal("First", "1");
    service->ShowModal("Second", "2");
    EXPECT_EQ(Header(), "Second");
    // Takes "Second" off the stack. The dialog stays visible and is filled again from "First",
    // which had been waiting underneath.
    service->CloseLastModal();
    ASSERT_TRUE(service->IsShowing());
    EXPECT_EQ(Header(), "First");
    service->CloseLastModal();
    EXPECT_FALSE(service->IsShowing());
    EXPECT_TRUE(service->modalStack().empty());

    for (const char* header : {"A", "B", "C"}) {
        service->ShowModal(header, "");
    }
    // Closing "C" on the way must not bring "B" back up, as a single close would.
    service->CloseAllModals();
    EXPECT_FALSE(service->IsShowing());
    EXPECT_TRUE(service->modalStack().empty());
    // A new request after that shows alone.
    service->ShowModal("D", "");
    // One close is enough to hide "D". A request left over from the three before would come up
    // here and keep the dialog showing.
    service->CloseLastModal();
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(ModalTest, ThreeButtonsAreBlueBlueGreenAndASingleOneIsBlue) {
    // Three copies of the default set-up, of which the first gets its own text. The second
    // therefore still reads "OK", which shows that texts are set per button.
    std::vector<ButtonSetUp> three(3, ButtonSetUp::Default());
    three[0].Text = "A";
    service->ShowModal(ModalWindowParams().SetHeader("Three").SetButtons(three));
    ASSERT_EQ(ShownButtons(), 3);
    EXPECT_EQ(ButtonAt(0).background->color(), kBlue);
    EXPECT_EQ(ButtonAt(1).background->color(), kBlue);
    EXPECT_EQ(ButtonAt(2).background->color(), kGreen);
    EXPECT_EQ(ButtonAt(0).text->text(), "A");
    EXPECT_EQ(ButtonAt(1).text->text(), "OK");
    // Side by side, left to right, without overlapping.
    const float x0 = ButtonAt(0).gameObject->GetComponent<RectTransform>()->position().x;
    const float x1 = ButtonAt(1).gameObject->GetComponent<RectTransform>()->position().x;
    const float width = ButtonAt(0).gameObject->GetComponent<RectTransform>()->size().x;
    // With buttons of equal width, positions at least one width apart mean that the two cannot
    // overlap.
    EXPECT_GE(x1 - x0, width);

    service->CloseLastModal();
    ButtonSetUp custom = ButtonSetUp::Default();
    custom.CustomSprite = "star";
    service->ShowModal(ModalWindowParams().SetButtons({ButtonSetUp::Default(), custom}));
    ASSERT_EQ(ShownButtons(), 2); // the third button object stays, hidden
    // Button objects are kept and reused between requests: three were made for the first one, so
    // the list still holds 3 while 2 are shown. Its size therefore says nothing about the current
    // request, and ShownButtons() counts the active ones instead.
    EXPECT_EQ(dialog->buttons().size(), 3u);
    EXPECT_EQ(ButtonAt(0).background->color(), kBlue);
    EXPECT_EQ(ButtonAt(1).background->_sprite, "star");

    service->CloseLastModal();
    service->ShowModal(ModalWindowParams().SetButtons({ButtonSetUp::Default()}));
    ASSERT_EQ(ShownButtons(), 1);
    // A lone button is both the first and the last. It gets blue, not the green that the last of
    // several gets, and the reused object keeps nothing of its former look.
    EXPECT_EQ(ButtonAt(0).background->color(), kBlue);
}

TEST_F(ModalTest, APausingDialogPausesTheRoundUntilItClosesAndOneWithoutLeavesThePauseAlone) {
    service->ShowModal(ModalWindowParams().SetHeader("Paused").SetPause(true));
    EXPECT_TRUE(pause->IsPaused());
    world.RunFor(0.3); // the time scale falls to 0 within 0.2 s: the round stands
    EXPECT_EQ(world.app().timeScale(), 0.0f);
    service->CloseLastModal();
    EXPECT_FALSE(pause->IsPaused());
    world.RunFor(0.3);
    EXPECT_EQ(world.app().timeScale(), 1.0f);

    service->ShowModal("Plain", "");
    EXPECT_FALSE(pause->IsPaused());
    // This pause is set from outside while a dialog that did not ask for one is showing, so
    // closing that dialog must not lift it.
    pause->SetPause(true);
    service->CloseLastModal();
    EXPECT_TRUE(pause->IsPaused());
}

TEST_F(ModalTest, APausingDialogOverAGamePausedByThePlayerLeavesItPaused) {
    // The order matters: the game is already paused when the dialog opens, so the pause is not the
    // dialog's to end and has to survive its closing.
    pause->SetPause(true);
    service->ShowModal(ModalWindowParams().SetHeader("Paused").SetPause(true));
    service->CloseLastModal();
    EXPECT_TRUE(pause->IsPaused());
}

TEST_F(ModalTest, APauseStaysWhileAPausingRequestShowsAndGoesWithTheLast) {
    service->ShowModal(ModalWindowParams().SetHeader("Pausing").SetPause(true));
    service->ShowModal("Plain on top", "");
    // The plain request is on top, but the pausing one still waits below it, and that is enough to
    // hold the pause.
    EXPECT_TRUE(pause->IsPaused());
    service->CloseLastModal(); // the pausing one shows again
    EXPECT_TRUE(pause->IsPaused());
    // The stack now holds two pausing requests. Closing all of them has to end the pause once,
    // with neither request left to hold it.
    service->ShowModal(ModalWindowParams().SetHeader("Pausing too").SetPause(true));
    service->CloseAllModals();
    EXPECT_FALSE(pause->IsPaused());
}

TEST_F(ModalTest, EachRequestsOnClosedRunsOnceWhenThatRequestCloses) {
    int firstClosed = 0;
    int secondClosed = 0;
    service->ShowModal(ModalWindowParams().SetHeader("First").SetOnClose([&] { ++firstClosed; }));
    service->ShowModal(ModalWindowParams().SetHeader("Second").SetOnClose([&] { ++secondClosed; }));
    // Closes the newest request, so only the second handler runs. The counts go from 0 and 0 to 0
    // and 1, then to 1 and 1 with the next close, and stay there.
    service->CloseLastModal();
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(secondClosed, 1);
    service->CloseLastModal();
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 1);
    // Later dialogs do not call them again.
    service->ShowModal("Third", "");
    service->CloseLastModal();
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(ModalTest, ClosingAHiddenDialogRaisesNothing) {
    int closed = 0;
    struct Counter {
        int* closed;
        void OnClosed() { ++*closed; }
    } counter{&closed};
    dialog->Closed().Add(&counter, &Counter::OnClosed);
    // Nothing shows yet, so neither the service's close nor the dialog's own may raise the event.
    service->CloseLastModal();
    dialog->Close();
    EXPECT_EQ(closed, 0);
    service->ShowModal("Shown", "");
    service->CloseLastModal();
    // Finds nothing open any more, so the count stays at 1 for the one dialog that was shown.
    service->CloseLastModal();
    EXPECT_EQ(closed, 1);
    // The dialog belongs to the fixture and outlives this local counter, so the handler has to
    // come off before the test returns. Removal takes the same object and method pair as Add().
    dialog->Closed().Remove(&counter, &Counter::OnClosed);
}

TEST_F(ModalTest, AButtonThatClosesOnClickClosesItsOwnRequestBeforeItsActionOpensTheNextDialog) {
    ButtonSetUp next(
        "Next", [this] { service->ShowModal("Follow-up", ""); }, "", true, true, 15.0f);
    service->ShowModal(ModalWindowParams().SetHeader("Start").SetButtons({next}));
    // "Start" has to leave the stack before the action adds "Follow-up". The other way round,
    // closing the newest request would remove the follow-up just opened and leave "Start" showing.
    ButtonAt(0).button->Press();
    ASSERT_TRUE(service->IsShowing());
    EXPECT_EQ(Header(), "Follow-up");
    ASSERT_EQ(service->modalStack().size(), 1u);
    EXPECT_EQ(service->modalStack().back().Header, "Follow-up");
}

TEST_F(ModalTest, TheCloseButtonAnswersTheBackKeyOnlyWhenTheRequestHasOne) {
    // The last argument makes this a back button, which by itself would answer the key. The
    // request also has a close button, and that takes precedence, so one press has one receiver.
    ButtonSetUp back("Back", nullptr, "", true, true, 15.0f, true);
    service->ShowModal(ModalWindowParams().SetHeader("Closable").SetCloseEnable(true).SetButtons({back}));
    EXPECT_EQ(dialog->closeButton->alpha(), 1.0f);
    EXPECT_TRUE(dialog->closeButton->interactable());
    EXPECT_FALSE(ButtonAt(0).backButton->enabled()); // the close button takes the key instead
    EXPECT_TRUE(dialog->closeButton->GetComponent<HardwareButton>()->enabled());
    PressBackKey();
    EXPECT_FALSE(service->IsShowing());
    // Closed: no button of the dialog answers the key.
    EXPECT_FALSE(dialog->closeButton->GetComponent<HardwareButton>()->enabled());
    EXPECT_FALSE(ButtonAt(0).backButton->enabled());
}

TEST_F(ModalTest, ARequestShowsOnlyTheImageRowPartsItHolds) {
    service->ShowModal(
        ModalWindowParams().SetHeader("Pictured").SetImage("star").SetImageLayoutHeight(140.0f));
    ASSERT_TRUE(dialog->imageLayout->activeSelf());
    EXPECT_TRUE(dialog->image->activeSelf());
    EXPECT_FALSE(dialog->rawImage->activeSelf());
    EXPECT_FALSE(dialog->textRight->activeSelf());
    EXPECT_EQ(dialog->image->GetComponent<Image>()->_sprite, "star");
    EXPECT_EQ(dialog->imageLayout->GetComponent<RectTransform>()->sizeDelta().y, 140.0f);
    service->CloseLastModal();

    // This request carries both a render texture and a sprite. The render texture wins: the raw
    // image shows and the sprite's image stays hidden.
    service->ShowModal(ModalWindowParams()
                           .SetRenderTexture("live", {120.0f, 80.0f})
                           .SetImage("star")
                           .SetContentRight("Right"));
    EXPECT_TRUE(dialog->rawImage->activeSelf());
    EXPECT_FALSE(dialog->image->activeSelf());
    EXPECT_TRUE(dialog->textRight->activeSelf());
    EXPECT_EQ(dialog->textRight->GetComponent<Label>()->text(), "Right");
    EXPECT_EQ(dialog->rawImage->GetComponent<RectTransform>()->sizeDelta(), glm::vec2(120.0f, 80.0f));
    EXPECT_FALSE(dialog->textBottom->activeSelf()); // no bottom text in this request
}

TEST(ModalServiceWithoutRoot, ShowsNothingAndSaysSoOnce) {
    Testing::SceneTestWorld world;
    DiContainer container;
    ModalInstaller installer;
    installer.modalConfig = ConfigRef<ModalConfig>(std::make_shared<ModalConfig>());
    container.Install(installer);
    ModalService& service = container.Resolve<ModalService>();
    // No root was ever set, so there is no dialog to fill. Requests are dropped and not queued,
    // which keeps the stack empty, and closing with nothing open does no harm.
    service.ShowModal("Lost", "");
    service.ShowModal("Lost again", "");
    service.CloseAllModals();
    service.CloseLastModal();
    EXPECT_FALSE(service.IsShowing());
    EXPECT_TRUE(service.modalStack().empty());
    int warnings = 0;
    for (const auto& line : world.log().lines()) {
        // Counts only lines with this text, so other log output does not matter. Two requests were
        // dropped, yet the warning comes once.
        warnings += line.text.find("no ModalWindowRoot") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(ModalTest, ADialogOutlivingItsServiceKeepsNoHandlerOfIt) {
    auto inner = container.CreateSubContainer();
    ModalInstaller innerInstaller;
    // The inner service shares the configuration but gets a root of its own, so it builds a second
    // dialog apart from the fixture's.
    innerInstaller.modalConfig = ConfigRef<ModalConfig>(config);
    inner->Install(innerInstaller);
    SceneObject& innerRoot = SceneObject::Create("InnerDialogs");
    innerRoot.AddComponent<RectTransform>();
    ModalService& innerService = inner->Resolve<ModalService>();
    innerService.SetRoot(innerRoot);
    ModalWindow* innerDialog = innerService.modalWindow();
    innerService.ShowModal("Inner", "");
    // Other parts may listen to this event too, so the test compares against this count and
    // expects exactly one handler fewer once the service is gone, not zero.
    const int handlers = innerDialog->Closed().Count();
    ASSERT_GE(handlers, 1);
    inner.reset(); // the service goes (as a restart retires the container) before the scene does
    EXPECT_EQ(innerDialog->Closed().Count(), handlers - 1);
    innerDialog->Close(); // reaches no service
    EXPECT_FALSE(innerDialog->IsVisible());
}

TEST_F(ModalTest, TheSnapshotListsTheOpenWindowsAndTheDialogRequestsBottomFirst) {
    SceneObject& screens = SceneObject::Create("Screens");
    for (const char* name : {"Open", "Closed"}) {
        SceneObject& object = SceneObject::Create(name, &screens.transform());
        // The group's alpha decides whether a window counts as open: the one at 1 is listed by its
        // scene path, the one at 0 is left out.
        object.AddComponent<CanvasGroup>().alpha(std::string(name) == "Open" ? 1.0f : 0.0f);
        container.Inject(object.AddComponent<Window>());
    }
    service->ShowModal("Bottom", "");
    service->ShowModal("Top", "");
    nlohmann::json ui = WriteUiSnapshot(world.scenes(), service);
    EXPECT_EQ(ui.at("openWindows"), nlohmann::json::array({"/Screens/Open"}));
    EXPECT_EQ(ui.at("modalStack"), nlohmann::json::array({"Bottom", "Top"}));
    EXPECT_TRUE(ui.at("dialogShowing").get<bool>());

    service->CloseAllModals();
    ui = WriteUiSnapshot(world.scenes(), service);
    EXPECT_TRUE(ui.at("modalStack").empty());
    EXPECT_FALSE(ui.at("dialogShowing").get<bool>());
    // The snapshot can be written without a dialog service, and then reports that no dialog is
    // showing.
    EXPECT_FALSE(WriteUiSnapshot(world.scenes(), nullptr).at("dialogShowing").get<bool>());
}

TEST(ModalWindowParamsBuilder, AlignsTextByPositionAndChainsItsSetters) {
    struct Case {
        int position;
        int align;
    };
    // The value is a sum of two parts: position / 3 picks 256, 512 or 1024, and position % 3 picks
    // 1, 2 or 4. Position 5 gives 512 + 4 = 516. Positions outside 0 to 8, here 9 and -1, fall
    // back to 514, the value of position 4.
    for (auto [position, align] : {Case{0, 257},
                                   {1, 258},
                                   {2, 260},
                                   {3, 513},
                                   {4, 514},
                                   {5, 516},
                                   {6, 1025},
                                   {7, 1026},
                                   {8, 1028},
                                   {9, 514},
                                   {-1, 514}}) {
        ModalWindowParams params;
        params.Position = position;
        EXPECT_EQ(params.TextAlign(), align) << "position " << position;
    }

    int calls = 0;
    ModalWindowParams params;
    // A second SetOnClose() adds to the first handler and does not replace it. The steps of 1 and
    // 10 tell the two apart: a sum of 11 means both ran once.
    params.SetHeader("H").SetContent("C").SetOnClose([&] { calls += 1; }).SetOnClose([&] { calls += 10; });
    EXPECT_EQ(params.Header, "H");
    EXPECT_EQ(params.ContentBottom, "C");
    params.OnClosed();
    EXPECT_EQ(calls, 11);

    const ModalWindowParams fresh;
    EXPECT_EQ(fresh.RenderTextureSize, glm::vec2(200.0f, 200.0f));
    EXPECT_EQ(fresh.ImageLayoutHeight, 100.0f);
    EXPECT_FALSE(fresh.CloseEnable || fresh.Pause || fresh.TopMenuEnabled);
    // Unlike a default-constructed request, one made by Default() pauses the game and has a close
    // button.
    const ModalWindowParams attention = ModalWindowParams::Default("ATTENTION");
    EXPECT_EQ(attention.Header, "ATTENTION");
    EXPECT_EQ(attention.Position, 4);
    EXPECT_TRUE(attention.Pause && attention.CloseEnable);
    EXPECT_STREQ(ModalWindowParams::ATTENTION_HEADER_CODE, "attention_header");

    const ButtonSetUp ok = ButtonSetUp::Default();
    EXPECT_EQ(ok.Text, "OK");
    EXPECT_EQ(ok.TextSize, 15.0f);
    EXPECT_TRUE(ok.CloseOnClick && ok.Interactable);
    EXPECT_FALSE(ok.IsBackButton);
}

} // namespace
} // namespace Quillon
