// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class InputEntity;

// Called once per rendered frame when any Input entity loses Pressed.
class IAnyPressedRemovedListener {
public:
    virtual void OnAnyPressedRemoved(InputEntity& entity) = 0;

protected:
    ~IAnyPressedRemovedListener() = default;
};

} // namespace Quillon
