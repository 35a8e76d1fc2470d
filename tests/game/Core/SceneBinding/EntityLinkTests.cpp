/*
 * Checks that the link from a scene object leads to its entity only while that same entity lives,
 * and reads as null otherwise.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/EntityLink.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(EntityLinkTest, ALinkLeadsToItsEntityUntilTheEntityIsGoneOrReused) {
    BindingWorld world;
    world.Load(R"({"objects": [{"name": "Body"}]})");
    SceneObject& body = world.Object("Body");
    EXPECT_EQ(LinkedEntity(body), nullptr) << "no link yet";

    GameEntity* first = world.contexts.game->CreateEntity();
    LinkEntity(body, *first);
    EXPECT_EQ(LinkedEntity(body), first);

    first->Destroy();
    EXPECT_EQ(LinkedEntity(body), nullptr) << "destroyed";
    GameEntity* reused = world.contexts.game->CreateEntity();
    // The address is the same for both entities, so the pointer alone cannot show that the link is
    // out of date.
    ASSERT_EQ(reused, first) << "the pool hands the same entity out again";
    EXPECT_EQ(LinkedEntity(body), nullptr) << "a reused entity is another entity";

    LinkEntity(body, *reused);
    UnlinkEntity(body);
    EXPECT_EQ(LinkedEntity(body), nullptr);
}

TEST(EntityLinkTest, ALinkOfAnotherKindReadsAsNone) {
    BindingWorld world;
    world.Load(R"({"objects": [{"name": "Body"}]})");
    // Stores a plain number where LinkEntity would put its own link.
    world.Object("Body").entityLink(42);
    EXPECT_EQ(LinkedEntity(world.Object("Body")), nullptr);
}

} // namespace
} // namespace Quillon
