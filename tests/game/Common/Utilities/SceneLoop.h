/*
 * Steps a scene manager and a coroutine scheduler by hand, so a test decides how much time passes.
 * Each Frame call advances the clocks first, then runs the passes in a fixed order on those new
 * times.
 */
#pragma once

#include "platform/async/CoroutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>

namespace Quillon::Testing {

// A scene and the loop's passes on a simulated clock: enough to run behaviours and routines.
struct SceneLoop {
    Quillon::CoroutineScheduler scheduler;
    SceneManager scenes;
    float timeScale = 1;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    std::int64_t frame = 0;

    SceneLoop() { scenes.LoadSceneFromString("Test", R"({"objects": []})"); }

    void Frame(float deltaTime = 1.f / 60.f) {
        ++frame;
        // Only this clock is scaled: with timeScale 0.5, a step of 0.02 adds 0.01 here and 0.02 to
        // the other two.
        scaledTime += deltaTime * timeScale;
        unscaledTime += deltaTime;
        realTime += deltaTime;
        scheduler.BeginFrame(frame, scaledTime, unscaledTime, realTime);
        scenes.RunUpdate();
        scheduler.RunRoutines();
        scenes.RunLateUpdate();
        scheduler.RunEndOfFrame();
        scenes.RunEndOfFrame();
    }
    void Frames(int count, float deltaTime = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            Frame(deltaTime);
        }
    }
};

} // namespace Quillon::Testing
