// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <string>

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces RequestIAP.
class IAnyRequestIAPListener {
public:
    virtual void OnAnyRequestIAP(MetaEntity& entity, const std::string& value) = 0;

protected:
    ~IAnyRequestIAPListener() = default;
};

} // namespace Quillon
