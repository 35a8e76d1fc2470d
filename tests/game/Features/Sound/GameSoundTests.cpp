/*
 * Runs the gun rig together with the sound systems and checks which clips the mixer starts when
 * shots are fired, entities change or a button is clicked. The world builds one player per sound,
 * binds the set of sounds and adds the systems before it starts the rig. An observer on the mixer
 * then records the name of each started clip. The tests compare these names with the shots fired
 * or with the one change they made.
 */
#include "../Player/GunWorld.h"

#include "game/Common/Sound/SoundPlayer.h"
#include "game/Features/Sound/GameSounds.h"
#include "game/Features/Sound/SoundSystems.h"
#include "game/Features/Sound/UIClickSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quillon::Testing {
namespace {

// More than the shots in these tests take off, so the target survives and its lost health can be
// turned into a number of shots.
constexpr float kBigHealth = 1000.0f;

// The samples are a constant level. The tests tell clips apart by name, so the content does not
// matter.
AudioClipPtr Clip(const char* name, std::size_t samples) {
    return std::make_shared<const AudioClip>(name, std::vector<float>(samples, 0.1f));
}

// The gun rig with the game's sound systems and players for gunfire and the barrel, and a record
// of the clips the mixer starts.
class SoundGunWorld {
public:
    SoundGunWorld() {
        AudioMixer::instance().voiceObserver(
            [this](const AudioSource&, const AudioClip& clip) { started.push_back(clip.name()); });
        GameSounds& sounds = gun.world.scenes().CreateObject("Sounds").AddComponent<GameSounds>();
        // Two clips and two sources, so that one shot can still be sounding when the next begins.
        // Both names share a prefix, and counting "Gunfire" takes in either.
        sounds.gunfire = AddPlayer("Gunfire", {Clip("Gunfire1", 4800), Clip("Gunfire2", 4800)}, 2);
        sounds.barrelSpin = AddPlayer("BarrelSpin", {Clip("BarrelSpin", 48000)}, 1);
        sounds.zombieDeath = AddPlayer("ZombieDeath", {Clip("ZombieDeath", 480)}, 1);
        sounds.zombieGroan = AddPlayer("ZombieGroan", {Clip("ZombieGroan", 480)}, 1);
        sounds.explosion = AddPlayer("Explosion", {Clip("Explosion", 480)}, 1);
        sounds.buildingCollapse = AddPlayer("BuildingCollapse", {Clip("BuildingCollapse", 480)}, 1);
        sounds.pickup = AddPlayer("Pickup", {Clip("Pickup", 480)}, 1);
        sounds.hit = AddPlayer("Hit", {Clip("Hit", 480)}, 1);
        // Bound before Start, so the sound systems find the sounds when the rig is started.
        gun.container.BindInstance(sounds);
        gun.variableSteps.Add<SoundSystems>(gun.contexts);
        std::vector<std::string> objects = RigObjects();
        objects.push_back(TargetObject("Target", {0, 0, 10}, kBigHealth));
        gun.Start(objects);
    }

    SoundPlayer& AddPlayer(const char* name, std::vector<AudioClipPtr> clips, int bufferSize) {
        SceneObject& object = gun.world.scenes().CreateObject(name);
        // Off, so the observer does not record clips that start merely because their object was
        // created.
        object.AddComponent<AudioSource>().playOnAwake(false);
        auto& player = object.AddComponent<SoundPlayer>();
        player.sounds = std::move(clips);
        // Starts at 1 because the object already has one source: a bufferSize of 2 adds one more,
        // and 1 adds none.
        for (int i = 1; i < bufferSize; ++i) {
            player.AddAudioSource();
        }
        return player;
    }

    int Started(const std::string& prefix) const {
        return static_cast<int>(std::count_if(started.begin(), started.end(), [&](const std::string& name) {
            return name.starts_with(prefix);
        }));
    }
    // Works out the shots from the lost health. Adding 0.5 before the cast rounds to the nearest
    // whole number, so a float result of 3.9999 still counts as 4 and not as 3.
    int ShotsTaken() {
        return static_cast<int>((kBigHealth - gun.Health("Target")) / gun.playerConfig.weaponConfig.damage +
                                0.5f);
    }

