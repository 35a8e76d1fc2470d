/*
 * Follows the dust raised by a body that climbs out of the ground, from its first appearance to
 * its return to the pool. Each test registers templates as JSON, spawns a body and runs frames
 * until a condition holds. The dust pool comes into being with the first dust, so its presence
 * serves as the signal that the rise has begun. From there the tests watch the particle system,
 * the fade and the pool count.
 */
#include "BodyTestWorld.h"

#include "game/Common/Pooling/FadeParticles.h"
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The body template with a dust effect named on its rise.
std::string DustyBody(const std::string& name, float timeToRise) {
    // The field is spliced in right behind the behaviour's type entry. If the template ever loses
    // that exact text, find returns npos and replace throws std::out_of_range, so the test cannot
    // quietly run without dust.
    std::string json = BodyTemplate(name, timeToRise);
    const std::string field = R"("type": "UndergroundBehaviour",)";
    json.replace(json.find(field), field.size(), field + R"( "riseDustTemplate": {"template": "Dust"},)");
    return json;
}

constexpr const char* kDust = R"({"name": "Dust", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "emissionRate": 20, "startLifetime": 0.5,
     "maxParticles": 20},
    {"type": "ParticleSystemPooled"},
    {"type": "FadeParticles", "_startDelay": 0.2, "_fadeTime": 0.5}]})";

// Pools are matched by the address of their template, not by name. Null means that no dust has
// been raised yet.
ObjectPool* DustPool(BodyTestWorld& body) {
    for (ObjectPool* pool : body.pools->Pools()) {
        if (pool->Template() == &body.world.assets().GetTemplate("Dust")) {
            return pool;
        }
    }
    return nullptr;
}

TEST(RiseDust, ARisingBodyRaisesDustThatFadesAsItWalksOffAndGoesBackToItsPool) {
    BodyTestWorld body;
    body.world.AddTemplate("Dust", kDust);
    body.world.AddTemplate("Digger", DustyBody("Digger", 1.0f));
    GameEntity& enemy = body.Spawn("Digger", true);
    const double rose = body.RunUntil([&] { return DustPool(body) != nullptr; });
    ObjectPool& pool = *DustPool(body);
    // One object made and none parked means that the single dust object is in use.
    ASSERT_EQ(pool.HighWaterMark(), 1);
    EXPECT_EQ(pool.Count(), 0) << "the dust is out";
    SceneObject& dust = pool.transform().GetChild(0)->sceneObject();
    EXPECT_NEAR(
        glm::distance(dust.transform().position(), BodyTestWorld::BodyOf(enemy).transform().position()), 0.0f,
        1e-4f);
    EXPECT_TRUE(dust.GetComponent<ParticleSystem>()->isEmitting());

    body.RunUntil([&] { return enemy.isMoving(); });
    // One more frame lets the dust react to the body having started to move.
    body.world.RunFrame();
    EXPECT_FALSE(dust.GetComponent<ParticleSystem>()->isEmitting()) << "settles as the body walks";
    EXPECT_TRUE(dust.GetComponent<FadeParticles>()->isFading());

    const double parked = body.RunUntil([&] { return pool.Count() == 1; });
    // The rise of 1.0 s, the start delay of 0.2 s and the fade of 0.5 s make 1.7 s; the tolerance
    // is three frames at 60 per second, or 0.05 s.
    EXPECT_NEAR(parked - rose, 1.0 + 0.2 + 0.5, 3.0 / 60.0) << "rise, fade delay and fade";
    EXPECT_EQ(body.world.log().errors(), std::vector<std::string>{});
}

TEST(RiseDust, ABodyShotWhileRisingLeavesItsDustToSettle) {
    BodyTestWorld body;
    body.world.AddTemplate("Dust", kDust);
    // A rise of 1.5 s leaves the body still climbing after the six frames that pass before the
    // kill.
    body.world.AddTemplate("Digger", DustyBody("Digger", 1.5f));
    GameEntity& enemy = body.Spawn("Digger", true);
    body.RunUntil([&] { return DustPool(body) != nullptr; });
    SceneObject& dust = DustPool(body)->transform().GetChild(0)->sceneObject();
    body.world.RunFrames(6);
    // Fetched before the kill, because the wait below watches the scene object and should not
    // depend on the entity still leading to it.
    SceneObject& digger = BodyTestWorld::BodyOf(enemy);
    body.Kill(enemy);
    body.RunUntil([&] { return !digger.activeSelf(); });
    EXPECT_FALSE(dust.GetComponent<ParticleSystem>()->isEmitting());
    EXPECT_TRUE(dust.GetComponent<FadeParticles>()->isFading());
    EXPECT_TRUE(dust.activeSelf()) << "the dust outlives the body a moment";
}

TEST(RiseDust, ABodyWithoutDustRaisesNone) {
    BodyTestWorld body;
    body.world.AddTemplate("Digger", BodyTemplate("Digger", 0.5f));
    GameEntity& enemy = body.Spawn("Digger", true);
    body.RunUntil([&] { return enemy.isMoving(); });
    EXPECT_EQ(body.pools->Pools().size(), 1u) << "the digger's own pool only";
}

} // namespace
} // namespace Quillon::Testing
