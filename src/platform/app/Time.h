/*
 * Forwards each clock read or setting to the active Application, which is looked up anew on every
 * call. Nothing is stored here, so when a Scope makes another application active, the next call
 * already reaches that one. With no application active, getters and setters alike throw
 * std::logic_error; code that may run without one has to check ActiveLoop::application() first.
 */
#pragma once

#include "platform/app/Application.h"

namespace Quillon {

// The active application's clocks (ActiveLoop), for code that has no Application at hand.
class Time {
public:
    static float deltaTime() { return ActiveLoop::RequireApplication().deltaTime(); }
    static float unscaledDeltaTime() { return ActiveLoop::RequireApplication().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return ActiveLoop::RequireApplication().fixedDeltaTime(); }
    // The setters share their getter's name and differ by the argument; they too act on the newest
    // active application alone.
    static void fixedDeltaTime(float seconds) { ActiveLoop::RequireApplication().fixedDeltaTime(seconds); }
    static float timeScale() { return ActiveLoop::RequireApplication().timeScale(); }
    static void timeScale(float scale) { ActiveLoop::RequireApplication().timeScale(scale); }
    static double time() { return ActiveLoop::RequireApplication().time(); }
    static double unscaledTime() { return ActiveLoop::RequireApplication().unscaledTime(); }
    static double realtimeSinceStartup() { return ActiveLoop::RequireApplication().realtimeSinceStartup(); }
    static double fixedTime() { return ActiveLoop::RequireApplication().fixedTime(); }
    static std::int64_t frameCount() { return ActiveLoop::RequireApplication().frameCount(); }
    static int targetFrameRate() { return ActiveLoop::RequireApplication().targetFrameRate(); }
    static void targetFrameRate(int fps) { ActiveLoop::RequireApplication().targetFrameRate(fps); }
};

} // namespace Quillon
