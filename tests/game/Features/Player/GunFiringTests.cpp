/*
 * Checks the gun from press to damage: the spin-up delay, the interval between shots, the sweep
 * that finds targets and the pooled hit effects. A press goes in through the screen-input entity,
 * a frame carries it to the player, and fixed steps then fire the shots. Results are read largely
 * as lost health, which serves as the shot counter. The step counts rest on GunWorld's settings:
 * 0.02 s per step, 0.5 s of delay, 0.2 s between shots and 4 damage per hit.
 */
#include "GunWorld.h"

#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Enough for 250 hits at 4 damage, so these targets outlast a test and no hit is lost to the floor
// at zero.
constexpr float kBigHealth = 1000.0f;

std::vector<std::string> With(std::vector<std::string> objects) {
    std::vector<std::string> all = RigObjects();
    all.insert(all.end(), objects.begin(), objects.end());
    return all;
}

// Works only for a target that started with kBigHealth. It counts damage, so a shot that meets two
// colliders counts twice. The 0.5 rounds to nearest: health 988 gives 12 / 4 + 0.5 = 3.5, cut to
// 3.
int ShotsTaken(GunWorld& gun, std::string_view target) {
    return static_cast<int>((kBigHealth - gun.Health(target)) / gun.playerConfig.weaponConfig.damage + 0.5f);
}

TEST(GunFiring, ATapShorterThanTheShootDelayFiresNothing) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    gun.Press();
    gun.world.RunFixedSteps(20); // 0.4 s of a 0.5 s spin-up
    // Shows that the press did reach the gun, so the missing shot is due to the delay.
    EXPECT_GT(gun.player().barrelRotation().value, 0.0f);
    gun.Release();
    gun.world.RunFixedSteps(50);
    EXPECT_EQ(gun.Health("Target"), kBigHealth);
    EXPECT_EQ(gun.player().barrelRotation().value, 0.0f) << "the barrel spins back down";
}

TEST(GunFiring, HoldingForTheShootDelayAndTwoAndAHalfIntervalsFiresThreeShots) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    const WeaponConfig& weapon = gun.playerConfig.weaponConfig;
    gun.Press();
    gun.world.RunFrame(); // the press reaches the player
    // The hold lasts 0.5 + 2.5 * 0.2 = 1.0 s, about 50 steps. Shots fall due at 0.5, 0.7 and 0.9 s
    // and the next at 1.1 s, so the half interval leaves room for rounding on either side.
    const int held =
        static_cast<int>((weapon.shootDelay + 2.5f * weapon.shootInterval) / GunWorld::kFixedStep);
    gun.world.RunFixedSteps(held);
    EXPECT_EQ(ShotsTaken(gun, "Target"), 3);
    gun.Release();
    gun.world.RunFixedSteps(50);
    EXPECT_EQ(ShotsTaken(gun, "Target"), 3) << "the shot still pending at the release is dropped";
    EXPECT_FALSE(gun.player().isShoot());
}

TEST(GunFiring, AZeroShootDelayFiresOnTheFirstStepOfThePress) {
    GunWorld gun;
    // Set before Start, so the systems never run with the usual delay.
    gun.playerConfig.weaponConfig.shootDelay = 0.0f;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    gun.Press();
    gun.world.RunFrame();
    gun.world.RunFixedSteps(1);
    EXPECT_EQ(ShotsTaken(gun, "Target"), 1);
}

TEST(GunFiring, OneShotDamagesEveryShootableAlongTheLineOnceButOnlyTheFirstTwentyColliders) {
    struct Case {
        int targets;
        int damaged;
    };
    // Each target has one collider, so the limit of twenty colliders shows as twenty targets. They
    // stand 2 apart from z = 5: T19 at z = 43 is the last one damaged, and T20 at z = 45 gets
    // nothing.
    for (Case c : {Case{3, 3}, Case{25, 20}}) {
        GunWorld gun;
        std::vector<std::string> targets;
        for (int i = 0; i < c.targets; ++i) {
            targets.push_back(TargetObject("T" + std::to_string(i), {0, 0, 5.0f + 2.0f * i}, kBigHealth));
        }
        gun.Start(With(targets));
        gun.FireOneShot();
        // The finger is already up, so these 0.6 s would only reveal damage that arrives late or
        // twice.
        gun.world.RunFixedSteps(30);
        for (int i = 0; i < c.targets; ++i) {
            const std::string name = "T" + std::to_string(i);
            EXPECT_EQ(ShotsTaken(gun, name), i < c.damaged ? 1 : 0) << c.targets << " targets, " << name;
        }
    }
}

