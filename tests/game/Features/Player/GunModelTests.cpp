/*
 * Checks what the player sees of the gun: the core scene's model beside the player's own gun, and
 * the particles of muzzle and hit effect. The model is a separate object added to the GunWorld
 * rig, and entering the main menu hands its muzzle to the player. Tests that need the model
 * therefore start in the main menu and only then switch to gameplay. Barrel turns and tilt are
 * compared as rotations before and after a frame.
 */
#include "GunWorld.h"

#include "game/Common/Pooling/ObjectPool.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The core scene's gun model: tilting part, barrel, muzzle and muzzle particles.
std::string CoreGunObject() {
    // The ids differ from those of the player's rig, as both guns are loaded into one scene and
    // refer to their parts by id.
    return R"({"name": "CoreGun", "components": [
        {"type": "GunCoreBehaviour", "barrelT": {"ref": "coreBarrel"}, "gizmoT": {"ref": "coreGizmo"},
         "muzzleParticles": {"ref": "coreParticles", "component": "ParticleSystem"}}],
      "children": [
        {"name": "Gizmo", "id": "coreGizmo"},
        {"name": "Barrel", "id": "coreBarrel"},
        {"name": "Muzzle", "id": "coreMuzzle", "components": [{"type": "AddGunPointEntity", "gunPoint": {"ref": "coreMuzzle"}}]},
        {"name": "Particles", "id": "coreParticles", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
}

// Without the player, the rig's object is dropped by searching its JSON text, so the spelling of
// the name entry in RigObjects must match this one exactly.
std::vector<std::string> RigWithCoreGun(bool withPlayer = true) {
    std::vector<std::string> objects;
    for (const std::string& object : RigObjects()) {
        if (withPlayer || object.find(R"("name": "Player")") == std::string::npos) {
            objects.push_back(object);
        }
    }
    objects.push_back(CoreGunObject());
    return objects;
}

// Degrees a transform turned about its own forward axis between two rotations.
float DegreesAboutForward(const glm::quat& before, const glm::quat& after) {
    // Takes the rotation between the two poses and sees where it sends the right axis: a quarter
    // turn sends it to +y, which gives 90. The result lies between -180 and 180, so a larger turn
    // would come out wrapped.
    const glm::vec3 right = (glm::inverse(before) * after) * glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(right.y, right.x));
}

TEST(GunModel, EnteringTheMainMenuGivesThePlayerTheCoreGunsMuzzleAndALevelWithoutAPlayerIsLeftAlone) {
    for (bool withPlayer : {true, false}) {
        GunWorld gun;
        gun.Start(RigWithCoreGun(withPlayer), GameState::MainMenu);
        GameEntity* player = gun.contexts.game->playerEntity();
        EXPECT_EQ(player != nullptr, withPlayer);
        if (player != nullptr) {
            EXPECT_EQ(player->gunPoint().instance, &gun.world.Find("CoreGun/Muzzle").transform());
        }
        // Counts the whole game context: the player's gun point is the only one, and a level
        // without a player gains none.
        EXPECT_EQ(gun.contexts.game->GetGroup(GameMatcher::GunPoint()).count(), withPlayer ? 1 : 0);
    }
}

