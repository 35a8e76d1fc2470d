/*
 * Keeps one icon per hideout and defensive structure of the current sector. Two listener entities
 * drive it: entering gameplay or changing sector during gameplay destroys the old icons and makes
 * new ones, and the main menu only destroys them. In LateUpdate the entries whose building or icon
 * is gone are dropped first, then each icon is placed from the building's projected position, and
 * health is passed on when the refresh interval has run out or new icons are waiting. Init has to
 * run before the listeners exist.
 */
#include "game/Features/WorldUI/IconManager.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/WorldUI/BuildingIcon.h"
#include "platform/async/Log.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Quillon {

QUILLON_REFLECT(IconManager, field("hideoutIconsRoot", &IconManager::hideoutIconsRoot),
                field("hideoutIconTemplate", &IconManager::hideoutIconTemplate),
                field("structuresIconsRoot", &IconManager::structuresIconsRoot),
                field("structuresIconTemplate", &IconManager::structuresIconTemplate))

void IconManager::Inject(DiContainer& container) {
    _frameTimer = &container.Resolve<FrameTimer>();
    Init(container.Resolve<Contexts>());
}

void IconManager::Init(Contexts& contexts) {
    _contexts = &contexts;
    // A second Init must not add a second listener, or each state change would be handled twice.
    if (!_stateListener) {
        _stateListener = GameStateListenerEntity(*contexts.meta, *this);
    }
}

// False until Init has run, which lets LateUpdate be called before that. Game over counts as play,
// so the icons keep following their buildings there, although they are rebuilt only in gameplay.
bool IconManager::InPlay() const {
    if (_contexts == nullptr || !_contexts->meta->hasGameState()) {
        return false;
    }
    const GameState state = _contexts->meta->gameState().current;
    return state == GameState::Gameplay || state == GameState::GameOver;
}

void IconManager::EnsureSectorListener() {
    // A level load may reset the Game context and take the listener with it.
    if (_sectorListener.Get() == nullptr) {
        GameEntity* listener = _contexts->game->CreateEntity();
        listener->AddAnyCurrentSectorListener(static_cast<IAnyCurrentSectorListener*>(this));
        _sectorListener = listener;
    }
}

void IconManager::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    if (current == GameState::MainMenu) {
        DestroyListenerEntity(_sectorListener); // replaced, never doubled
        EnsureSectorListener();
        DestroyIcons(_hideoutsIcons, hideoutIconsRoot);
        DestroyIcons(_structuresIcons, structuresIconsRoot);
    } else if (current == GameState::Gameplay) {
        EnsureSectorListener();
        RebuildIcons();
    }
}

void IconManager::OnAnyCurrentSector(GameEntity& entity, int index) {
    // A sector change in another state needs no work, because entering gameplay rebuilds the icons
    // anyway.
    if (_contexts->meta->hasGameState() && _contexts->meta->gameState().current == GameState::Gameplay) {
        RebuildIcons();
    }
}

void IconManager::RebuildIcons() {
    GameEntity* sector = _contexts->game->currentSectorEntity();
    std::vector<SceneObjectEntity*> hideouts;
    std::vector<SceneObjectEntity*> structures;
    // With no current sector both lists stay empty, and the rebuild then just removes the old
    // icons.
    if (sector != nullptr) {
        if (sector->hasSectorHideouts() && sector->sectorHideouts().list) {
            hideouts = *sector->sectorHideouts().list;
        }
        if (sector->hasSectorDefensiveStructures()) {
            structures = sector->sectorDefensiveStructures().list;
        }
    }
    Rebuild(_hideoutsIcons, hideoutIconsRoot, hideoutIconTemplate, hideouts);
    Rebuild(_structuresIcons, structuresIconsRoot, structuresIconTemplate, structures);
    _refreshPending = true; // new icons show their health on their first frame
}

void IconManager::DestroyIcons(IconMap& icons, const Ref<Transform>& root) {
    icons.clear();
    if (!root) {
        return;
    }
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the root at
    // once. Every child goes, whether or not it was made here, so the root should hold nothing but
    // icons.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        Destroy(root->GetChild(i)->sceneObject());
    }
}

void IconManager::Rebuild(IconMap& icons, const Ref<Transform>& root, const TemplateRef& iconTemplate,
                          const std::vector<SceneObjectEntity*>& buildings) {
    DestroyIcons(icons, root);
    if (!root || !iconTemplate) {
        // A missing root or template is reported only if there are buildings that needed it.
        if (!buildings.empty()) {
            Log::Error(ToString() + ": no icon root or icon template for " +
                       std::to_string(buildings.size()) + " buildings");
        }
        return;
    }
    for (SceneObjectEntity* building : buildings) {
        GameEntity* entity = building != nullptr ? building->Entity() : nullptr;
        if (entity == nullptr) {
            continue;
        }
        SceneObject* madePointer = nullptr;
        try {
            madePointer = &Instantiate(iconTemplate, &*root);
        } catch (const std::exception& error) {
            Log::Error(ToString() + ": cannot make icons from template \"" + iconTemplate.name() +
                       "\": " + error.what());
            // The other buildings use the same template and would fail alike, so the loop ends
            // after one message instead of logging one per building.
            return;
        }
        SceneObject& made = *madePointer;
        auto* icon = made.GetComponent<BuildingIcon>();
        auto* rect = made.GetComponent<RectTransform>();
        // Both components are used every frame afterwards, so a copy lacking either is destroyed
        // rather than left on screen without an entry.
        if (icon == nullptr || rect == nullptr) {
            Log::Error(ToString() + ": icon template \"" + iconTemplate.name() +
                       "\" needs a BuildingIcon and a RectTransform on its root");
            Destroy(made);
            return;
        }
        icons.push_back({EntityRef<GameEntity>(entity), Ref<BuildingIcon>(icon), Ref<RectTransform>(rect)});
    }
}

