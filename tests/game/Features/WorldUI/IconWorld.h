/*
 * Builds a complete little world for icon tests: it assembles a scene as JSON text, injects the
 * components, lets one frame create the entities and then gives them health and sectors. After
 * that the tests drive it through Enter and ActivateSector, each of which changes a component and
 * runs a frame so that the event systems pass the change on. The lookups go by building name and
 * lead from the scene object to its entity and on to its icon. The steps of Build depend on one
 * another, and the application has to be shut down before the members go.
 */
#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/WorldUI/BuildingIcon.h"
#include "game/Features/WorldUI/IconManager.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/SceneTestWorld.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Testing {

// Icon templates as small as the behaviour needs: a slider icon and an image icon, each with a
// 40-pixel-wide danger marker (so icons at an edge stay 20 pixels in) and a dead marker.
inline constexpr const char* kSliderIcon = R"({"name": "SliderIcon", "components": [
    {"type": "RectTransform", "size": [60, 60]},
    {"type": "BuildingIcon", "slider": {"ref": "bar", "component": "Slider"}, "deadIcon": {"ref": "dead"},
     "dangerIcon": {"ref": "danger"}, "dangerIconImage": {"ref": "danger", "component": "RectTransform"}},
    {"type": "TweenAnimation", "target": {"ref": "danger"}, "property": "LocalScale", "from": [1, 1, 1, 0],
     "to": [1.3, 1.3, 1, 0], "duration": 0.4, "loops": -1, "loopType": "Yoyo", "autoplay": false}],
  "children": [
    {"name": "Bar", "id": "bar", "components": [{"type": "RectTransform", "size": [60, 8]},
                                                {"type": "Slider", "value": 1}]},
    {"name": "Danger", "id": "danger", "components": [{"type": "RectTransform", "size": [40, 40]}]},
    {"name": "Dead", "id": "dead", "components": [{"type": "RectTransform", "size": [40, 40]}]}]})";

// The fill Image has to stay the first child of Front, since tests reach it by index 0. Back,
// Front and Outline start inactive, while the pulse does not play by itself, so a playing
// animation in a test was started by the icon.
inline constexpr const char* kImageIcon = R"({"name": "ImageIcon", "components": [
    {"type": "RectTransform", "size": [60, 60]},
    {"type": "BuildingIcon", "backgroundIcon": {"ref": "back"}, "foregroundIcon": {"ref": "front"},
     "outlineIcon": {"ref": "outline"}, "deadIcon": {"ref": "dead"}, "dangerIcon": {"ref": "danger"},
     "dangerIconImage": {"ref": "danger", "component": "RectTransform"}},
    {"type": "TweenAnimation", "target": {"ref": "danger"}, "property": "LocalScale", "from": [1, 1, 1, 0],
     "to": [1.3, 1.3, 1, 0], "duration": 0.4, "loops": -1, "loopType": "Yoyo", "autoplay": false}],
  "children": [
    {"name": "Back", "id": "back", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Front", "id": "front", "active": false, "components": [{"type": "RectTransform"}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
                                                  {"type": "Image", "fillAmount": 1}]}]},
    {"name": "Outline", "id": "outline", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Danger", "id": "danger", "components": [{"type": "RectTransform", "size": [40, 40]}]},
    {"name": "Dead", "id": "dead", "components": [{"type": "RectTransform", "size": [40, 40]}]}]})";

// The template names must match those registered in Build; the two roots are separate objects so
// that tests can count the children of each kind.
inline constexpr const char* kIconsObject = R"({"name": "Icons", "components": [{"type": "RectTransform"},
                {"type": "IconManager", "hideoutIconsRoot": {"ref": "hideouts"},
                 "hideoutIconTemplate": {"template": "HideoutIcon"}, "structuresIconsRoot": {"ref": "structures"},
                 "structuresIconTemplate": {"template": "StructureIcon"}}],
             "children": [{"name": "Hideouts", "id": "hideouts", "components": [{"type": "RectTransform"}]},
                          {"name": "Structures", "id": "structures", "components": [{"type": "RectTransform"}]}]})";

