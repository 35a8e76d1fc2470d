/*
 * Loads the camera objects of the core scene from the asset folder, with their tuning, and checks
 * them in the test world that also serves the cut-down rig. The loader first reads the configs and
 * copies their values into the fixture's, then filters the scene's objects down to the rig, and
 * last injects behaviours and systems. One test then runs a level and checks the view, the lenses
 * and the error log; the other compares layers with what each camera draws, without running a
 * frame.
 */
#include "CameraRigWorld.h"

#include "game/Features/Physics/GameLayers.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MaterialSwap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>

namespace Quillon::Testing {
namespace {

std::string ReadAsset(const std::string& relative) {
    // A file that cannot be opened gives an empty string here, not an error, so the failure shows
    // up later, when the text is used.
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/" + relative);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ShippedCameraRig : public CameraRigWorld {
protected:
    // The shipped core scene's camera objects, with the shipped tuning.
    void LoadShippedRig() {
        world.AddConfig("CameraConfig", ReadAsset("config/CameraConfig.json"));
        world.AddTemplate("HitExplosion", ReadAsset("templates/HitExplosion.json"));
        world.AddTemplate("HitBlood", ReadAsset("templates/HitBlood.json"));
        world.AddConfig("PlayerConfig", ReadAsset("config/PlayerConfig.json"));
        auto camera = std::dynamic_pointer_cast<CameraConfig>(world.assets().GetConfig("CameraConfig"));
        auto player = std::dynamic_pointer_cast<PlayerConfig>(world.assets().GetConfig("PlayerConfig"));
        ASSERT_TRUE(camera && player);
        // The fixture's config objects are already bound in the container, so the values are
        // copied into them field by field rather than replaced by the loaded objects.
        cameraConfig.isZoomInput = camera->isZoomInput;
        cameraConfig.blendDuration = camera->blendDuration;
        cameraConfig.mainCameraFov = camera->mainCameraFov;
        cameraConfig.zoomCameraFov = camera->zoomCameraFov;
        cameraConfig.gunCameraFov = camera->gunCameraFov;
        cameraConfig.gunCameraZoomFov = camera->gunCameraZoomFov;
        cameraConfig.playerLookAtDumping = camera->playerLookAtDumping;
        playerConfig.crosshairConfig = player->crosshairConfig;

        // Top-level objects with these names are kept together with their children, which is how
        // GunCamera comes along under MainCamera.
        const std::set<std::string> rig{"MainCamera", "ZoomOutLookAt", "VirtualCameras", "ZoomLookAt"};
        nlohmann::json core = nlohmann::json::parse(ReadAsset("scenes/Core.json"));
        nlohmann::json objects = nlohmann::json::array();
        for (const nlohmann::json& object : core["objects"]) {
            if (rig.contains(object["name"].get<std::string>())) {
                objects.push_back(object);
            }
        }
        // A renamed or removed rig object makes the count differ from four and stops the load
        // here.
        ASSERT_EQ(objects.size(), rig.size()) << "the core scene holds the rig";
        Scene& scene = world.LoadScene("Core", nlohmann::json{{"objects", objects}}.dump());
        for (SceneObject* object : scene.allSceneObjects()) {
            for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
                container.Inject(*behaviour);
            }
        }
        systems.IncjectSelfAndChildren(container);
    }
};

TEST_F(ShippedCameraRig, RegistersItsEntitiesAndShowsThePlayersViewWithTheGunCameraOnTop) {
    LoadShippedRig();
    ASSERT_TRUE(contexts.meta->hasMainCamera());
    Camera* main = contexts.meta->mainCamera().camera;
    EXPECT_EQ(main, Camera::main());
    EXPECT_NE(contexts.meta->zoomLookAtEntity(), nullptr);
    EXPECT_NE(contexts.meta->zoomOutLookAtEntity(), nullptr);
    Camera& gun = world.Get<Camera>("MainCamera/GunCamera");
    EXPECT_GT(gun._depth, main->_depth) << "the gun draws over the world";

    LoadLevelWithPlayer({5, 2, -3});
    SetState(GameState::MainMenu);
    // Enough frames for the tuned blends to settle, as the checks below want end values.
    Frame(120);
    // The leading camera depends on the tuning: with zoom input it is the main one, otherwise the
    // free one, so the test holds for either setting.
    const char* chosen =
        cameraConfig.isZoomInput ? "VirtualCameras/MainVirtualCamera" : "VirtualCameras/FreeVirtualCamera";
    EXPECT_EQ(world.Get<VirtualCamera>(chosen).priority(), 10);
    EXPECT_NEAR(glm::distance(main->transform().position(), glm::vec3(5, 2, -3)), 0.0f, 1e-4f);
    // The view turns to the zoom-out look-at point, which follows the route's look-at marker.
    const glm::vec3 lookAt = contexts.meta->zoomOutLookAtEntity()->transform().instance->position();
    // Both vectors have unit length, so the dot product is the cosine of the angle between them;
    // above 0.999 means within about 2.6 degrees.
    EXPECT_GT(glm::dot(main->transform().forward(), glm::normalize(lookAt - glm::vec3(5, 2, -3))), 0.999f);
    EXPECT_NEAR(main->fieldOfView(), cameraConfig.mainCameraFov, 1e-3f);
    EXPECT_NEAR(gun.fieldOfView(), cameraConfig.gunCameraFov, 1e-3f);

    world.scenes().UnloadScene(*world.scenes().GetSceneByName("Level"));
    contexts.game->Reset();
    Frame(3);
    // Neither the run in the level nor the frames after its unload may log an error.
    EXPECT_EQ(world.log().errors(), std::vector<std::string>{});
}

// The gun rides under the gun camera on a layer of its own: the gun camera draws it and nothing
// else, the main camera everything but it, so the gun shows over the world in its own view.
TEST_F(ShippedCameraRig, TheGunIsDrawnByTheGunCameraAloneOverTheWorld) {
    LoadShippedRig();
    const Camera& main = world.Get<Camera>("MainCamera");
    const Camera& gunCamera = world.Get<Camera>("MainCamera/GunCamera");
    const SceneObject& gun = world.Find("MainCamera/GunCamera/Gun");
    std::vector<Ref<MeshRenderer>> renderers;
    MaterialSwap::CollectRenderers(gun, renderers);
    // Without a renderer the loop below would check nothing and pass.
    ASSERT_FALSE(renderers.empty());
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const int layer = renderer->sceneObject().layer();
        EXPECT_EQ(layer, GameLayers::Gun) << renderer->sceneObject().name();
        EXPECT_TRUE(gunCamera.DrawsLayer(layer));
        EXPECT_FALSE(main.DrawsLayer(layer));
    }
    const auto& muzzle = world.Get<ParticleSystem>("MainCamera/GunCamera/Gun/Gizmo/GunPoint/MuzzleParticles");
    EXPECT_EQ(muzzle.sceneObject().layer(), GameLayers::Gun) << "the muzzle flash is drawn with the gun";
    for (int layer : {GameLayers::Default, GameLayers::Ground, GameLayers::Enemy, GameLayers::Building,
                      GameLayers::Explosive}) {
        EXPECT_TRUE(main.DrawsLayer(layer)) << layer;
        EXPECT_FALSE(gunCamera.DrawsLayer(layer)) << layer;
    }
}

} // namespace
} // namespace Quillon::Testing