TEST(GunModel, BothBarrelsTurnAtTheBarrelSpeedInOppositeSensesAndTheMuzzleParticlesFollowTheFiring) {
    GunWorld gun;
    gun.Start(RigWithCoreGun(), GameState::MainMenu);
    gun.State(GameState::Gameplay);
    gun.world.RunFrame();
    auto& playerParticles = gun.world.Get<ParticleSystem>("Player/Particles");
    auto& coreParticles = gun.world.Get<ParticleSystem>("CoreGun/Particles");
    Transform& playerBarrel = gun.world.Find("Player/Barrel").transform();
    Transform& coreBarrel = gun.world.Find("CoreGun/Barrel").transform();
    gun.Press();
    gun.RunUntil([&] { return gun.player().isShooting(); });
    // One more frame lets the per-frame systems act on the shooting state set in the fixed steps.
    gun.world.RunFrame();
    EXPECT_TRUE(playerParticles.isPlaying());
    EXPECT_TRUE(coreParticles.isPlaying());
    const glm::quat playerBefore = playerBarrel.localRotation();
    const glm::quat coreBefore = coreBarrel.localRotation();
    gun.world.RunFrame();
    const float turn = gun.player().barrelRotation().value * static_cast<float>(gun.world.app().deltaTime());
    // A barrel that hardly moved would satisfy both signs within the tolerance, so a real turn is
    // required first.
    ASSERT_GT(turn, 1.0f);
    EXPECT_NEAR(DegreesAboutForward(playerBefore, playerBarrel.localRotation()), turn, 1e-2f)
        << "the player's gun turns one way";
    EXPECT_NEAR(DegreesAboutForward(coreBefore, coreBarrel.localRotation()), -turn, 1e-2f)
        << "the model turns the other";

    gun.Release();
    gun.world.RunFrame();
    EXPECT_FALSE(playerParticles.isPlaying());
    EXPECT_FALSE(coreParticles.isPlaying());
}

TEST(GunModel, InFreeAimTheModelTiltsAFifthOfTheWayTowardTheCrosshairEachFrame) {
    GunWorld gun;
    gun.Start(RigWithCoreGun(), GameState::MainMenu);
    gun.State(GameState::Gameplay);
    gun.world.RunFrame();
    Transform& gizmo = gun.world.Find("CoreGun/Gizmo").transform();
    // Starts from no rotation, so the first frame's fifth can be computed exactly.
    gizmo.localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // At the screen corner the model's goal is the full configured angles, 10 degrees on each
    // axis.
    gun.crosshair().position({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    const glm::vec2 angles = gun.playerConfig.weaponConfig.rotationAngles;
    const glm::quat target = glm::angleAxis(glm::radians(angles.x), glm::vec3(0.0f, 1.0f, 0.0f)) *
                             glm::angleAxis(glm::radians(angles.y), glm::vec3(-1.0f, 0.0f, 0.0f));
    gun.world.RunFrame();
    const glm::quat first = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), target, 0.2f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(gizmo.localRotation(), first)), 1.0f, 1e-6f);
    // Each frame leaves 0.8 of the remaining way, and 0.8 to the power of 100 is about 2e-10, far
    // below the tolerance.
    gun.world.RunFrames(100);
    EXPECT_NEAR(std::abs(glm::dot(gizmo.localRotation(), target)), 1.0f, 1e-6f);
}

TEST(GunModel, AHitEffectPlaysItsParticlesWhileOutAndStopsThemWhenItGoesBack) {
    GunWorld gun;
    gun.Start(
        {RigObjects()[0], RigObjects()[1], RigObjects()[2], TargetObject("Target", {0, 0, 10}, 1000.0f)});
    gun.FireOneShot();
    ObjectPool& pool = *gun.HitPool();
    ASSERT_EQ(pool.HighWaterMark(), 1);
    std::vector<GameEntity*> effects;
    // The group holds the one effect in the scene, whose particles sit on a child object, as in
    // the Hit template.
    gun.contexts.game->GetGroup(GameMatcher::HitExplosion()).GetEntities(effects);
    ASSERT_EQ(effects.size(), 1u);
    auto* particles = effects[0]
                          ->sceneObject()
                          .instance->transform()
                          .Find("Particles")
                          ->sceneObject()
                          .GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isPlaying());
    gun.world.RunFixedSteps(30); // past the effect's half second
    EXPECT_EQ(pool.Count(), 1);
    // The template's particles loop, so they stop because the effect went back and not because
    // they ran out.
    EXPECT_FALSE(particles->isPlaying());
}

} // namespace
} // namespace Quillon::Testing