// `structure` picks the list, and with it the icon template, that the building goes into. `sector`
// is an index from 0; a building whose index is not below the sector count gets neither health nor
// a place in a sector.
struct IconBuilding {
    std::string name;
    glm::vec3 position{0.0f};
    bool structure = false;
    int sector = 0;
};

// The "Icons" object of the shipped core scene.
inline std::string ShippedIconsObject() {
    // Parsing throws when the file cannot be read, and at() throws on a missing key, so a changed
    // layout of the scene fails loudly instead of yielding an empty overlay.
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/scenes/Core.json");
    const nlohmann::json core = nlohmann::json::parse(file);
    for (const nlohmann::json& object : core.at("objects")) {
        if (object.at("name") == "Icons") {
            return object.dump();
        }
    }
    throw std::runtime_error("the core scene has no Icons object");
}

// A camera at the origin looking along +z on a 1280 x 720 screen, buildings bound to Game entities
// with health 100 of 100, sectors as Game entities listing them, and the icon overlay. The game
// controller runs the event systems and the frame timer, as in the game.
class IconWorld {
public:
    // `shipped`: the core scene's icon overlay with the shipped icon templates.
    // `iconsObject`: another overlay object instead of the test one.
    explicit IconWorld(const std::vector<IconBuilding>& buildings, int sectorCount = 1, bool shipped = false,
                       const std::string& iconsObject = {})
        : world(Settings(shipped)) {
        // A constructor that throws never gets its destructor called, so the shutdown that
        // ~IconWorld would do has to happen here before the members are destroyed.
        try {
            Build(buildings, sectorCount, shipped, iconsObject);
        } catch (...) {
            world.app().Shutdown(); // the controller tears its trees down while they live
            throw;
        }
    }

    void Build(const std::vector<IconBuilding>& buildings, int sectorCount, bool shipped,
               const std::string& iconsObject) {
        // The instances must be bound before the injection loop further down asks the container
        // for them.
        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.Install<SceneObjectEntityInstaller>();
        variableSteps.Add<GameEventSystems>(contexts);
        variableSteps.Add<MetaEventSystems>(contexts);
        // With the shipped assets the icon templates come from the asset root, so the small ones
        // are not registered.
        if (!shipped) {
            world.AddTemplate("HideoutIcon", kImageIcon);
            world.AddTemplate("StructureIcon", kSliderIcon);
            world.AddTemplate("PlainIcon",
                              R"({"name": "PlainIcon", "components": [{"type": "RectTransform"}]})");
        }
        world.EmptyScene("Controller");
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        // The event systems are already in `variableSteps` when the controller receives it;
        // `fixedSteps` stays empty, as nothing here needs fixed steps.
        controller->Init(variableSteps, fixedSteps, frameTimer, container);

        // The camera entry ends with a comma and each building begins with one, so the list is
        // valid JSON even without buildings. Names are inserted as they are and must not contain
        // quotes or backslashes.
        std::string objects = R"({"name": "Cam", "components": [{"type": "Camera", "isMain": true}]}, )";
        // `shipped` wins over `iconsObject`; the small test overlay is used when neither is given.
        objects += shipped               ? ShippedIconsObject()
                   : iconsObject.empty() ? std::string(kIconsObject)
                                         : iconsObject;
        for (const IconBuilding& b : buildings) {
            objects += R"(, {"name": ")" + b.name + R"(", "position": [)" + std::to_string(b.position.x) +
                       ", " + std::to_string(b.position.y) + ", " + std::to_string(b.position.z) +
                       R"(], "components": [{"type": "SceneObjectEntity"}]})";
        }
        Scene& scene = world.LoadScene("Level", R"({"objects": [)" + objects + "]}");
        // Goes over each component of each object in the scene, and has to finish before the first
        // frame, in which the bindings need what was injected.
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        world.RunFrame(); // bindings make their entities
        // From here on the frame has run, so the bindings have entities. The camera is set before
        // a test can enter Gameplay, since icons are not placed without one.
        contexts.meta->ReplaceMainCamera(&world.Get<Camera>("Cam"));
        contexts.meta->ReplaceGameState(GameState::MainMenu, GameState::None);

        // Each sector entity lists its own buildings, hideouts behind a shared pointer and
        // structures in a plain vector. A building matches one sector at most, so its health is
        // added no more than once.
        for (int s = 0; s < sectorCount; ++s) {
            GameEntity* sector = contexts.game->CreateEntity();
            sector->isSector(true);
            auto hideouts = std::make_shared<std::vector<SceneObjectEntity*>>();
            std::vector<SceneObjectEntity*> structures;
            for (const IconBuilding& b : buildings) {
                if (b.sector != s) {
                    continue;
                }
                auto& binding = world.Get<SceneObjectEntity>(b.name);
                binding.Entity()->AddHealth(100.0f);
                binding.Entity()->AddMaxHealth(100.0f);
                (b.structure ? structures.push_back(&binding) : hideouts->push_back(&binding));
            }
            sector->AddSectorHideouts(hideouts);
            sector->AddSectorDefensiveStructures(structures);
            sectors.push_back(sector);
        }
        // Requires at least one sector, since index 0 is used without a check. Tests that never
        // pick a sector themselves rely on this.
        ActivateSector(0);
    }