    GunWorld gun;
    std::vector<std::string> started;
};

TEST(GameSounds, PlayOneGunfireClipPerShotWhileTheBarrelSpins) {
    SoundGunWorld world;
    const WeaponConfig& weapon = world.gun.playerConfig.weaponConfig;
    world.gun.Press();
    world.gun.world.RunFixedSteps(5);
    EXPECT_EQ(world.Started("BarrelSpin"), 1);
    EXPECT_EQ(world.Started("Gunfire"), 0); // still spinning up
    // Runs up to the shoot delay plus 3.5 intervals, in steps of 0.02 seconds, less the 5 already
    // run. Shots fall at the delay and after 1, 2 and 3 intervals, which makes 4. The half
    // interval keeps the end away from the moment of a shot, where rounding could change the
    // count.
    world.gun.world.RunFixedSteps(
        -5 + static_cast<int>((weapon.shootDelay + 3.5f * weapon.shootInterval) / 0.02f));
    // The sound systems were added to the variable steps, so one more frame lets them answer a
    // shot from the last fixed step.
    world.gun.world.RunFrame();
    ASSERT_EQ(world.ShotsTaken(), 4);
    EXPECT_EQ(world.Started("Gunfire"), 4);
    world.gun.Release();
    world.gun.world.RunFixedSteps(50);
    EXPECT_EQ(world.Started("Gunfire"), 4) << "the shot dropped at the release makes no sound";
    EXPECT_EQ(world.Started("BarrelSpin"), 1);
}

TEST(GameSounds, SoundWhatDiesRisesIsHitOrIsPickedUp) {
    struct Case {
        const char* what;
        std::function<void(GameEntity&)> happen;
        const char* clip;
    };
    const Case cases[] = {
        {"an enemy dies",
         [](GameEntity& e) {
             // The kind is set along with the death, since the kind decides which of the death
             // sounds is played.
             e.isEnemy(true);
             e.isDead(true);
         },
         "ZombieDeath"},
        {"an explosive goes off",
         [](GameEntity& e) {
             e.isExplosive(true);
             e.isDead(true);
         },
         "Explosion"},
        {"a building falls",
         [](GameEntity& e) {
             e.isBuilding(true);
             e.isDead(true);
         },
         "BuildingCollapse"},
        {"an enemy rises",
         [](GameEntity& e) {
             e.isEnemy(true);
             // Rising is the loss of this state, so it has to be set before it can be taken away.
             e.isUnderground(true);
             e.isUnderground(false);
         },
         "ZombieGroan"},
        {"a pickup is collected",
         [](GameEntity& e) {
             e.isCollectible(true);
             e.isCollected(true);
         },
         "Pickup"},
        {"a shot lands", [](GameEntity& e) { e.AddShootableId(EntityRef<GameEntity>()); }, "Hit"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no entity or playing clip carries over.
        SoundGunWorld world;
        // Taken after the rig has started. Asking for exactly one more clip also catches a second
        // sound, such as a groan along with a death.
        const std::size_t before = world.started.size();
        c.happen(*world.gun.contexts.game->CreateEntity());
        world.gun.world.RunFrame();
        ASSERT_EQ(world.started.size(), before + 1) << c.what;
        EXPECT_EQ(world.started.back(), c.clip) << c.what;
    }
}

TEST(GameSounds, StopTheBarrelWhenThePressEndsBeforeAnyShot) {
    SoundGunWorld world;
    world.gun.Press();
    // 10 steps are 0.2 seconds, long enough for the barrel to sound and too short for a first
    // shot.
    world.gun.world.RunFixedSteps(10);
    SoundPlayer& spin = world.gun.world.Get<SoundPlayer>("BarrelSpin");
    EXPECT_TRUE(spin.IsPlaying());
    world.gun.Release();
    world.gun.world.RunFixedSteps(2);
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_EQ(world.Started("Gunfire"), 0);
}

TEST(GameSounds, ClickOnAButtonWithAClickSound) {
    SoundGunWorld world;
    auto* sounds = world.gun.container.TryResolve<GameSounds>();
    ASSERT_NE(sounds, nullptr);
    // The shared rig leaves this sound unset. The container gives out the same object, so setting
    // it here reaches the button injected below.
    sounds->uiClick = world.AddPlayer("UIClick", {Clip("UIClick", 480)}, 1);
    auto& button = world.gun.world.scenes().CreateObject("Button").AddComponent<UIClickSound>();
    world.gun.container.Inject(button);
    // The handler is called directly, so the test needs no pointer input or layout.
    button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(world.Started("UIClick"), 1);
}

} // namespace
} // namespace Quillon::Testing
