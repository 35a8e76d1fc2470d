/*
 * Tests the binding between scene objects and game entities by loading small JSON scenes into a
 * BindingWorld and reading the entities that come out. RunFrame starts the loaded objects, which
 * creates their entities and calls the extenders: components on or below the object, and
 * processors looked up by the names in componentProcessors. Two local extenders watch that path,
 * one counting its calls and one throwing on demand. The later tests undo the binding directly, by
 * destroying the object, by pool messages or by a context reset, and compare the counters with the
 * number of entities in the context.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "game/Core/SceneBinding/EntityProcessorService.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityExtender.h"
#include "platform/reflect/Reflect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quillon {

// Counts its calls; bound as a plain extender next to the game's own.
class CountingExtender final : public ISceneObjectExtender {
public:
    // Counts calls and not distinct entities, so one entity handed to this extender twice adds
    // two.
    void OnEntityCreated(Contexts&, SceneObjectEntity&) override { ++created; }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override { ++destroyed; }
    int created = 0;
    int destroyed = 0;
};

// Being a Behaviour as well as an extender, it can sit in a scene's component list, whereas
// CountingExtender is reached by name through the container. Both switches start off, so a scene
// has to turn on the failure it wants.
class ThrowingExtender final : public Behaviour, public ISceneObjectExtender {
public:
    bool onCreation = false;
    bool onDestruction = false;
    void OnEntityCreated(Contexts&, SceneObjectEntity&) override {
        if (onCreation) {
            throw std::runtime_error("extender failed on creation");
        }
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {
        if (onDestruction) {
            throw std::runtime_error("extender failed on destruction");
        }
    }
};

// Registers the switches under the names the JSON scenes use, so that a scene can set "onCreation"
// or "onDestruction" as it does any field of a component.
QUILLON_REFLECT(ThrowingExtender, field("onCreation", &ThrowingExtender::onCreation),
                field("onDestruction", &ThrowingExtender::onDestruction))

namespace {

class SceneObjectEntityTest : public ::testing::Test {
protected:
    SceneObjectEntityTest() {
        // Bound before a test loads its scene or asks for the EntityProcessorService, so the
        // service can offer the extender by name. AsSingle keeps one instance, which lets
        // counter() read the numbers that the scene's bindings produced.
        world.container.Bind<ISceneObjectExtender>().To<CountingExtender>().AsSingle();
    }

    // Asks the service for the extender under the same name as the scenes do. The cast is to a
    // reference, so a wrong type throws std::bad_cast instead of giving null.
    CountingExtender& counter() {
        return dynamic_cast<CountingExtender&>(
            world.container.Resolve<EntityProcessorService>().GetProcessorByName("CountingExtender"));
    }

    SceneObjectEntity& BindingOf(std::string_view path) { return world.Get<SceneObjectEntity>(path); }

    BindingWorld world;
};

TEST_F(SceneObjectEntityTest, StartingObjectGetsOneEntityWithItsSceneObjectAndTransform) {
    world.Load(R"({"objects": [
        {"name": "Tower", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]}]}
    ]})");
    // The entity is made when the object starts, and that happens in a frame and not in Load.
    world.RunFrame();

    SceneObject& tower = world.Object("Tower");
    SceneObjectEntity& binding = BindingOf("Tower");
    GameEntity* entity = world.EntityOf(tower);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(binding.Entity(), entity);
    EXPECT_TRUE(binding.IsCreated());
    // Compares addresses: the component has to point at the object's own transform, not at one
    // with equal values.
    EXPECT_EQ(entity->transform().instance, &tower.transform());
    // The id is built from the creation index, so index 0 would give "Entity_0".
    EXPECT_EQ(binding.entityID(), "Entity_" + std::to_string(entity->creationIndex()));
    EXPECT_TRUE(entity->isBuilding());
    EXPECT_EQ(world.contexts.game->count(), 1);
}

TEST_F(SceneObjectEntityTest, BindingUnderAnotherBindingGetsTheExtendersBelowItOnly) {
    // Both bound objects carry a health component with different values, so a mix-up would show as
    // 5 where 10 is due. Armour has no binding of its own and extends Outer; Part lies under
    // Inner, the nearer binding, so its force of 7 must not reach Outer.
    world.Load(R"({"objects": [
        {"name": "Outer", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]},
            {"type": "AddHealthComponent", "health": 10}],
         "children": [
            {"name": "Armour", "components": [{"type": "AddExplosiveRadiusComponent", "radius": 3}]},
            {"name": "Inner", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
                {"type": "AddHealthComponent", "health": 5}],
             "children": [{"name": "Part", "components": [{"type": "AddExplosiveForceComponent", "force": 7}]}]}]}
    ]})");
    world.RunFrame();

    GameEntity* outer = world.EntityOf(world.Object("Outer"));
    GameEntity* inner = world.EntityOf(world.Object("Outer/Inner"));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->health().value, 10.0f);
    EXPECT_TRUE(outer->isBuilding());
    EXPECT_EQ(outer->explosiveRadius().value, 3.0f);
    EXPECT_FALSE(outer->isEnemy());
    EXPECT_FALSE(outer->hasExplosiveForce());

    EXPECT_EQ(inner->health().value, 5.0f);
    EXPECT_TRUE(inner->isEnemy());
    EXPECT_EQ(inner->explosiveForce().value, 7.0f);
    // The border holds downwards too: neither Outer's named processor nor Armour's radius reaches
    // Inner.
    EXPECT_FALSE(inner->isBuilding());
    EXPECT_FALSE(inner->hasExplosiveRadius());
}

TEST_F(SceneObjectEntityTest, SectorOrderListsAnInactiveSectorButStagesLeaveAnInactiveStageOut) {
    // Sector2 and Stage2 are both inactive, yet the two lists treat them differently: the sectors
    // come out as Sector1, Sector2 and the stages as Stage1, Stage3.
    world.Load(R"({"objects": [
        {"name": "Level", "components": [
            {"type": "SceneObjectEntity"},
            {"type": "AddSectorsOrderComponent", "sectorsRoot": {"ref": "sectors"}}],
         "children": [{"name": "Sectors", "id": "sectors", "children": [
            {"name": "Sector1", "components": [
                {"type": "SceneObjectEntity"},
                {"type": "AddStagesComponent", "stagesRoot": {"ref": "stages"}}],
             "children": [{"name": "Stages", "id": "stages", "children": [
                {"name": "Stage1", "components": [{"type": "SceneObjectEntity"}]},
                {"name": "Stage2", "active": false, "components": [{"type": "SceneObjectEntity"}]},
                {"name": "Stage3", "components": [{"type": "SceneObjectEntity"}]}]}]},
            {"name": "Sector2", "active": false, "components": [{"type": "SceneObjectEntity"}]}]}]}
    ]})");
    world.RunFrame();

    GameEntity* level = world.EntityOf(world.Object("Level"));
    GameEntity* sector1 = world.EntityOf(world.Object("Level/Sectors/Sector1"));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(sector1, nullptr);
    // The lists hold bindings and not entities, which is how Sector2 can be listed without having
    // an entity. Comparing vectors also checks the order, here that of the children in the scene.
    std::vector<SceneObjectEntity*> sectors{&BindingOf("Level/Sectors/Sector1"),
                                            &BindingOf("Level/Sectors/Sector2")};
    std::vector<SceneObjectEntity*> stages{&BindingOf("Level/Sectors/Sector1/Stages/Stage1"),
                                           &BindingOf("Level/Sectors/Sector1/Stages/Stage3")};
    EXPECT_EQ(level->sectorsOrder().goes, sectors);
    EXPECT_EQ(sector1->stages().goes, stages);
    EXPECT_FALSE(BindingOf("Level/Sectors/Sector2").IsCreated()) << "an inactive object never starts";
}

TEST_F(SceneObjectEntityTest, ExtenderNamedTwiceInComponentProcessorsIsCalledTwice) {
    world.Load(R"({"objects": [
        {"name": "Twice", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender", "CountingExtender"]}]}
    ]})");
    world.RunFrame();
    // The name list is used as written, without dropping duplicates, so one entity leads to two
    // calls, both here and on destruction.
    EXPECT_EQ(counter().created, 2);

    BindingOf("Twice").DestroyEntity();
    EXPECT_EQ(counter().destroyed, 2);
}

TEST_F(SceneObjectEntityTest, UnknownProcessorNameStopsCreateEntityBeforeTheEntityIsMade) {
    world.Load(R"({"objects": [
        {"name": "Broken", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender", "AddNoSuchComponent"]}]}
    ]})");
    // CreateEntity is called before a frame has run, so the exception reaches the test directly
    // instead of being caught and logged by the loop.
    SceneObjectEntity& binding = BindingOf("Broken");

    try {
        binding.CreateEntity();
        FAIL() << "CreateEntity went through an unknown processor name";
    } catch (const std::out_of_range& error) {
        // The message has to name the processor, the object and the field, so that the faulty
        // entry in a scene can be found from the log alone.
        const std::string message = error.what();
        EXPECT_NE(message.find("\"AddNoSuchComponent\""), std::string::npos) << message;
        EXPECT_NE(message.find("object \"Broken\""), std::string::npos) << message;
        EXPECT_NE(message.find("componentProcessors"), std::string::npos) << message;
    }
    // CountingExtender is valid and stands first in the list, yet it is not called: the names are
    // looked up before the entity is made, so a bad one leaves nothing half done.
    EXPECT_FALSE(binding.IsCreated());
    EXPECT_EQ(world.contexts.game->count(), 0);
    EXPECT_EQ(counter().created, 0);

    world.RunFrame(); // the object's Start fails the same way, and the loop reports it
    EXPECT_EQ(world.contexts.game->count(), 0);
    EXPECT_TRUE(world.log().Contains("\"AddNoSuchComponent\""));
}

TEST_F(SceneObjectEntityTest, ExtenderThrowingOnCreationStopsTheLaterOnesAndTheEntityKeepsWhatItGot) {
    world.Load(R"({"objects": [
        {"name": "Half", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]},
            {"type": "AddHealthComponent", "health": 3},
            {"type": "ThrowingExtender", "onCreation": true}]}
    ]})");
    // The extender's exception does not come out of RunFrame, and the binding keeps the entity it
    // had already made.
    world.RunFrame();

    SceneObjectEntity& binding = BindingOf("Half");
    ASSERT_TRUE(binding.IsCreated());
    // The health component stands before the throwing one and has done its work.
    // AddBuildingComponent is a named processor, and those come after the object's own components,
    // so it is not reached.
    EXPECT_TRUE(binding.Entity()->hasHealth());
    EXPECT_FALSE(binding.Entity()->isBuilding());
}

TEST_F(SceneObjectEntityTest, ExtenderThrowingOnDestructionLeavesTheEntityBound) {
    world.Load(R"({"objects": [
        {"name": "Stuck", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender"]},
            {"type": "ThrowingExtender", "onDestruction": true}]}
    ]})");
    world.RunFrame();
    SceneObjectEntity& binding = BindingOf("Stuck");
    GameEntity* entity = binding.Entity();
    ASSERT_NE(entity, nullptr);

    // The extenders are told before the entity is let go. A throw at that point therefore leaves
    // the binding, its pointer and the entity in the context as they were.
    EXPECT_THROW(binding.DestroyEntity(), std::runtime_error);
    EXPECT_TRUE(binding.IsCreated());
    EXPECT_EQ(binding.Entity(), entity);
    EXPECT_TRUE(world.contexts.game->HasEntity(entity));
    EXPECT_EQ(counter().destroyed, 0) << "the extenders after the throwing one are not told";

    // Switched off so that the entity can still be destroyed when the world is torn down, without
    // a second exception.
    world.Object("Stuck").GetComponent<ThrowingExtender>()->onDestruction = false;
}

TEST_F(SceneObjectEntityTest, DestroyedObjectTellsItsExtendersAndTakesItsEntityAlong) {
    world.Load(R"({"objects": [
        {"name": "Doomed", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender"]}]}
    ]})");
    world.RunFrame();
    ASSERT_EQ(world.contexts.game->count(), 1);

    world.scenes().Destroy(world.Object("Doomed"));
    // The checks wait for a frame after Destroy, so they do not depend on whether the object goes
    // at once or at the end of the frame.
    world.RunFrame();
    EXPECT_EQ(counter().destroyed, 1);
    EXPECT_EQ(world.contexts.game->count(), 0);
}

TEST_F(SceneObjectEntityTest, PoolMessagesUnbindAndBindAgainWithAFreshEntity) {
    world.Load(R"({"objects": [
        {"name": "Pooled", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender"]}]}
    ]})");
    world.RunFrame();
    SceneObject& pooled = world.Object("Pooled");
    // Kept as a number, because the entity itself must not be read once DestroyPooled has
    // destroyed it.
    const int first = world.EntityOf(pooled)->creationIndex();

    pooled.SendMessage("DestroyPooled");
    // The message takes effect at once; no frame runs between sending it and this check.
    EXPECT_EQ(world.contexts.game->count(), 0);
    EXPECT_EQ(counter().destroyed, 1);
    pooled.SendMessage("StartPooled");
    pooled.SendMessage("StartPooled"); // already bound: nothing more
    ASSERT_NE(world.EntityOf(pooled), nullptr);
    // Compares creation indices and not pointers, since a new entity may sit at the old one's
    // address.
    EXPECT_NE(world.EntityOf(pooled)->creationIndex(), first);
    EXPECT_EQ(world.contexts.game->count(), 1);
    // One creation comes from the first frame and one from the first StartPooled; the repeated
    // message adds none.
    EXPECT_EQ(counter().created, 2);
}

TEST_F(SceneObjectEntityTest, EntityGoneWithAContextResetIsLeftAloneAndReplacedOnTheNextStartPooled) {
    world.Load(R"({"objects": [
        {"name": "Zombie", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["CountingExtender"]}]}
    ]})");
    world.RunFrame();
    SceneObject& zombie = world.Object("Zombie");
    SceneObjectEntity& binding = BindingOf("Zombie");

    // Reset destroys the entity without the binding taking part. With another entity created right
    // after it, a bare stored pointer could look valid again, so the binding has to tell the two
    // apart.
    world.contexts.game->Reset();
    world.contexts.game->CreateEntity(); // may reuse the old entity's storage
    EXPECT_FALSE(binding.IsCreated());
    EXPECT_EQ(binding.Entity(), nullptr);

    zombie.SendMessage("DestroyPooled");
    EXPECT_EQ(counter().destroyed, 0) << "the extenders are not told about an entity someone else destroyed";
    EXPECT_EQ(world.contexts.game->count(), 1) << "the unrelated entity stays";

    zombie.SendMessage("StartPooled");
    ASSERT_TRUE(binding.IsCreated());
    EXPECT_EQ(world.EntityOf(zombie), binding.Entity());
    // The first frame made one call and the replacement made the other; the entity created by hand
    // above has no binding and adds none.
    EXPECT_EQ(counter().created, 2);
}

TEST_F(SceneObjectEntityTest, ChildAddedBelowABoundObjectAtRunTimeExtendsItsEntity) {
    world.Load(R"({"objects": [
        {"name": "Outer", "components": [{"type": "SceneObjectEntity"}]}
    ]})");
    world.RunFrame();
    SceneObject& outer = world.Object("Outer");
    ASSERT_FALSE(world.EntityOf(outer)->hasHealth());

    SceneObject& late = world.scenes().CreateObject("Late", &outer.transform());
    // The health is set before the frame in which the new object starts, so the entity gets 4 and
    // not the component's default.
    late.AddComponent<AddHealthComponent>().health = 4;
    late.AddComponent<SceneObjectEntityExtender>();
    world.RunFrame();

    ASSERT_TRUE(world.EntityOf(outer)->hasHealth());
    EXPECT_EQ(world.EntityOf(outer)->health().value, 4.0f);
    // The extender has found the binding above it, on the parent object.
    EXPECT_EQ(late.GetComponent<SceneObjectEntityExtender>()->goe(), outer.GetComponent<SceneObjectEntity>());
}

} // namespace
} // namespace Quillon