// The Back child has a collider but no entity of its own, so its hit counts for Twin: two requests
// of 4 take the health from 1000 to 992. The wall at z = 6 stands in front of both boxes.
TEST(GunFiring, ATargetHitWithTwoCollidersGetsOneRequestPerColliderAndScenerySweptThroughGetsNone) {
    GunWorld gun;
    gun.Start(With({
        WallObject("Glass", {0, 0, 6}),
        R"({"name": "Twin", "layer": 9, "position": [0, 0, 10], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 1000},
            {"type": "BoxCollider", "size": [1, 1, 1]}],
          "children": [{"name": "Back", "layer": 9, "position": [0, 0, 2],
                        "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})",
    }));
    gun.FireOneShot();
    EXPECT_EQ(ShotsTaken(gun, "Twin"), 2) << "the sweep passes the wall and meets both colliders";
}

TEST(GunFiring, AFirstRayThatMissesDoesNothingEvenWhereTheSweepWouldHit) {
    // The target sits beside the crosshair's ray, inside the wide sweep. Only a wall behind it lets
    // the first ray hit something, and only then does the sweep go.
    for (bool wallBehind : {false, true}) {
        GunWorld gun;
        // The target spans x from 1 to 2, so the thin ray along x = 0 misses it while a sweep of
        // radius 2 reaches it.
        gun.playerConfig.weaponConfig.sphereCastRadius = 2.0f;
        std::vector<std::string> objects{TargetObject("Target", {1.5f, 0, 10}, kBigHealth)};
        if (wallBehind) {
            objects.push_back(WallObject("Wall", {0, 0, 20}));
        }
        gun.Start(With(objects));
        gun.FireOneShot();
        EXPECT_EQ(ShotsTaken(gun, "Target"), wallBehind ? 1 : 0) << "wall behind: " << wallBehind;
        ObjectPool* hits = gun.HitPool();
        // The pool may not exist when nothing was hit, hence the null test before the high-water
        // mark.
        EXPECT_EQ(hits != nullptr && hits->HighWaterMark() > 0, wallBehind)
            << "a hit effect only where a shot lands";
    }
}

TEST(GunFiring, HealthTenAtDamageFourIsDeadOnTheThirdHitWithHealthExactlyZero) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, 10.0f)}));
    GameEntity& target = gun.Entity("Target");
    gun.Press();
    std::vector<float> healthAfterEachHit;
    std::vector<bool> deadAfterEachHit;
    float last = target.health().value;
    // The condition also does the recording: RunUntil calls it before each frame, and it notes
    // every drop in health. The values go 10, 6, 2 and then 0, since the third hit would reach -2
    // and is held at zero.
    gun.RunUntil([&] {
        if (target.health().value < last) {
            last = target.health().value;
            healthAfterEachHit.push_back(last);
            deadAfterEachHit.push_back(target.isDead());
        }
        return healthAfterEachHit.size() == 3;
    });
    EXPECT_EQ(healthAfterEachHit, (std::vector<float>{6.0f, 2.0f, 0.0f}));
    EXPECT_EQ(deadAfterEachHit, (std::vector<bool>{false, false, true}));
}

