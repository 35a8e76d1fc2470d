#pragma once

namespace Quillon {

// The game has no 2D physics; the loop still steps this empty world as an engine's would.
class Physics2D {
public:
    Physics2D() = delete;

    // Nothing steps the 2D world on its own either way; the setting is kept for whoever asks.
    static bool autoSimulation();
    static void autoSimulation(bool value);
    // Nothing to simulate.
    static void Simulate(float deltaTime);
};

} // namespace Quillon
