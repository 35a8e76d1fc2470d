/*
 * Drives the detector through physics steps and reads what it leaves in the input context: an
 * entity per reported contact, with a trigger or collision component that names both game entities
 * and the event type. Course builds the trigger scene and moves its enemy along x, while the
 * collision test drops a barrel in a scene of its own. The tests do not clear input entities
 * between steps, so counts and lists cover everything since loading.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/CollisionEventsDetector.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/TriggerReactiveSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon {
namespace {

constexpr float kStep = 0.02f;

// Enemies (the detectors) reaching a checkpoint.
class EnemyReachesCheckpointSystem final : public TriggerReactiveSystem {
public:
    explicit EnemyReachesCheckpointSystem(Contexts& contexts)
        : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

    std::vector<GameEntity*> reached;

protected:
    // The two filters fix the roles: the detector has to be the enemy and the other side the
    // checkpoint. Both flags come from the componentProcessors entries in Course's scene.
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isEnemy(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isStopHelicopterCP(); }
    void Execute(InputEntity&, GameEntity&, GameEntity& triggerEntity) override {
        reached.push_back(&triggerEntity);
    }
};

// A walking enemy with a trigger box and a detector, a bound checkpoint and an unbound rock.
class Course {
public:
    // At the start the enemy touches nothing. Its box is 0.5 wide and spans -3.25 to -2.75 on x,
    // the checkpoint's area spans -1 to 1 and the rock -7 to -5.
    explicit Course(bool detectStayEvents) {
        world.Load(std::string(R"({"objects": [
            {"name": "Enemy", "position": [-3, 0, 0], "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
                {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "isTrigger": true},
                {"type": "CollisionEventsDetector", "detectStayEvents": )") +
                   (detectStayEvents ? "true" : "false") + R"(}]},
            {"name": "Checkpoint", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddStopHelicopterCPComponent"]}],
             "children": [{"name": "Area", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]},
            {"name": "Rock", "position": [-6, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}
        ]})");
        // The bindings need this frame to make their entities, so it has to come before the first
        // move.
        world.RunFrame();
    }

    // Sets the position directly and runs a single step, so each call gives the detector one
    // chance to report.
    void MoveEnemyTo(float x) {
        world.Object("Enemy").transform().position(glm::vec3(x, 0, 0));
        Physics::Simulate(kStep);
    }

    // Lists event types in the order in which the input context returns its entities. The stay
    // test compares whole lists and so depends on that being the order of creation.
    std::vector<CollisionEventType> TriggerKinds() {
        std::vector<CollisionEventType> kinds;
        for (InputEntity* entity : world.contexts.input->GetEntities()) {
            if (entity->hasTrigger()) {
                kinds.push_back(entity->trigger().eventType);
            }
        }
        return kinds;
    }

    BindingWorld world;
};

// Each Course is local to a test body and is gone before TearDown resets the physics.
class CollisionEventsDetectorTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    void TearDown() override { Physics::Reset(); }
};

TEST_F(CollisionEventsDetectorTest, TriggerContactMakesATriggerEntityThatTheTriggerSystemsSee) {
    Course course(false);
    BindingWorld& world = course.world;
    EnemyReachesCheckpointSystem system(world.contexts);

    course.MoveEnemyTo(0.0f);
    ASSERT_EQ(world.contexts.input->count(), 1);
    const TriggerComponent& trigger = world.contexts.input->GetEntities()[0]->trigger();
    EXPECT_EQ(trigger.detectorEntity.Get(), world.EntityOf("Enemy"));
    EXPECT_EQ(trigger.triggerEntity.Get(), world.EntityOf("Checkpoint")) << "the binding above the collider";
    EXPECT_EQ(trigger.eventType, CollisionEventType::Enter);

    // The call goes through the interface because the three-parameter Execute declared in the
    // system hides the one without parameters.
    static_cast<IExecuteSystem&>(system).Execute();
    EXPECT_EQ(system.reached, std::vector<GameEntity*>{world.EntityOf("Checkpoint")});
}

// The moves try all three phases against the rock: -6 is inside it, -6.1 stays inside and -12 has
// left it. None of them may leave an input entity.
TEST_F(CollisionEventsDetectorTest, ContactWithAnObjectWithoutBindingMakesNoInputEntity) {
    Course course(false);
    course.MoveEnemyTo(-6.0f);
    course.MoveEnemyTo(-6.1f);
    course.MoveEnemyTo(-12.0f);
    EXPECT_EQ(course.world.contexts.input->count(), 0);
}

TEST_F(CollisionEventsDetectorTest, PersistingContactIsReportedOnlyWhenAskedFor) {
    for (bool detectStayEvents : {false, true}) {
        SCOPED_TRACE(detectStayEvents ? "with stay events" : "without stay events");
        // SetUp runs once per test and not once per pass, so the second Course needs its own
        // reset.
        Physics::Reset();
        Course course(detectStayEvents);
        course.MoveEnemyTo(0.0f);
        // At 0.1 the enemy's box spans -0.15 to 0.35, still within the area's -1 to 1, so the
        // contact persists. At 5 it has ended.
        course.MoveEnemyTo(0.1f);
        course.MoveEnemyTo(5.0f);
        std::vector<CollisionEventType> expected{CollisionEventType::Enter};
        if (detectStayEvents) {
            expected.push_back(CollisionEventType::Stay);
        }
        expected.push_back(CollisionEventType::Exit);
        EXPECT_EQ(course.TriggerKinds(), expected);
    }
}

TEST_F(CollisionEventsDetectorTest, DetectorWithoutEntityReportsNothing) {
    Course course(false);
    // Only the entity goes. The object, its collider and its detector stay in the scene and still
    // reach the checkpoint.
    course.world.Get<SceneObjectEntity>("Enemy").DestroyEntity();
    course.MoveEnemyTo(0.0f);
    EXPECT_EQ(course.world.contexts.input->count(), 0);
}

TEST_F(CollisionEventsDetectorTest, CollisionMakesACollisionEntityWithAReportThatOutlivesTheCallback) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [
            {"type": "SceneObjectEntity"}, {"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Barrel", "position": [0, 1, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddExplosiveComponent"]},
            {"type": "Rigidbody", "mass": 2}, {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "CollisionEventsDetector"}]}
    ]})");
    world.RunFrame();

    InputEntity* hit = nullptr;
    // The barrel's lower face starts at 0.5 and the ground's upper face is at 0. With steps of
    // 0.02 the limit of 100 gives the fall two seconds, and the loop stops at the first collision
    // found.
    for (int step = 0; step < 100 && hit == nullptr; ++step) {
        Physics::Simulate(kStep);
        for (InputEntity* entity : world.contexts.input->GetEntities()) {
            hit = entity->hasCollision() ? entity : hit;
        }
    }
    ASSERT_NE(hit, nullptr);
    const CollisionComponent& collision = hit->collision();
    EXPECT_EQ(collision.detectorEntity.Get(), world.EntityOf("Barrel"));
    EXPECT_EQ(collision.colliderEntity.Get(), world.EntityOf("Ground"));
    EXPECT_EQ(collision.eventType, CollisionEventType::Enter);
    ASSERT_NE(collision.collisionData, nullptr);
    Physics::Simulate(kStep); // a later step's reports must not overwrite it
    EXPECT_EQ(collision.collisionData->collider(), &world.Get<BoxCollider>("Ground"));
}

} // namespace
} // namespace Quillon
