/*
 * Loads small JSON scenes and checks how AddAutoPathComponent links an entity to a PathAnimation
 * when the scene starts. The path must sit on the component's own object, while the entity may
 * belong to a parent. Without a path the start fails with a logged message, and the entity gets no
 * path.
 */
#include "game/Core/SceneBinding/BindingWorld.h"
#include "platform/tween/PathAnimation.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon {
namespace {

TEST(AddAutoPathComponent, PointsTheEntityAtThePathOnItsOwnObject) {
    BindingWorld world;
    world.Load(R"({"objects": [{"name": "Helicopter", "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddHelicopterPathComponent"]}],
        "children": [{"name": "Rig", "components": [
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[0, 0, 5]], "autoPlay": false}]}]}]})");
    world.RunFrame();
    // The SceneObjectEntity is on the parent, so the path found on the Rig child lands on the
    // parent's entity.
    GameEntity* helicopter = world.EntityOf("Helicopter");
    ASSERT_NE(helicopter, nullptr);
    ASSERT_TRUE(helicopter->hasAutoPath());
    EXPECT_EQ(helicopter->autoPath().instance, world.Object("Helicopter/Rig").GetComponent<PathAnimation>());
}

TEST(AddAutoPathComponent, AnObjectWithoutPathIsAClearErrorNamingIt) {
    BindingWorld world;
    world.Load(R"({"objects": [{"name": "Marker", "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerLookAtComponent"]},
        {"type": "AddAutoPathComponent"}]}]})");
    world.RunFrame(); // the failed start is logged; the frame goes on
    bool named = false;
    for (const auto& line : world.log().lines()) {
        named = named ||
                line.text.find(R"(object "Marker": AddAutoPathComponent: the object has no PathAnimation)") !=
                    std::string::npos;
    }
    EXPECT_TRUE(named);
    GameEntity* marker = world.EntityOf("Marker");
    // Either result of the failed start is accepted: no entity at all, or one without a path.
    EXPECT_TRUE(marker == nullptr || !marker->hasAutoPath());
}

} // namespace
} // namespace Quillon
