/*
 * Checks that the binding found from a collider follows the scene as it is now. Each test starts
 * from reset physics and a loaded scene whose first frame has run, then reparents the collider's
 * object or destroys the binding and asks BindingInParents again. Answers are compared by address,
 * and null stands for no binding above the collider.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

class BindingLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        world.Load(R"({"objects": [
            {"name": "Zombie", "components": [{"type": "SceneObjectEntity"}],
             "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]},
            {"name": "Pool"},
            {"name": "Gate", "components": [{"type": "SceneObjectEntity"}]}]})");
        world.RunFrame();
    }
    void TearDown() override { Physics::Reset(); }

    BindingWorld world;
};

TEST_F(BindingLookupTest, ACollidersBindingFollowsItsObjectFromParentToParent) {
    const Collider& body = world.Get<BoxCollider>("Zombie/Body");
    SceneObjectEntity* zombie = &world.Get<SceneObjectEntity>("Zombie");
    SceneObjectEntity* gate = &world.Get<SceneObjectEntity>("Gate");
    Transform& bodyTransform = world.Object("Zombie/Body").transform();

    struct Step {
        const char* what;
        Transform* newParent;
        SceneObjectEntity* expected;
    };
    for (const Step& step :
         {Step{"as loaded", &world.Object("Zombie").transform(), zombie},
          Step{"parked under an unbound object", &world.Object("Pool").transform(), nullptr},
          Step{"moved under another binding", &world.Object("Gate").transform(), gate},
          Step{"taken back", &world.Object("Zombie").transform(), zombie}}) {
        bodyTransform.SetParent(step.newParent);
        EXPECT_EQ(BindingInParents(body), step.expected) << step.what;
        // Nothing moved since the first query, so an answer remembered between calls has to match
        // a fresh one.
        EXPECT_EQ(BindingInParents(body), step.expected) << step.what << ", asked again";
    }
}

TEST_F(BindingLookupTest, ADestroyedBindingIsNoLongerTheAnswer) {
    const Collider& body = world.Get<BoxCollider>("Zombie/Body");
    // This first query matters: an answer kept from it would be stale once the binding is
    // destroyed.
    ASSERT_EQ(BindingInParents(body), &world.Get<SceneObjectEntity>("Zombie"));
    Destroy(world.Get<SceneObjectEntity>("Zombie"));
    // The lookup is repeated only after another frame, so nothing is demanded of it between
    // Destroy and that frame.
    world.RunFrame();
    EXPECT_EQ(BindingInParents(body), nullptr);
}

} // namespace
} // namespace Quillon
