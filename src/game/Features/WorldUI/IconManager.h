#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentSectorListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Quillon {

class BuildingIcon;
class Camera;
class Contexts;
class FrameTimer;
class RectTransform;
class SceneObjectEntity;

// Makes an icon for every hideout and defensive structure of the current sector and moves it over
// its building each frame (in LateUpdate, after every update), held at the screen edge when the
// building is off screen. Health reaches the icons at most every 0.3 s.
class IconManager final : public Behaviour,
                          public IAnyGameStateListener,
                          public IAnyCurrentSectorListener,
                          public IInjectable {
public:
    static constexpr float kRaise = 100.0f;        // pixels an on-screen icon floats above its building
    static constexpr float kHealthInterval = 0.3f; // unscaled seconds between health refreshes

    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnAnyCurrentSector(GameEntity& entity, int index) override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Where an icon goes for a building at screen point `point` (pixels, depth in z) on a screen of
    // `screen` pixels, `offset` pixels in from the edges; `outside` tells whether it was held at an edge.
    static glm::vec2 PlaceIcon(glm::vec3 point, glm::vec2 screen, float offset, bool& outside);

    std::size_t hideoutIconCount() const { return _hideoutsIcons.size(); }
    std::size_t structureIconCount() const { return _structuresIcons.size(); }
    // The icon of a building's entity, or null.
    BuildingIcon* IconOf(const GameEntity& building) const;

    Ref<Transform> hideoutIconsRoot;
    TemplateRef hideoutIconTemplate;
    Ref<Transform> structuresIconsRoot;
    TemplateRef structuresIconTemplate;

private:
    struct IconEntry {
        EntityRef<GameEntity> building;
        Ref<BuildingIcon> icon;
        Ref<RectTransform> rect;
    };
    using IconMap = std::vector<IconEntry>;

    void EnsureSectorListener();
    void RebuildIcons();
    void Rebuild(IconMap& icons, const Ref<Transform>& root, const TemplateRef& iconTemplate,
                 const std::vector<SceneObjectEntity*>& buildings);
    void DestroyIcons(IconMap& icons, const Ref<Transform>& root);
    void UpdateIcons(IconMap& icons, bool refreshHealth);
    bool InPlay() const;

    FrameTimer* _frameTimer = nullptr;
    Contexts* _contexts = nullptr;
    IconMap _hideoutsIcons;
    IconMap _structuresIcons;
    bool _isTimestamp = false;
    Camera* _cam = nullptr;
    float _timeStamp = 0.0f;
    bool _refreshPending = false;
    EntityRef<MetaEntity> _stateListener;
    EntityRef<GameEntity> _sectorListener;
};

} // namespace Quillon