TEST(GunFiring, AQuickReleaseAndRePressAtFullBarrelSpeedFiresNoFasterThanOneShotPerInterval) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    GameEntity& target = gun.Entity("Target");
    // 0.2 / 0.02 is 10 steps; adding 0.5 before the cast keeps a quotient just under 10 from
    // becoming 9.
    const int interval =
        static_cast<int>(gun.playerConfig.weaponConfig.shootInterval / GunWorld::kFixedStep + 0.5f);
    gun.Press();
    gun.RunUntil([&] { return gun.player().isShooting(); });
    // The list opens with the step count at which the first shot was noticed, so the first gap is
    // checked as well.
    std::vector<long long> shots{gun.world.app().fixedStepCount()};
    for (int tap = 0; tap < 3; ++tap) {
        // Three steps are well short of the ten in an interval, so the tap is quicker than the gun
        // may fire.
        gun.world.RunFixedSteps(3);
        gun.Release();
        gun.world.RunFrame();
        gun.Press();
        gun.world.RunFrame();
        for (long long step : gun.ShotSteps(target, interval)) {
            shots.push_back(step);
        }
    }
    // With fewer entries the loop below would check little or nothing and still pass.
    ASSERT_GE(shots.size(), 3u) << "firing goes on after each re-press";
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], interval) << "shot " << i;
    }
}

TEST(GunFiring, ARoundThatEndsWhileTheFingerIsDownLeavesTheGunSilentOnTheResultScreen) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    auto& muzzle = gun.world.Get<ParticleSystem>("Player/Particles");
    gun.Press();
    gun.RunUntil([&] { return gun.player().isShooting(); });
    gun.world.RunFrame();
    EXPECT_TRUE(muzzle.isPlaying());
    gun.State(GameState::GameOver);
    gun.world.RunFrame();
    const float health = gun.Health("Target");
    // 60 steps are 1.2 s, or six shot intervals, so a gun that kept firing would show up as lost
    // health.
    gun.world.RunFixedSteps(60); // the finger stays down
    EXPECT_EQ(gun.Health("Target"), health);
    EXPECT_FALSE(gun.player().isLoadShooting());
    EXPECT_FALSE(gun.player().isShooting());
    EXPECT_EQ(gun.player().barrelRotation().value, 0.0f) << "the barrel has spun down";
    EXPECT_FALSE(muzzle.isPlaying());

    gun.Release(); // lifted on the result screen
    gun.world.RunFrame();
    gun.State(GameState::Gameplay);
    // Longer than the 0.5 s delay, so a press remembered from the last round would have fired by
    // now.
    gun.world.RunFixedSteps(60);
    EXPECT_EQ(gun.Health("Target"), health) << "the next round waits for a new press";
}

TEST(GunFiring, AHitEffectGoesBackToThePoolAfterItsDurationButOnlyTheTakeItsTimerWasSetFor) {
    GunWorld gun;
    gun.Start(With({TargetObject("Target", {0, 0, 10}, kBigHealth)}));
    GameEntity& target = gun.Entity("Target");
    const WeaponConfig& weapon = gun.playerConfig.weaponConfig;
    gun.Press();
    gun.RunUntil([&] { return target.health().value < kBigHealth; });
    // Look the pool up only after a hit: HitPool returns null until a pool for the effect exists.
    ObjectPool& pool = *gun.HitPool();
    ASSERT_EQ(pool.HighWaterMark(), 1);
    EXPECT_EQ(pool.Count(), 0) << "the effect is out";
    gun.pools->Clean(); // returned early, as entering the main menu does
    ASSERT_EQ(pool.Count(), 1);
    // The next shot takes the same effect out again, with a countdown of its own.
    gun.RunUntil([&] { return target.health().value < kBigHealth - weapon.damage; });
    gun.Release();
    ASSERT_EQ(pool.HighWaterMark(), 1);
    ASSERT_EQ(pool.Count(), 0);
    // Take the first shot as time 0: its timer is due at 0.5 s and the second take's at 0.7 s.
    // (0.5 - 0.2) / 0.02 gives 15 steps from the second shot, and two more reach about 0.54 s,
    // past the first timer but before the second. The ten steps after that reach about 0.74 s,
    // when the effect must be back.
    const int toFirstDue =
        static_cast<int>((weapon.hitExplosionDuration - weapon.shootInterval) / GunWorld::kFixedStep);
    gun.world.RunFixedSteps(toFirstDue + 2);
    EXPECT_EQ(pool.Count(), 0) << "the first take's timer leaves the second take out";
    gun.world.RunFixedSteps(static_cast<int>(weapon.shootInterval / GunWorld::kFixedStep));
    EXPECT_EQ(pool.Count(), 1) << "the second take's timer returns it";
}

} // namespace
} // namespace Quillon::Testing
