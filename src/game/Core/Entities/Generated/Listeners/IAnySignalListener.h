// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class MetaEntity;
class Signal;

// Called once per rendered frame when any Meta entity gains or replaces Signal.
class IAnySignalListener {
public:
    virtual void OnAnySignal(MetaEntity& entity, const Signal* value) = 0;

protected:
    ~IAnySignalListener() = default;
};

} // namespace Quillon
