/*
 * Follows a building's collapse effect out of its pool and back. A hut with an effect template and
 * a shed without one are loaded together, their dead flags are set by hand, and the pool manager's
 * list shows whether an effect was raised. No pool exists until the hut dies, so an empty list
 * stands for no effect so far.
 */
#include "BuildingTestWorld.h"

#include "game/Common/Pooling/ObjectPool.h"
#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Features/Buildings/BuildingCollapseView.h"
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon::Testing {
namespace {

constexpr const char* kPuff = R"({"name": "Puff", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.2, "burstCount": 5,
     "emissionRate": 0, "startLifetime": 0.6, "maxParticles": 5},
    {"type": "ParticleSystemPooled"}]})";

TEST(BuildingCollapse, ADyingBuildingRaisesItsPooledPuffAtItsFootUntilThePuffHasPlayedOut) {
    BuildingTestWorld world;
    world.world.AddTemplate("Puff", kPuff);
    // Declared after world so that it is destroyed first, while the container it was given still
    // exists. The binding is made before Load, so the service is registered by the time the
    // level's components are created.
    auto pools = std::make_unique<ObjectPoolManager>(world.world.scenes().CreateObject("Pools").transform(),
                                                     world.container);
    world.container.Bind<IObjectPoolService>().FromInstance(*pools);
    world.Load(R"({"objects": [
      {"name": "Hut", "position": [4, 0, 7], "components": [
          {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddHideoutComponent"]},
          {"type": "AddHealthComponent", "health": 10},
          {"type": "BuildingCollapseView", "collapseEffectTemplate": {"template": "Puff"}}]},
      {"name": "Shed", "components": [
          {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]},
          {"type": "AddHealthComponent", "health": 10},
          {"type": "BuildingCollapseView"}]}
    ]})");
    world.RunFrames(5);
    EXPECT_TRUE(pools->Pools().empty()) << "nothing while the building stands";

    world.EntityAt("Shed").isDead(true);
    world.RunFrames(2);
    EXPECT_TRUE(pools->Pools().empty()) << "a building without an effect raises none";

    world.EntityAt("Hut").isDead(true);
    world.RunFrames(2);
    // The test stops here if no pool was made, because front() on an empty list is undefined.
    ASSERT_EQ(pools->Pools().size(), 1u);
    ObjectPool& pool = *pools->Pools().front();
    EXPECT_EQ(pool.HighWaterMark(), 1);
    SceneObject& puff = pool.transform().GetChild(0)->sceneObject();
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_NEAR(glm::distance(puff.transform().position(), glm::vec3(4, 0, 7)), 0.0f, 1e-4f);
    EXPECT_GT(puff.GetComponent<ParticleSystem>()->particleCount(), 0);

    world.RunFrames(30); // 0.64 s of 0.8
    EXPECT_TRUE(puff.activeSelf());
    // With the earlier 2 and 30 this makes 42 frames of 0.02 s, or 0.84 s, just past the 0.2 s
    // cycle plus the 0.6 s particle lifetime.
    world.RunFrames(10);
    EXPECT_FALSE(puff.activeSelf()) << "back in its pool once its cycle and particles are over";
    EXPECT_EQ(pool.Count(), 1);
}

} // namespace
} // namespace Quillon::Testing
