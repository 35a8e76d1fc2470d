/*
 * Drives a fixed-step pass by hand to pin down how long a trigger entity lives. The pass runs the
 * physics step, then a reactive system that records what it saw, and its cleanup ends with the
 * input cleanup systems. The scene holds an enemy box and a checkpoint box; the test moves the
 * enemy in by code, then compares the recorded counters with what is left in the trigger group.
 * Physics state is shared between tests, so it is reset at both ends.
 */
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/BindingWorld.h"
#include "game/Core/SceneBinding/TriggerReactiveSystem.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quillon;

namespace {
// Sees enemies entering a checkpoint, and notes how many trigger entities exist at that moment.
class EnemyEntersCheckpointSystem final : public TriggerReactiveSystem {
public:
    explicit EnemyEntersCheckpointSystem(Contexts& contexts)
        : TriggerReactiveSystem(contexts, CollisionEventType::Enter), _contexts(contexts) {}
    int entered = 0;
    int triggerEntitiesSeen = 0;

protected:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isEnemy(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isStopHelicopterCP(); }
    void Execute(InputEntity&, GameEntity&, GameEntity&) override {
        ++entered;
        // Counted inside Execute, before the pass's Cleanup, so the entity that caused this call
        // is still in the group.
        triggerEntitiesSeen = _contexts.input->GetGroup(InputMatcher::Trigger()).count();
    }

private:
    Contexts& _contexts;
};

class FixedPass final : public InjectableFeature {
public:
    explicit FixedPass(Contexts& contexts) : InjectableFeature("FixedPass") {
        // The order matters: the physics step makes the trigger entities that the system added
        // next reads in the same Execute.
        Add<PhysicsSystem>(contexts);
        checkpoints = &Add<EnemyEntersCheckpointSystem>(contexts);
        Add<InputCleanupSystems>(contexts);
    }
    EnemyEntersCheckpointSystem* checkpoints;
};
} // namespace

TEST(TriggerInput, IsMadeInThePhysicsStepSeenLaterInTheSamePassAndDestroyedAtItsEnd) {
    Physics::Reset();
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Enemy", "position": [-3, 0, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "isTrigger": true},
            {"type": "CollisionEventsDetector"}]},
        {"name": "Checkpoint", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddStopHelicopterCPComponent"]},
            {"type": "BoxCollider", "size": [2, 2, 2]}]}
    ]})");
    world.RunFrame();
    FrameTimer timer(world.world.app());
    world.container.BindInstance(timer);
    FixedPass pass(world.contexts);
    // Follows the Adds in the constructor, so injection reaches the child systems, and comes
    // before Initialize.
    pass.IncjectSelfAndChildren(world.container);
    pass.Initialize();
    auto& triggers = world.contexts.input->GetGroup(InputMatcher::Trigger());

    auto runPass = [&] {
        pass.Execute();
        pass.Cleanup();
    };
    // A pass with the enemy still at x = -3, so the later count of 1 must come from the move.
    runPass();
    EXPECT_EQ(pass.checkpoints->entered, 0);

    world.Object("Enemy").transform().position({0, 0, 0}); // moved by code: a kinematic move
    runPass();
    EXPECT_EQ(pass.checkpoints->entered, 1);
    EXPECT_EQ(pass.checkpoints->triggerEntitiesSeen, 1);
    EXPECT_EQ(triggers.count(), 0); // gone at the end of the pass that made it

    // The counter is never reset, so a second report would make it 2.
    runPass(); // staying inside reports nothing more
    EXPECT_EQ(pass.checkpoints->entered, 1);
    pass.TearDown();
    Physics::Reset();
}
