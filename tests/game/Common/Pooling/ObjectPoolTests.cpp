/*
 * Tests the life of pooled scene objects: made or prewarmed from a template, handed out, parked on
 * return and handed out again. ObjectPoolManager keeps one pool per template under a root object
 * and routes Create, Destroy, Prewarm, Clean and Clear to it. Each pool tracks how many instances
 * are parked (Count) and how many it has made that still exist (HighWaterMark). A probe component
 * counts the messages an instance gets, and the Corpse template shows how pooling works together
 * with game entities.
 */
#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Common/Pooling/PrewarmConfig.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quillon {

// Counts the pool's messages to its object.
class PoolMessageProbe final : public Behaviour {
public:
    // Returns true for the two pool messages it counts and false for the rest, so other messages
    // are reported as not handled here.
    bool HandleMessage(const std::string& name) override {
        if (name == ObjectPool::START) {
            ++started;
            return true;
        }
        if (name == ObjectPool::DESTROY) {
            ++destroyed;
            return true;
        }
        return false;
    }
    int started = 0;
    int destroyed = 0;
};

// Registers the probe by name so that the template JSON below can create it.
QUILLON_REFLECT(PoolMessageProbe)

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    // The contexts and the entity installer are bound before the manager receives the container,
    // since the Corpse template's binding needs them. The root object needs the empty scene to be
    // there first.
    ObjectPoolTest() {
        container.BindInstance(contexts);
        container.Install<SceneObjectEntityInstaller>();
        world.EmptyScene();
        world.AddTemplate("Zombie", R"({"name": "Zombie", "components": [{"type": "PoolMessageProbe"}],
                                        "children": [{"name": "Body"}]})");
        world.AddTemplate("Corpse", R"({"name": "Corpse", "components": [
                                            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]}]})");
        root = &world.scenes().CreateObject("Pools");
        pools = std::make_unique<ObjectPoolManager>(root->transform(), container);
    }

    const SceneObject& Template(const std::string& name) { return world.assets().GetTemplate(name); }
    // Dereferences the found object without a check, so a Create or Prewarm for that template must
    // have made the pool already.
    ObjectPool& PoolOf(const std::string& name) {
        return *root->transform().Find(name + " Pool")->sceneObject().GetComponent<ObjectPool>();
    }
    // Works for Zombie instances alone: Corpse has no probe, and the result of GetComponent is
    // dereferenced directly.
    static PoolMessageProbe& Probe(SceneObject& instance) {
        return *instance.GetComponent<PoolMessageProbe>();
    }

    Contexts contexts;
    DiContainer container;
    Testing::SceneTestWorld world;
    SceneObject* root = nullptr;
    // Declared last and so destroyed first, while the world that owns its root, the container and
    // the contexts still exist.
    std::unique_ptr<ObjectPoolManager> pools;
};

TEST_F(ObjectPoolTest, PoolObjectIsNamedAfterItsTemplateUnderTheRoot) {
    SceneObject& zombie = pools->Create(Template("Zombie"));
    Transform* poolTransform = root->transform().Find("Zombie Pool");
    ASSERT_NE(poolTransform, nullptr);
    EXPECT_EQ(zombie.transform().parent(), poolTransform);
    EXPECT_EQ(pools->Pools(), std::vector<ObjectPool*>{&PoolOf("Zombie")});
    EXPECT_EQ(PoolOf("Zombie").Template(), &Template("Zombie"));
}

TEST_F(ObjectPoolTest, CreateHandsOutAnActiveInstanceAtThePlaceAskedAndTellsIt) {
    const glm::vec3 position(1.0f, 2.0f, 3.0f);
    const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    SceneObject& zombie = pools->Create(Template("Zombie"), position, rotation);

    EXPECT_TRUE(zombie.activeInHierarchy());
    EXPECT_NEAR(glm::distance(zombie.transform().position(), position), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(zombie.transform().rotation(), rotation)), 1.0f, 1e-5f);
    EXPECT_EQ(Probe(zombie).started, 1);
    EXPECT_EQ(PoolOf("Zombie").HighWaterMark(), 1);
}

