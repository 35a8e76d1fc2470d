// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class MetaEntity;
class Skin;

// Called once per rendered frame when any Meta entity gains or replaces SkinUnlocked.
class IAnySkinUnlockedListener {
public:
    virtual void OnAnySkinUnlocked(MetaEntity& entity, const Skin* skin) = 0;

protected:
    ~IAnySkinUnlockedListener() = default;
};

} // namespace Quillon