    // Must come before the members are destroyed: the features and the frame timer are declared
    // after `world` and would go first, while the controller living in the world still refers to
    // them.
    ~IconWorld() { world.app().Shutdown(); }

    // Static because it runs in the initialiser list, before `world` and the members after it
    // exist.
    static ApplicationSettings Settings(bool shipped) {
        ApplicationSettings settings = SceneTestWorld::DefaultSettings();
        if (shipped) {
            settings.assetRoot = QUILLON_SOURCE_DIR "/assets";
        }
        return settings;
    }
    IconWorld(const IconWorld&) = delete;
    IconWorld& operator=(const IconWorld&) = delete;

    // Passes the state being left as the previous one, so Build must have set a first state. The
    // frame lets listeners react before the caller looks.
    void Enter(GameState state) {
        contexts.meta->ReplaceGameState(state, contexts.meta->gameState().current);
        world.RunFrame();
    }
    // Removes the mark from all sectors before setting it, so no more than one is current at a
    // time. Choosing the sector that is already current removes and adds the mark again, which
    // counts as a change. The index is not checked.
    void ActivateSector(int index) {
        for (GameEntity* sector : sectors) {
            if (sector->hasCurrentSector()) {
                sector->RemoveCurrentSector();
            }
        }
        sectors[index]->AddCurrentSector(index);
        world.RunFrame();
    }
    // Dereferences the binding's entity, so it is meant for buildings whose entity still exists.
    GameEntity& Entity(const std::string& name) { return *world.Get<SceneObjectEntity>(name).Entity(); }
    IconManager& manager() { return world.Get<IconManager>("Icons"); }
    // Throws with the building's name instead of returning null, so a missing icon gives a
    // readable failure; to expect that there is none, ask manager().IconOf.
    BuildingIcon& IconOf(const std::string& name) {
        BuildingIcon* icon = manager().IconOf(Entity(name));
        if (icon == nullptr) {
            throw std::runtime_error("no icon for " + name);
        }
        return *icon;
    }
    glm::vec2 IconPosition(const std::string& name) {
        return IconOf(name).GetComponent<RectTransform>()->position();
    }
    // An unset reference counts as not shown. It looks at the object's own switch only, so a
    // marker under a hidden parent still counts as shown.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

    // The order of these members matters: `frameTimer` is built from `world.app()` and so has to
    // follow `world`, while `contexts` and `container` come first and therefore outlive the world
    // that uses them.
    Contexts contexts;
    DiContainer container;
    SceneTestWorld world;
    FrameTimer frameTimer{world.app()};
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    GameController* controller = nullptr;
    std::vector<GameEntity*> sectors;
};

} // namespace Quillon::Testing
