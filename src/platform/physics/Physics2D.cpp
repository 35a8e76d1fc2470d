/*
 * Holds one flag for the program that callers set and read back; stepping ignores it.
 */
#include "platform/physics/Physics2D.h"

namespace Quillon {

namespace {
bool g_autoSimulation = false;
}

bool Physics2D::autoSimulation() {
    return g_autoSimulation;
}
void Physics2D::autoSimulation(bool value) {
    g_autoSimulation = value;
}
void Physics2D::Simulate(float) {}

} // namespace Quillon
