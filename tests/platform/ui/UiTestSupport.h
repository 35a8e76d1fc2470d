/*
 * Gives interface tests a small world to act in: a scene loop, helpers that build objects and
 * panels, simulated taps, and a recorder that logs pointer events. A test builds its objects,
 * attaches recorders, feeds input and runs frames, then compares the shared event log with what it
 * expects. Input, screen and pointer state are global, so the fixture resets them on both sides of
 * a test.
 */
#pragma once

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayoutPass.h"
#include "support/LogCapture.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon::Testing {

// Writes every pointer event it receives into a shared log, as "<object> <event>".
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    // Not owned. While it is null events go unlogged, though drag deltas are still collected.
    std::vector<std::string>* log = nullptr;
    // The delta of each OnDrag call in order of arrival, since the text log keeps just the event
    // name.
    std::vector<glm::vec2> drags;

    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(const PointerEventData& event) override {
        drags.push_back(event.delta);
        Write("drag");
    }
    void OnEndDrag(const PointerEventData&) override { Write("end-drag"); }

private:
    void Write(const std::string& what) {
        if (log != nullptr) {
            log->push_back(sceneObject().name() + " " + what);
        }
    }
};

// The scene loop with the interface's frame order around it: input, pointer dispatch, the rest.
class UiWorld : public ::testing::Test {
protected:
    // The resets come before the scene is created, so it starts without input left by an earlier
    // test.
    UiWorld() {
        Input::Reset();
        Screen::Reset();
        PointerEvents::Reset();
        loop.EmptyScene();
    }
    ~UiWorld() override {
        Input::Reset();
        Screen::Reset();
        PointerEvents::Reset();
    }

    // Layout runs before dispatch so that pointer events meet the rectangles of this frame and not
    // those of the last one.
    void Frame() {
        Input::BeginFrame();
        UiLayoutPass::Run();
        PointerEvents::Dispatch();
        loop.RunFrame();
    }

    // Press and release get a frame each, so they are dispatched separately. Both are fed before
    // Frame, which starts the input frame and then dispatches.
    void Tap(glm::vec2 at) {
        Input::FeedPointerDown(at);
        Frame();
        Input::FeedPointerUp(at);
        Frame();
    }

    SceneObject& Object(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = loop.scenes().CreateObject(name);
        if (parent != nullptr) {
            object.transform().SetParent(&parent->transform(), false);
        }
        return object;
    }

    // A rectangle in screen pixels (default anchors, no scaling canvas) with an image.
    SceneObject& Panel(const std::string& name, glm::vec2 centre, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        SceneObject& object = Object(name, parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition(centre);
        rect.sizeDelta(size);
        object.AddComponent<Image>();
        return object;
    }

    // Recorders made here share one log, so a test can check the order of events across several
    // objects.
    PointerRecorder& Record(SceneObject& object) {
        auto& recorder = object.AddComponent<PointerRecorder>();
        recorder.log = &events;
        return recorder;
    }

    SceneLoop loop;
    std::vector<std::string> events;
};

} // namespace Quillon::Testing
