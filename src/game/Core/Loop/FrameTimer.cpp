#include "game/Core/Loop/FrameTimer.h"

#include "platform/app/Application.h"

namespace Quillon {

FrameTimer::FrameTimer() {
    Application& application = Application::Require();
    application.targetFrameRate(60);
    _fixedStep = application.fixedDeltaTime();
}

void FrameTimer::Update() {
    const Application& application = Application::Require();
    _deltaTime = application.deltaTime();
    _simulationTime = static_cast<float>(application.realtimeSinceStartup());
    _unscaledTime = static_cast<float>(application.unscaledTime());
    _scaledTime = static_cast<float>(application.time());
}

} // namespace Quillon