TEST_F(ObjectPoolTest, DestroyedInstanceIsHandedOutAgainActiveAtTheNewPlace) {
    SceneObject& first = pools->Create(Template("Zombie"));
    SceneObject& second = pools->Create(Template("Zombie"));
    pools->Destroy(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(Probe(first).destroyed, 1);
    // One of the two instances is parked. The next Create takes it instead of making a third, so
    // the high water mark stays at 2.
    EXPECT_EQ(PoolOf("Zombie").Count(), 1);

    SceneObject& third =
        pools->Create(Template("Zombie"), glm::vec3(5.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&third, &first);
    EXPECT_NE(&third, &second);
    EXPECT_TRUE(third.activeSelf());
    EXPECT_NEAR(third.transform().position().x, 5.0f, 1e-5f);
    EXPECT_EQ(Probe(third).started, 2);
    EXPECT_EQ(PoolOf("Zombie").HighWaterMark(), 2);
}

TEST_F(ObjectPoolTest, ReturningAParkedInstanceAgainChangesNothingSoItIsNeverHandedOutTwice) {
    SceneObject& zombie = pools->Create(Template("Zombie"));
    pools->Destroy(zombie);
    // The second return and the Clean both meet an instance that is already parked. If it were
    // queued twice, the two Creates below would hand the same object to two owners.
    pools->Destroy(zombie);
    pools->Clean();
    EXPECT_EQ(PoolOf("Zombie").Count(), 1);
    EXPECT_EQ(Probe(zombie).destroyed, 1) << "told once";
    EXPECT_TRUE(PoolOf("Zombie").IsParked(zombie));

    SceneObject& first = pools->Create(Template("Zombie"));
    SceneObject& second = pools->Create(Template("Zombie"));
    EXPECT_EQ(&first, &zombie);
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(PoolOf("Zombie").IsParked(first));
    EXPECT_TRUE(first.activeSelf());

    // A prewarmed instance is parked from the start.
    pools->Prewarm(Template("Corpse"), 1);
    SceneObject& corpse = pools->Create(Template("Corpse"));
    pools->Destroy(corpse);
    pools->Destroy(corpse);
    EXPECT_EQ(PoolOf("Corpse").Count(), 1);
}

TEST_F(ObjectPoolTest, PrewarmGrowsWithSilentParkedInstancesAndShrinksByTheOldest) {
    pools->Prewarm(Template("Zombie"), 5);
    ObjectPool& pool = PoolOf("Zombie");
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(pool.HighWaterMark(), 5);
    std::vector<SceneObject*> parked;
    // The children stand in the order they were made, so parked[0] is the oldest. The shrink below
    // depends on this order.
    for (int i = 0; i < root->transform().Find("Zombie Pool")->childCount(); ++i) {
        SceneObject& instance = root->transform().Find("Zombie Pool")->GetChild(i)->sceneObject();
        parked.push_back(&instance);
        EXPECT_FALSE(instance.activeSelf());
        EXPECT_EQ(Probe(instance).started, 0) << "a parked instance hears nothing";
    }
    ASSERT_EQ(parked.size(), 5u);

    // The number is a target and not an addition: going from 5 to 2 destroys the three oldest, at
    // 0 to 2, and the high water mark drops with them.
    pools->Prewarm(Template("Zombie"), 2);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.HighWaterMark(), 2);
    // The loop reads the raw pointers before another frame runs, so keep it ahead of any RunFrame.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(parked[i]->isDestroyed(), i < 3) << "instance " << i;
    }

    pools->Prewarm(Template("Zombie"), 2); // already right: nothing changes
    EXPECT_EQ(pool.HighWaterMark(), 2);
    EXPECT_FALSE(pools->isPrewarming());

    // The survivors come out oldest first, told at last.
    SceneObject& next = pools->Create(Template("Zombie"));
    // With 0 to 2 gone, index 3 is the oldest survivor. START reaches it only now, when it is
    // handed out.
    EXPECT_EQ(&next, parked[3]);
    EXPECT_EQ(Probe(next).started, 1);
}

TEST_F(ObjectPoolTest, PrewarmConfigPrewarmsEachEntryInOrder) {
    world.AddConfig("EnemyPrewarm", R"({"type": "PrewarmConfig", "list": [
        {"template": {"template": "Zombie"}, "count": 3},
        {"template": {"template": "Corpse"}, "count": 1, "changeParentOnDisable": false}]})");
    auto config = std::dynamic_pointer_cast<PrewarmConfig>(world.assets().GetConfig("EnemyPrewarm"));
    ASSERT_NE(config, nullptr);

    pools->Prewarm(*config);
    EXPECT_EQ(PoolOf("Zombie").Count(), 3);
    EXPECT_EQ(PoolOf("Corpse").Count(), 1);
    // Pools come back in the order they were made, which here is the order of the config's list.
    EXPECT_EQ(pools->Pools(), (std::vector<ObjectPool*>{&PoolOf("Zombie"), &PoolOf("Corpse")}));
}

TEST_F(ObjectPoolTest, CleanParksEveryHandedOutInstanceAndTellsEachOnce) {
    SceneObject& a = pools->Create(Template("Zombie"));
    SceneObject& b = pools->Create(Template("Zombie"));
    SceneObject& c = pools->Create(Template("Zombie"));
    pools->Destroy(c);

    // Clean takes back a and b, which are still out, and finds c parked already: three parked in
    // all, each told once.
    pools->Clean();
    EXPECT_EQ(PoolOf("Zombie").Count(), 3);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(Probe(a).destroyed, 1);
    EXPECT_EQ(Probe(b).destroyed, 1);
    EXPECT_EQ(Probe(c).destroyed, 1) << "the parked one is not told again";
}

