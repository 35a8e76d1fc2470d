/*
 * Checks which contacts TriggerReactiveSystem hands from the input context to its subclass. A
 * contact is an input entity with a detector, a trigger and an event type; the type has to match
 * the system's own and both entities have to pass their filters before the three-argument Execute
 * is called. The subclass here records those calls, so the tests can compare pointers and order.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace Quillon {
namespace {

// Sees enemies (detector) touching buildings (trigger).
class EnemyAtBuildingSystem final : public TriggerReactiveSystem {
public:
    EnemyAtBuildingSystem(Contexts& contexts, CollisionEventType eventType)
        : TriggerReactiveSystem(contexts, eventType) {}

    std::vector<std::tuple<InputEntity*, GameEntity*, GameEntity*>> seen;

protected:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isEnemy(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isBuilding(); }
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override {
        seen.emplace_back(&triggerDataEntity, &detectorEntity, &triggerEntity);
    }
};

class TriggerReactiveSystemTest : public ::testing::Test {
protected:
    TriggerReactiveSystemTest() {
        enemy = contexts.game->CreateEntity();
        enemy->isEnemy(true);
        building = contexts.game->CreateEntity();
        building->isBuilding(true);
    }

    // Returns the contact's entity, so a test can name the one it expects to be handed on.
    InputEntity* Contact(GameEntity* detector, GameEntity* trigger, CollisionEventType type) {
        InputEntity* entity = contexts.input->CreateEntity();
        entity->AddTrigger(detector, trigger, type);
        return entity;
    }

    Contexts contexts;
    GameEntity* enemy = nullptr;
    GameEntity* building = nullptr;
};

TEST_F(TriggerReactiveSystemTest, HandsOnContactsOfItsKindWhoseEntitiesPassTheFiltersInOrder) {
    EnemyAtBuildingSystem system(contexts, CollisionEventType::Enter);
    InputEntity* first = Contact(enemy, building, CollisionEventType::Enter);
    Contact(enemy, building, CollisionEventType::Exit);  // another kind
    // The filters belong to a side: a building as detector fails isEnemy, and the pair is dropped
    // and not turned round.
    Contact(building, enemy, CollisionEventType::Enter); // the sides swapped
    InputEntity* second = Contact(enemy, building, CollisionEventType::Enter);

    // The subclass's three-argument Execute hides the one without arguments, so the call goes
    // through the interface.
    static_cast<IExecuteSystem&>(system).Execute();
    using Seen = std::tuple<InputEntity*, GameEntity*, GameEntity*>;
    EXPECT_EQ(system.seen, (std::vector<Seen>{{first, enemy, building}, {second, enemy, building}}));

    system.seen.clear();
    static_cast<IExecuteSystem&>(system).Execute();
    EXPECT_TRUE(system.seen.empty()) << "each contact is handled once";
}

TEST_F(TriggerReactiveSystemTest, ContactWhoseEntityIsGoneIsLeftOut) {
    EnemyAtBuildingSystem system(contexts, CollisionEventType::Exit);
    Contact(enemy, building, CollisionEventType::Exit);
    // The contact has the right type and its entities fitted both filters when it was made, so the
    // destroyed building is the one reason left to drop it.
    building->Destroy();

    static_cast<IExecuteSystem&>(system).Execute();
    EXPECT_TRUE(system.seen.empty());
}

} // namespace
} // namespace Quillon
