/*
 * Exercises a pool for world-space UI that parks objects by setting their CanvasGroup alpha to 0
 * and leaves them active under one root. Objects of every template share a single queue, so a
 * request may be answered with an object made from another template. The tests follow objects
 * through creation, parking and reuse, then check that cleaning parks what is still handed out and
 * that clearing empties the pool.
 */
#include "game/Common/Pooling/WorldUIPoolService.h"
#include "game/Common/Utilities/ComponentCache.h"
#include "platform/ui/CanvasGroup.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

class WorldUIPoolServiceTest : public ::testing::Test {
protected:
    WorldUIPoolServiceTest() {
        world.EmptyScene();
        world.AddTemplate("Icon", R"({"name": "Icon", "components": [{"type": "CanvasGroup"}]})");
        world.AddTemplate("Label", R"({"name": "Label", "components": [{"type": "CanvasGroup"}]})");
        pool = std::make_unique<WorldUIPoolService>(cache, world.scenes());
    }

    const SceneObject& Template(const std::string& name) { return world.assets().GetTemplate(name); }
    // Reads visibility, 1 when handed out and 0 when parked. The component is used unchecked, so a
    // template in these tests needs a CanvasGroup.
    static float Alpha(SceneObject& obj) { return obj.GetComponent<CanvasGroup>()->alpha(); }

    Testing::SceneTestWorld world;
    ComponentCache cache;
    // Declared last and so destroyed first, while the cache and the scenes it was built with still
    // exist.
    std::unique_ptr<WorldUIPoolService> pool;
};

TEST_F(WorldUIPoolServiceTest, ParkedObjectIsHiddenAndHandedOutAgainForAnyTemplate) {
    SceneObject& icon = pool->Create(Template("Icon"), glm::vec3(1.0f, 2.0f, 3.0f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(icon.transform().parent(), &pool->root());
    EXPECT_EQ(pool->root().sceneObject().name(), "World UI Pool");
    EXPECT_NEAR(icon.transform().position().y, 2.0f, 1e-5f);

    pool->Destroy(icon);
    EXPECT_EQ(Alpha(icon), 0.0f);
    EXPECT_TRUE(icon.activeSelf()) << "hidden, not deactivated";

    SceneObject& label = pool->Create(Template("Label"), glm::vec3(9.0f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&label, &icon) << "one queue for all templates";
    EXPECT_EQ(Alpha(label), 1.0f);
    // The request asked for 9 but the object stays at 2, so callers have to place a reused object
    // themselves.
    EXPECT_NEAR(label.transform().position().y, 2.0f, 1e-5f) << "a reused object keeps its place";
}

TEST_F(WorldUIPoolServiceTest, PrewarmParksAndCleanParksEveryObjectHandedOut) {
    pool->Prewarm(Template("Icon"), 2);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(pool->root().childCount(), 2);

    SceneObject& a = pool->Create(Template("Icon"));
    SceneObject& b = pool->Create(Template("Icon"));
    // Two objects were prewarmed, so this third request finds the queue empty and makes a new one,
    // bringing the root to three children.
    SceneObject& c = pool->Create(Template("Icon"));
    EXPECT_EQ(pool->root().childCount(), 3);
    pool->Destroy(c);

    // At this point c is parked while a and b are out. Parking those two gives 1 + 2 = 3; queueing
    // c again would give 4.
    pool->Clean();
    EXPECT_EQ(pool->Count(), 3) << "the parked one is not parked twice";
    EXPECT_EQ(Alpha(a), 0.0f);
    EXPECT_EQ(Alpha(b), 0.0f);

    pool->Clear();
    // The children are counted after a frame has run, so their removal need not be immediate.
    world.RunFrame();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->root().childCount(), 0);
}

} // namespace
} // namespace Quillon
