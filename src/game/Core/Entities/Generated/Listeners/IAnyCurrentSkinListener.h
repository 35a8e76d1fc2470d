// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class MetaEntity;
class Skin;

// Called once per rendered frame when any Meta entity gains or replaces CurrentSkin.
class IAnyCurrentSkinListener {
public:
    virtual void OnAnyCurrentSkin(MetaEntity& entity, const Skin* value) = 0;

protected:
    ~IAnyCurrentSkinListener() = default;
};

} // namespace Quillon