BuildingIcon* IconManager::IconOf(const GameEntity& building) const {
    for (const IconMap* icons : {&_hideoutsIcons, &_structuresIcons}) {
        for (const IconEntry& entry : *icons) {
            // A reference to a building that is gone yields null, which never equals the address
            // asked for.
            if (entry.building.Get() == &building) {
                return entry.icon.get();
            }
        }
    }
    return nullptr;
}

// On a 1000 by 600 screen with offset 40, a point at (500, 300) in front of the camera is raised
// to (500, 400). One at (1200, 300) is held at (960, 300) and is not raised. One at (300, 100)
// behind the camera is turned to (700, 500); the top edge is nearest at 100 pixels, so it ends at
// (700, 560).
glm::vec2 IconManager::PlaceIcon(glm::vec3 point, glm::vec2 screen, float offset, bool& outside) {
    glm::vec2 p(point);
    outside = false;
    if (point.z < 0.0f) {
        // Behind the camera the projection comes out mirrored: turn it back so the icon sits on the
        // side the building is, then push it onto the nearest edge.
        p = screen - p;
        const float toLeft = p.x;
        const float toRight = screen.x - p.x;
        const float toBottom = p.y;
        const float toTop = screen.y - p.y;
        // A distance is negative when the turned point lies beyond that edge, so the edge it has
        // crossed furthest wins.
        const float nearest = std::min({toLeft, toRight, toBottom, toTop});
        if (nearest == toLeft) {
            p.x = offset;
        } else if (nearest == toRight) {
            p.x = screen.x - offset;
        } else if (nearest == toBottom) {
            p.y = offset;
        } else {
            p.y = screen.y - offset;
        }
        outside = true;
    }
    // NaN fails every comparison and would slip through both range checks below. Such a point goes
    // to the middle of the screen and counts as outside.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        p = screen * 0.5f;
        outside = true;
    }
    // std::clamp needs its upper limit to be no lower than its lower one. On a screen 60 wide with
    // offset 40 the plain limit would be 20; the maximum makes it 40.
    const float highX = std::max(offset, screen.x - offset);
    const float highY = std::max(offset, screen.y - offset);
    if (p.x < offset || p.x > screen.x - offset) {
        p.x = std::clamp(p.x, offset, highX);
        outside = true;
    }
    if (p.y < offset || p.y > screen.y - offset) {
        p.y = std::clamp(p.y, offset, highY);
        outside = true;
    }
    if (!outside) {
        p.y += kRaise;
    }
    return p;
}

void IconManager::UpdateIcons(IconMap& icons, bool refreshHealth) {
    const glm::vec2 screen(static_cast<float>(_cam->pixelWidth()), static_cast<float>(_cam->pixelHeight()));
    for (IconEntry& entry : icons) {
        // Dereferenced without a test because LateUpdate has just removed the entries whose
        // building is gone.
        GameEntity& building = *entry.building.Get();
        if (building.hasTransform() && building.transform().instance != nullptr) {
            const glm::vec3 point = _cam->WorldToScreenPoint(building.transform().instance->position());
            bool outside = false;
            const glm::vec2 placed = PlaceIcon(point, screen, entry.icon->dangerIconOffset(), outside);
            entry.rect->position(placed);
            // Has to come before Fill below, which picks the visible parts by this flag.
            entry.icon->Outside(outside);
        }
        if (refreshHealth && building.hasHealth() && building.hasMaxHealth()) {
            const float maxHealth = building.maxHealth().value;
            // Health 50 of 200 gives 0.25. A maximum of zero or less gives 0, so the icon shows
            // the building as dead instead of dividing by zero.
            entry.icon->Fill(maxHealth > 0.0f ? building.health().value / maxHealth : 0.0f);
        }
    }
}

void IconManager::LateUpdate() {
    if (!InPlay()) {
        return;
    }
    // Buildings gone with their entities, and icons destroyed by someone else, leave the maps.
    for (IconMap* icons : {&_hideoutsIcons, &_structuresIcons}) {
        std::erase_if(*icons, [](const IconEntry& entry) {
            return entry.building.Get() == nullptr || !entry.icon || !entry.rect;
        });
    }
    MetaContext& meta = *_contexts->meta;
    // Looked up anew each frame, so a replaced or removed camera is noticed. Returning here leaves
    // a pending refresh set, and new icons still get their health once there is a camera.
    _cam = meta.hasMainCamera() ? meta.mainCamera().camera : nullptr;
    if (_cam == nullptr) {
        return;
    }
    const float now = _frameTimer != nullptr ? _frameTimer->UnscaledTime() : 0.0f;
    // After a refresh at 10.0 the next one comes on the first frame later than 10.3, unless a
    // rebuild asks for it sooner. Without a timer the time stays 0 and only rebuilds bring a
    // refresh.
    _isTimestamp = _timeStamp < now || _refreshPending;
    _refreshPending = false;
    UpdateIcons(_hideoutsIcons, _isTimestamp);
    UpdateIcons(_structuresIcons, _isTimestamp);
    if (_isTimestamp) {
        _timeStamp = now + kHealthInterval;
    }
}

void IconManager::OnDestroy() {
    DestroyListenerEntity(_stateListener);
    // Its listener must not outlive it, or the next sector change would call a destroyed behaviour.
    DestroyListenerEntity(_sectorListener);
    // This drops only the entries; the icon objects themselves are not destroyed here.
    _hideoutsIcons.clear();
    _structuresIcons.clear();
}

} // namespace Quillon