TEST_F(ObjectPoolTest, ClearDestroysTheParkedAndLeavesTheHandedOutAlone) {
    SceneObject& out = pools->Create(Template("Zombie"));
    SceneObject& parked = pools->Create(Template("Zombie"));
    pools->Destroy(parked);
    pools->Prewarm(Template("Corpse"), 2);

    pools->Clear();
    // Destroyed objects leave the hierarchy by the end of a frame, so the child count is read
    // after one. The single child left is the instance still in use.
    world.RunFrame();
    EXPECT_EQ(PoolOf("Zombie").Count(), 0);
    EXPECT_EQ(PoolOf("Corpse").Count(), 0);
    EXPECT_EQ(root->transform().Find("Zombie Pool")->childCount(), 1);
    EXPECT_TRUE(out.activeSelf());
    EXPECT_FALSE(out.isDestroyed());
}

TEST_F(ObjectPoolTest, DelayedDestroyParksTheInstanceAfterThatMuchGameTime) {
    SceneObject& zombie = pools->Create(Template("Zombie"));
    // The returned task is kept so that the test can run until the parking has happened. At 0.4 of
    // the 0.5 seconds the instance must still be active.
    Task<> parking = pools->Destroy(zombie, 0.5f);
    world.RunFor(0.4);
    EXPECT_TRUE(zombie.activeSelf());
    world.RunUntilCompleted(parking);
    EXPECT_FALSE(zombie.activeSelf());
    EXPECT_EQ(PoolOf("Zombie").Count(), 1);
}

TEST_F(ObjectPoolTest, DestroyOfAnObjectNoPoolMadeRemovesItFromTheScene) {
    SceneObject& stranger = world.scenes().CreateObject("Stranger");
    // The id is taken beforehand because the reference must not be used once the object is gone
    // from the scene.
    const int id = stranger.instanceId();
    pools->Destroy(stranger);
    world.RunFrame();
    EXPECT_EQ(world.scenes().FindObjectByInstanceId(id), nullptr);
}

TEST_F(ObjectPoolTest, ParkedInstanceDestroyedElsewhereIsNeverHandedOut) {
    SceneObject& first = pools->Create(Template("Zombie"));
    pools->Destroy(first);
    // Destroys the parked instance through the scene and not through the pool, which has to notice
    // the loss by itself at the next Create.
    world.scenes().Destroy(first);
    world.RunFrame();

    SceneObject& next = pools->Create(Template("Zombie"));
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(next.isDestroyed());
    // One made, one lost and one made again gives 1. Without the correction the mark would read 2.
    EXPECT_EQ(PoolOf("Zombie").HighWaterMark(), 1) << "the lost instance no longer counts";
}

TEST_F(ObjectPoolTest, PooledBindingGetsAFreshEntityEachTimeAndNeverTwoAtOnce) {
    // Counts all entities bound to the object, because a lookup by object returns just one and
    // would hide a duplicate.
    auto entitiesOf = [this](SceneObject& object) {
        int count = 0;
        for (GameEntity* entity : contexts.game->GetEntities()) {
            count += entity->hasSceneObject() && entity->sceneObject().instance == &object ? 1 : 0;
        }
        return count;
    };
    SceneObject& corpse = pools->Create(Template("Corpse"));
    GameEntity* first = contexts.game->GetEntityWithSceneObject(&corpse);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isEnemy());
    // Copied while the entity is still there, since returning the corpse removes it. Comparing
    // creation indices shows that the second entity is a new one.
    const int firstIndex = first->creationIndex();
    world.RunFrame(); // its Start comes now and finds the entity made
    EXPECT_EQ(entitiesOf(corpse), 1);

    pools->Destroy(corpse);
    EXPECT_EQ(entitiesOf(corpse), 0);

    SceneObject& again = pools->Create(Template("Corpse"));
    ASSERT_EQ(&again, &corpse);
    EXPECT_EQ(entitiesOf(corpse), 1);
    GameEntity* second = contexts.game->GetEntityWithSceneObject(&corpse);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->creationIndex(), firstIndex);
    EXPECT_TRUE(second->isEnemy());
}

TEST_F(ObjectPoolTest, PrewarmedBindingGetsItsEntityOnlyWhenHandedOut) {
    pools->Prewarm(Template("Corpse"), 2);
    world.RunFrame();
    // Parked instances have no entity even after a frame has run, so systems that go over the
    // entities do not see prewarmed enemies.
    EXPECT_EQ(contexts.game->count(), 0);

    SceneObject& corpse = pools->Create(Template("Corpse"));
    EXPECT_NE(contexts.game->GetEntityWithSceneObject(&corpse), nullptr);
    // Two instances exist, but only the one handed out is counted.
    EXPECT_EQ(contexts.game->count(), 1);
}

} // namespace
} // namespace Quillon
