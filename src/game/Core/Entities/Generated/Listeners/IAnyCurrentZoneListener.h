// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class MetaEntity;
class ZoneConfig;

// Called once per rendered frame when any Meta entity gains or replaces CurrentZone.
class IAnyCurrentZoneListener {
public:
    virtual void OnAnyCurrentZone(MetaEntity& entity, int number, const ZoneConfig* config) = 0;

protected:
    ~IAnyCurrentZoneListener() = default;
};

} // namespace Quillon
