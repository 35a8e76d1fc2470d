#pragma once

#include "platform/app/Application.h"

namespace Quillon {

// The running application's clocks, for code that has no Application at hand.
class Time {
public:
    static float deltaTime() { return Application::Require().deltaTime(); }
    static float unscaledDeltaTime() { return Application::Require().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return Application::Require().fixedDeltaTime(); }
    static void fixedDeltaTime(float seconds) { Application::Require().fixedDeltaTime(seconds); }
    static float timeScale() { return Application::Require().timeScale(); }
    static void timeScale(float scale) { Application::Require().timeScale(scale); }
    static double time() { return Application::Require().time(); }
    static double unscaledTime() { return Application::Require().unscaledTime(); }
    static double realtimeSinceStartup() { return Application::Require().realtimeSinceStartup(); }
    static double fixedTime() { return Application::Require().fixedTime(); }
    static std::int64_t frameCount() { return Application::Require().frameCount(); }
};

} // namespace Quillon
