/*
 * Kills enemies on a small board and checks what a death leaves behind: the counters of the
 * targeted building, the kill count of the stage, a corpse, and the body back in its pool. The
 * fixture loads the board, injects its roots and runs a frame; a test then spawns an enemy, kills
 * it and steps the world until the body is inactive. Stages, building and pools live on through
 * all cases of a test, so cases reset the counters or compare with a count taken before. Leaving
 * gameplay, by contrast, must stop these effects.
 */
#include "BodyTestWorld.h"

#include "game/Common/Pooling/InjectSceneObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon::Testing {
namespace {

// A sector with two stages, one spawn point each, and a building enemies go for.
const char* const kBoard = R"({"objects": [
    {"name": "Sector", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddSectorComponent"]}],
     "children": [
        {"name": "Stage0", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddStageComponent", "AddStageKillCountComponent"]}],
         "children": [{"name": "Point", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemySpawnPointComponent"]},
            {"type": "AddStageIdComponent"}]}]},
        {"name": "Stage1", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddStageComponent", "AddStageKillCountComponent"]}],
         "children": [{"name": "Point", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemySpawnPointComponent"]},
            {"type": "AddStageIdComponent"}]}]}]},
    {"name": "Building", "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]}]}]})";

class EnemyDeath : public ::testing::Test {
protected:
    EnemyDeath() {
        body.world.AddTemplate("Zombie", BodyTemplate("Zombie", 0.5f));
        body.world.LoadScene("Board", kBoard);
        // Only the roots are injected, yet the tests reach the stages and points below them, so
        // injecting a root has to cover its children.
        for (const char* root : {"Sector", "Building"}) {
            InjectSceneObject(body.world.Find(root), body.container);
        }
        body.world.RunFrame(); // the bindings start
        At("Sector").AddCurrentSector(0);
    }

    // Needs a path whose object already has its entity, which holds only after the injection in
    // the constructor.
    GameEntity& At(std::string_view path) { return *body.world.Get<SceneObjectEntity>(path).Entity(); }
    GameEntity& Stage(int index) { return At("Sector/Stage" + std::to_string(index)); }
    GameEntity& Point(int index) { return At("Sector/Stage" + std::to_string(index) + "/Point"); }
    // The current stage is stored as an index together with a reference to the stage's entity;
    // setting both here keeps them in step.
    void MakeCurrent(int stage) {
        At("Sector").ReplaceCurrentStage(stage, EntityRef<GameEntity>(&Stage(stage)));
    }
    int Kills(int stage) { return Stage(stage).stageKillCount().value; }
    // Kills the enemy and runs until its body is back in the pool.
    void KillAndPark(GameEntity& enemy) {
        // Fetched before the kill, because the enemy's entity is not to be relied on once its body
        // has been taken back.
        SceneObject& object = BodyTestWorld::BodyOf(enemy);
        body.Kill(enemy);
        body.RunUntil([&] { return !object.activeSelf(); }, 10);
    }
    std::vector<SceneObject*> ActiveCorpses() {
        std::vector<SceneObject*> corpses;
        for (ObjectPool* pool : body.pools->Pools()) {
            if (pool->Template()->name() != "Corpse") {
                continue;
            }
            // Handed-out corpses stay children of their pool, so the active flag is what tells a
            // lying corpse from a parked one.
            for (int i = 0; i < pool->transform().childCount(); ++i) {
                SceneObject& corpse = pool->transform().GetChild(i)->sceneObject();
                if (corpse.activeSelf()) {
                    corpses.push_back(&corpse);
                }
            }
        }
        return corpses;
    }

    BodyTestWorld body;
};

TEST_F(EnemyDeath, AKilledEnemyLetsGoOfItsBuildingWithoutCountersGoingBelowZero) {
    struct Case {
        bool attacking;
        int targeting, attackers;
        int expectedTargeting, expectedAttackers;
    };
    // An attacker lowers both counters, 3 and 2 to 2 and 1, while an enemy that merely targets
    // lowers the first alone. Each counter stops at zero separately: with 1 and 0, the first falls
    // to 0 and the second stays.
    for (const Case& c :
         {Case{true, 3, 2, 2, 1}, {false, 3, 2, 2, 2}, {true, 0, 0, 0, 0}, {true, 1, 0, 0, 0}}) {
        GameEntity& building = At("Building");
        building.ReplaceTargetingEnemiesCount(c.targeting);
        building.ReplaceAttackingEnemiesCount(c.attackers);
        GameEntity& enemy = body.Spawn("Zombie", false);
        enemy.AddAttackTarget(EntityRef<GameEntity>(&building));
        enemy.isAttacking(c.attacking);
        KillAndPark(enemy);
        EXPECT_EQ(building.targetingEnemiesCount().value, c.expectedTargeting) << "attacking " << c.attacking;
        EXPECT_EQ(building.attackingEnemiesCount().value, c.expectedAttackers) << "attacking " << c.attacking;
    }
}

TEST_F(EnemyDeath, AKillCountsOnlyOnTheCurrentStageForItsOwnSpawnPoints) {
    struct Case {
        const char* what;
        int currentStage; // -1: no current stage (a sector change is under way)
        int spawnStage;   // -1: no spawn point known
        std::vector<int> expectedKills;
    };
    // A kill counts when the enemy's spawn point belongs to the stage that is current at its
    // death. In the second case stage 1 is current and the enemy came from stage 0, so neither
    // stage gains a kill.
    const std::vector<Case> cases{
        {"an enemy of the current stage", 0, 0, {1, 0}},
        {"an enemy of an earlier stage", 1, 0, {0, 0}},
        {"an enemy of the new stage", 1, 1, {0, 1}},
        {"no current stage", -1, 0, {0, 0}},
        {"no spawn point", 0, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        for (int stage : {0, 1}) {
            Stage(stage).ReplaceStageKillCount(0);
        }
        if (c.currentStage >= 0) {
            MakeCurrent(c.currentStage);
        } else if (At("Sector").hasCurrentStage()) {
            At("Sector").RemoveCurrentStage();
        }
        GameEntity& enemy = body.Spawn("Zombie", false, c.spawnStage >= 0 ? &Point(c.spawnStage) : nullptr);
        // Corpses of earlier cases may still be lying, so the check is for one more than before
        // and not for a fixed number.
        const std::size_t corpses = ActiveCorpses().size();
        KillAndPark(enemy);
        EXPECT_EQ(std::vector<int>({Kills(0), Kills(1)}), c.expectedKills) << c.what;
        EXPECT_EQ(ActiveCorpses().size(), corpses + 1) << c.what << ": the corpse comes in every case";
    }
}

TEST_F(EnemyDeath, TheCorpseLiesWhereTheEnemyFellAndGoesBackAfterItsDuration) {
    GameEntity& enemy = body.Spawn("Zombie", false);
    const glm::vec3 fell = BodyTestWorld::BodyOf(enemy).transform().position();
    KillAndPark(enemy);
    // Taken once the body is parked, a little after the kill itself; the tolerance of 0.05
    // seconds, three frames at 60 a second, takes up that gap.
    const double died = body.time();
    ASSERT_EQ(ActiveCorpses().size(), 1u);
    SceneObject& corpse = *ActiveCorpses().front();
    EXPECT_EQ(corpse.transform().position(), fell);
    EXPECT_EQ(body.PoolOf("Zombie").Count(), 1) << "the body is parked";

    const double returned = body.RunUntil([&] { return !corpse.activeSelf(); });
    EXPECT_NEAR(returned - died, body.enemyConfig.corpseDuration, 0.05);
    EXPECT_EQ(body.PoolOf("Corpse").Count(), 1);
}

TEST_F(EnemyDeath, ADeathJustBeforeLeavingGameplayLeavesTheCorpseInPlace) {
    GameEntity& enemy = body.Spawn("Zombie", false);
    KillAndPark(enemy);
    ASSERT_EQ(ActiveCorpses().size(), 1u);
    body.gameStateService->SetState(GameState::GameOver);
    // Twice the duration, so a corpse timer still at work outside gameplay would have returned the
    // corpse by now.
    body.world.RunFor(2.0 * body.enemyConfig.corpseDuration);
    EXPECT_EQ(ActiveCorpses().size(), 1u);
    EXPECT_EQ(body.PoolOf("Corpse").Count(), 0);
}

TEST_F(EnemyDeath, ACorpseTimerReturnsOnlyTheTakeItWasSetFor) {
    GameEntity& first = body.Spawn("Zombie", false);
    KillAndPark(first);
    ASSERT_EQ(ActiveCorpses().size(), 1u);
    SceneObject& corpse = *ActiveCorpses().front();
    // Uses up part of the first timer, so that it runs out well before the second one does.
    body.world.RunFor(0.5);
    body.pools->Clean(); // entering the main menu parks every handed-out object early
    body.world.RunFrame();

    GameEntity& second = body.Spawn("Zombie", false);
    KillAndPark(second);
    const double secondDeath = body.time();
    // If another corpse came, the first timer could not touch it and the rest would prove nothing,
    // so the test stops here.
    ASSERT_EQ(ActiveCorpses(), std::vector<SceneObject*>{&corpse}) << "the same corpse, taken again";
    // The waits fit a corpse duration above 0.7 seconds and below about 1.2: the first timer, set
    // over half a second earlier, is then past its end while the second is still running.
    body.world.RunFor(0.7); // past the first take's timer
    EXPECT_TRUE(corpse.activeSelf()) << "the first take's timer leaves the second take alone";
    const double returned = body.RunUntil([&] { return !corpse.activeSelf(); });
    EXPECT_NEAR(returned - secondDeath, body.enemyConfig.corpseDuration, 0.05);
    EXPECT_EQ(body.PoolOf("Corpse").Count(), 1);
}

TEST_F(EnemyDeath, AnEnemyDeadOutsideGameplayKeepsItsBody) {
    GameEntity& enemy = body.Spawn("Zombie", false);
    MakeCurrent(0);
    // With a current stage and a spawn point on it, this death would count during gameplay, so a
    // kill count of 0 can be put down to the game state.
    enemy.AddSpawnPointId(EntityRef<GameEntity>(&Point(0)));
    body.gameStateService->SetState(GameState::GameOver);
    body.Kill(enemy);
    body.world.RunFor(0.2);
    EXPECT_TRUE(enemy.isDead());
    EXPECT_TRUE(enemy.isEnemy());
    EXPECT_TRUE(BodyTestWorld::BodyOf(enemy).activeSelf());
    EXPECT_TRUE(ActiveCorpses().empty());
    EXPECT_EQ(Kills(0), 0);
}

TEST_F(EnemyDeath, EnemiesKilledInOneStepAreAllTakenBackEvenWhenOneHasNoBody) {
    MakeCurrent(0);
    GameEntity& a = body.Spawn("Zombie", false, &Point(0));
    GameEntity& b = body.Spawn("Zombie", false, &Point(0));
    // An enemy without a scene object (made by hand): it is dropped without stopping the rest.
    GameEntity& bare = *body.contexts.game->CreateEntity();
    bare.isEnemy(true);
    bare.AddHealth(1.0f);
    bare.isShootable(true);
    SceneObject& bodyA = BodyTestWorld::BodyOf(a);
    SceneObject& bodyB = BodyTestWorld::BodyOf(b);
    // The enemy without a body is killed between the other two, so if handling it cut the step
    // short, the last one would keep its body and the wait would not be met.
    body.Kill(a);
    body.Kill(bare);
    body.Kill(b);
    body.RunUntil([&] { return !bodyA.activeSelf() && !bodyB.activeSelf(); }, 10);
    // The bare enemy has no spawn point and no place to lie, so it adds neither a kill nor a
    // corpse.
    EXPECT_EQ(Kills(0), 2);
    EXPECT_FALSE(bare.isEnabled()) << "destroyed";
    EXPECT_EQ(ActiveCorpses().size(), 2u);
}

} // namespace
} // namespace Quillon::Testing
