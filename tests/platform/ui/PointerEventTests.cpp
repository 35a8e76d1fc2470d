/*
 * Checks which graphic lies under a point and which handler then receives the pointer events. The
 * hit tests query PointerEvents directly on a static scene. The dispatch tests feed raw input, run
 * a frame to have it processed, and compare the events that recorders append to one shared list,
 * so order across objects is checked too. A press picks its handler, which then receives the later
 * drags and the release of that pointer.
 */
#include "UiTestSupport.h"

#include "platform/ui/CanvasGroup.h"

namespace Quillon::Testing {
namespace {

using PointerDispatch = UiWorld;
using HitTests = UiWorld;

std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* graphic : graphics) {
        names.push_back(graphic->sceneObject().name());
    }
    return names;
}

TEST_F(HitTests, ListTopmostFirstChildrenOverParentsLaterSiblingsOverEarlierHigherCanvasesOverAll) {
    SceneObject& low = Object("LowCanvas");
    low.AddComponent<Canvas>().sortingOrder(0);
    SceneObject& high = Object("HighCanvas");
    high.AddComponent<Canvas>().sortingOrder(5);
    SceneObject& overlay = Panel("Overlay", {100, 100}, {50, 50}, &high);
    SceneObject& back = Panel("Back", {100, 100}, {200, 200}, &low);
    Panel("Child", {100, 100}, {20, 20}, &back);
    // Within one canvas the order is the drawing order reversed. The low canvas is walked as Back,
    // Child, Front, so the hits are listed as Front, Child, Back.
    Panel("Front", {110, 100}, {40, 40}, &low);
    (void)overlay;
    // The higher canvas first, though its object comes earlier in the scene.
    EXPECT_EQ(Names(PointerEvents::RaycastAll({100, 100})),
              (std::vector<std::string>{"Overlay", "Front", "Child", "Back"}));
    EXPECT_EQ(Names(PointerEvents::RaycastAll({180, 180})), (std::vector<std::string>{"Back"}));
    // No graphic covers this point, and the answer is null, which a caller has to check before
    // using it.
    EXPECT_EQ(PointerEvents::Raycast({500, 500}), nullptr);
}

TEST_F(HitTests, SkipGraphicsThatAreInactiveDisabledNotTargetsOrUnderAGroupThatLetsRaycastsThrough) {
    Panel("Back", {100, 100}, {200, 200});
    SceneObject& inactive = Panel("Inactive", {100, 100}, {50, 50});
    SceneObject& disabled = Panel("Disabled", {100, 100}, {50, 50});
    SceneObject& notTarget = Panel("NotTarget", {100, 100}, {50, 50});
    SceneObject& group = Object("Group");
    group.AddComponent<CanvasGroup>().blocksRaycasts(false);
    Panel("InGroup", {100, 100}, {50, 50}, &group);
    // An ordinary panel on top and one at the back frame the skipped ones, showing that the search
    // goes on past them and does not stop at the first graphic it rejects.
    SceneObject& topmost = Panel("Topmost", {100, 100}, {50, 50});
    inactive.SetActive(false);
    disabled.GetComponent<Image>()->enabled(false);
    notTarget.GetComponent<Image>()->raycastTarget(false);
    EXPECT_EQ(Names(PointerEvents::RaycastAll({100, 100})), (std::vector<std::string>{"Topmost", "Back"}));
    topmost.SetActive(false);
    EXPECT_EQ(PointerEvents::Raycast({100, 100})->sceneObject().name(), "Back");
}

TEST_F(PointerDispatch, ATapWithoutMovementGivesDownUpAndClickAndNoDrag) {
    Record(Panel("Button", {100, 100}, {50, 50}));
    Input::FeedPointerDown({100, 100});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Button down"}));
    Input::FeedPointerUp({100, 100});
    Frame();
    // The click is sent after the up, in the same frame, because the release was over the handler
    // that had been pressed.
    EXPECT_EQ(events, (std::vector<std::string>{"Button down", "Button up", "Button click"}));
}

TEST_F(PointerDispatch, MovesOfOneFrameAreSummedIntoOneDragAndTheDragEndsAfterTheUp) {
    PointerRecorder& recorder = Record(Panel("Area", {300, 300}, {600, 600}));
    Input::FeedPointerDown({100, 100});
    Input::FeedPointerMove({110, 100});
    Input::FeedPointerMove({130, 105});
    Frame();
    Input::FeedPointerMove({130, 125});
    Frame();
    // The pointer is still held here, so an idle frame must neither add an empty drag nor end the
    // running one.
    Frame(); // no movement, no drag
    Input::FeedPointerMove({140, 125});
    // The release position counts as movement: from (130, 125) through (140, 125) to (150, 125)
    // gives a last drag of (20, 0), delivered before the up.
    Input::FeedPointerUp({150, 125});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Area down", "Area begin-drag", "Area drag", "Area drag",
                                                "Area drag", "Area up", "Area click", "Area end-drag"}));
    // The first drag starts at the press position: (130, 105) - (100, 100) = (30, 5). Feeding two
    // moves in that frame still gives a single entry.
    EXPECT_EQ(recorder.drags, (std::vector<glm::vec2>{{30, 5}, {0, 20}, {20, 0}}));
}

