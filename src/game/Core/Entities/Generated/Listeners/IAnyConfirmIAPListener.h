// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <string>

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces ConfirmIAP.
class IAnyConfirmIAPListener {
public:
    virtual void OnAnyConfirmIAP(MetaEntity& entity, const std::string& value) = 0;

protected:
    ~IAnyConfirmIAPListener() = default;
};

} // namespace Quillon
