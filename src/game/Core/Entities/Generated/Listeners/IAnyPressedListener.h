// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class InputEntity;

// Called once per rendered frame when any Input entity gains or replaces Pressed.
class IAnyPressedListener {
public:
    virtual void OnAnyPressed(InputEntity& entity) = 0;

protected:
    ~IAnyPressedListener() = default;
};

} // namespace Quillon