TEST_F(PointerDispatch, TheHitIsTakenWhereThePressWasEvenWhenTheSameFrameMovesAway) {
    Record(Panel("Left", {50, 50}, {100, 100}));
    Record(Panel("Right", {250, 50}, {100, 100}));
    Input::FeedPointerDown({50, 50});
    // By the end of this frame the pointer is over Right. Testing the final position instead of
    // that of the press would send the down to the wrong panel.
    Input::FeedPointerMove({250, 50});
    Frame();
    Input::FeedPointerUp({250, 50});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Left down", "Left begin-drag", "Left drag", "Left up",
                                                "Left end-drag"}))
        << "released over another handler: up goes to the pressed one, and no click";
}

TEST_F(PointerDispatch, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    SceneObject& button = Panel("Button", {100, 100}, {100, 100});
    Record(button);
    // This child has a graphic but no recorder. It is the topmost hit at the tapped point, so the
    // event has to climb from it to the button.
    Panel("Label", {100, 100}, {40, 20}, &button);
    Input::FeedPointerDown({100, 100});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Button down"}));
}

TEST_F(PointerDispatch, ANonInteractableGroupBlocksWhatIsBelowAndSendsNothing) {
    Record(Panel("Below", {100, 100}, {100, 100}));
    SceneObject& group = Object("Group");
    // Two separate switches are involved: interactable decides whether handlers inside the group
    // get events, blocksRaycasts whether its graphics are hit at all. With only the first one off,
    // the panel still shields what lies below.
    group.AddComponent<CanvasGroup>().interactable(false);
    Record(Panel("Disabled", {100, 100}, {100, 100}, &group));
    Tap({100, 100});
    EXPECT_TRUE(events.empty());

    group.GetComponent<CanvasGroup>()->blocksRaycasts(false);
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"Below down", "Below up", "Below click"}));
}

TEST_F(PointerDispatch, AReleaseOfEverythingEndsAPressAndATargetDestroyedMidDragGetsNothingMore) {
    Record(Panel("Area", {100, 100}, {200, 200}));
    Input::FeedPointerDown({100, 100});
    Frame();
    // Releasing all input behaves like lifting the pointer in place, so the handler gets its
    // normal up and click and is not left pressed.
    Input::ReleaseAll();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Area down", "Area up", "Area click"}));

    events.clear();
    SceneObject& doomed = Panel("Doomed", {400, 400}, {100, 100});
    Record(doomed);
    Input::FeedPointerDown({400, 400});
    Frame();
    Input::FeedPointerMove({410, 400});
    Frame();
    // The pointer is still down and mid-drag when its target goes away. The frame after this lets
    // the destruction take effect before more input is fed; from here on `doomed` must not be
    // used.
    loop.scenes().Destroy(doomed);
    loop.RunFrame();
    Input::FeedPointerMove({420, 400});
    Frame();
    Input::FeedPointerUp({420, 400});
    Frame();
    // The list belongs to the fixture, so it outlives the destroyed recorder and can show that no
    // drag, up or end-drag followed.
    EXPECT_EQ(events, (std::vector<std::string>{"Doomed down", "Doomed begin-drag", "Doomed drag"}));
}

TEST_F(PointerDispatch, EachFingerIsItsOwnPointer) {
    PointerRecorder& left = Record(Panel("Left", {100, 100}, {200, 200}));
    PointerRecorder& right = Record(Panel("Right", {500, 100}, {200, 200}));
    Input::FeedTouch(1, TouchPhase::Began, {100, 100});
    Input::FeedTouch(2, TouchPhase::Began, {500, 100});
    Frame();
    // The second finger moves first in this frame, and the expected list has Right before Left for
    // it: events follow the order of the input, not the finger number.
    Input::FeedTouch(2, TouchPhase::Moved, {520, 100});
    Input::FeedTouch(1, TouchPhase::Moved, {100, 130});
    Frame();
    Input::FeedTouch(1, TouchPhase::Ended, {100, 130});
    Input::FeedTouch(2, TouchPhase::Ended, {520, 100});
    Frame();
    // Each drag is measured from the last position of the same finger. Mixing the two would give
    // jumps of about 400 across.
    EXPECT_EQ(left.drags, (std::vector<glm::vec2>{{0, 30}}));
    EXPECT_EQ(right.drags, (std::vector<glm::vec2>{{20, 0}}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"Left down", "Right down", "Right begin-drag", "Right drag",
                                        "Left begin-drag", "Left drag", "Left up", "Left click",
                                        "Left end-drag", "Right up", "Right click", "Right end-drag"}));
}

} // namespace
} // namespace Quillon::Testing
