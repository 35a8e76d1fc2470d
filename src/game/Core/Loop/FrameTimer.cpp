/*
 * Copies the engine's clocks into plain floats. GameController calls Update just before each pass
 * of either tree, so the systems within one pass all read the same times.
 */
#include "game/Core/Loop/FrameTimer.h"

#include "platform/app/Application.h"

namespace Quillon {

FrameTimer::FrameTimer(Application& application) : _application(application) {
    _application.targetFrameRate(60);
    _fixedStep = _application.fixedDeltaTime();
}

void FrameTimer::Update() {
    _deltaTime = _application.deltaTime();
    _simulationTime = static_cast<float>(_application.realtimeSinceStartup());
    _unscaledTime = static_cast<float>(_application.unscaledTime());
    _scaledTime = static_cast<float>(_application.time());
}

} // namespace Quillon
