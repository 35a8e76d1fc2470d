#pragma once

#include <map>

namespace Quillon {

enum class StepDirection : int {
    forward = 0,
    right = 1,
    back = 2,
    left = 3,
    up = 4,
    down = 5,
};

// A node of the step graph an enemy may stand on. Nothing in the game builds such graphs yet;
// the type exists because the EnemyStep component refers to it.
class EnemyStep {
public:
    EnemyStep()
        : neighbors{{StepDirection::forward, nullptr}, {StepDirection::right, nullptr},
                    {StepDirection::back, nullptr},    {StepDirection::left, nullptr},
                    {StepDirection::up, nullptr},      {StepDirection::down, nullptr}} {}

    std::map<StepDirection, EnemyStep*> neighbors;
};

} // namespace Quillon
