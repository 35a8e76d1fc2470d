// Physics queries and one step in a level-sized scene: 2000 static colliders of all three shapes,
// 500 or 2000 kinematic enemy capsules walking (apart, or as a crowd arriving at one end point) and
// 50 trigger boxes, under the game's layer matrix.

#include "game/Features/Physics/GameLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SceneLoop.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

using namespace Quillon;

constexpr int kSceneryLayer = GameLayers::Default;
constexpr int kEnemyLayer = GameLayers::Enemy;
constexpr int kTriggerLayer = GameLayers::Route;
// Height 1 matches the height at which enemies start, so a crowd moves level on its way here.
const glm::vec3 kEndPoint(0.0f, 1.0f, 0.0f);

// Fills in the measurements for all three shapes from one size: radius is half of x and height is
// y. An enemy's size of (0.6, 1.8, 0.6) thus gives a capsule of radius 0.3 and height 1.8, the
// same as in the scene bench below.
ColliderDesc Shape(ColliderShape shape, glm::vec3 size, bool isTrigger = false, int layer = kSceneryLayer) {
    ColliderDesc desc;
    desc.shape = shape;
    desc.size = size;
    desc.radius = size.x * 0.5f;
    desc.height = size.y;
    desc.isTrigger = isTrigger;
    desc.layer = layer;
    return desc;
}

// A world together with the walk of its enemies. The three enemy vectors run in parallel: index i
// is the same enemy in each, so they must grow together. Positions are worked out from the start
// and the step count and not added up, so they do not drift.
struct Level {
    PhysicsWorld world;
    std::vector<BodyId> enemies;
    std::vector<glm::vec3> enemyStart;
    std::vector<glm::vec3> enemyHeading;
    bool crowd = false;
    int step = 0;

    // 2000 colliders: a ground slab and 1999 props over 200 x 200 m, plus `enemyCount` walking
    // capsules and `triggerCount` trigger boxes on top of those. A crowd walks to one end point
    // (with a trigger of its own) and stays there, all on top of each other.
    explicit Level(int enemyCount = 0, int triggerCount = 0, bool crowdToOneEnd = false)
        : crowd(crowdToOneEnd) {
        // All random values come from this one generator in order. Adding, removing or moving a
        // draw changes everything placed after it, and with it the scene that earlier results were
        // measured on.
        std::mt19937 random(1234);
        std::uniform_real_distribution<float> across(-100.0f, 100.0f);
        std::uniform_real_distribution<float> size(0.5f, 4.0f);
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        // The slab is 1 m thick and centred at y = -0.5, which puts its top at y = 0, the level
        // the props and triggers are placed against.
        world.CreateCollider(Shape(ColliderShape::Box, glm::vec3(220, 1, 220)), Pose{glm::vec3(0, -0.5f, 0)});
        const ColliderShape shapes[] = {ColliderShape::Box, ColliderShape::Sphere, ColliderShape::Capsule};
        // Starts at 1 because the ground is the first of the 2000 colliders. The shape follows
        // from i % 3: 1 is a sphere, 2 a capsule, 3 a box again.
        for (int i = 1; i < 2000; ++i) {
            glm::vec3 extent(size(random), size(random), size(random));
            glm::quat turn = glm::angleAxis(angle(random), glm::vec3(0, 1, 0));
            world.CreateCollider(Shape(shapes[i % 3], extent),
                                 Pose{glm::vec3(across(random), extent.y * 0.5f, across(random)), turn});
        }
        for (int i = 0; i < triggerCount; ++i) {
            world.CreateCollider(Shape(ColliderShape::Box, glm::vec3(6, 4, 6), true, kTriggerLayer),
                                 Pose{glm::vec3(across(random), 2.0f, across(random))});
        }
        if (crowd) {
            world.CreateCollider(Shape(ColliderShape::Box, glm::vec3(6, 4, 6), true, kTriggerLayer),
                                 Pose{kEndPoint});
        }
        // Enemies walk through scenery and each other: they only meet route triggers.
        GameLayers::Apply(world);
        for (int i = 0; i < enemyCount; ++i) {
            BodyDesc kinematic;
            kinematic.isKinematic = true;
            glm::vec3 start(across(random), 1.0f, across(random));
            BodyId body = world.CreateBody(kinematic, Pose{start});
            // Passing the body attaches the capsule to it, so Step only has to move the body. The
            // colliders above are created without one.
            world.CreateCollider(
                Shape(ColliderShape::Capsule, glm::vec3(0.6f, 1.8f, 0.6f), false, kEnemyLayer), Pose{}, body);
            float heading = angle(random);
            enemies.push_back(body);
            enemyStart.push_back(start);
            // Cosine and sine of one angle give a heading of length 1 in the ground plane, so
            // multiplying by metres walked gives metres.
            enemyHeading.push_back(glm::vec3(std::cos(heading), 0.0f, std::sin(heading)));
        }
    }

    // Walks every enemy 1.5 m/s for one fixed step and steps the world.
    void Step() {
        ++step;
        // 1.5 m/s times 0.02 s is 0.03 m per step. At step 1500 an enemy is 45 m from its start;
        // at step 2000 the remainder is 0 and it jumps back, so it never gets farther than about
        // 60 m however long the bench runs.
        float walked = 1.5f * 0.02f * static_cast<float>(step % 2000);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            glm::vec3 position = enemyStart[i] + enemyHeading[i] * walked;
            if (crowd) {
                const glm::vec3 toEnd = kEndPoint - enemyStart[i];
                const float length = glm::length(toEnd);
                // Uses the plain step count without the wrap above, so a crowd does not go back to
                // its start once it has arrived.
                const float travelled = 1.5f * 0.02f * static_cast<float>(step);
                // Moves by the share of the way covered: with 90 m to go, step 1500 gives 45 / 90,
                // or halfway. The upper limit of 1 holds an enemy at the end point, and the lower
                // limit on the length avoids a division by zero for one that starts there.
                position = enemyStart[i] + toEnd * std::min(1.0f, travelled / std::max(length, 0.001f));
            }
            world.SetBodyPose(enemies[i], Pose{position});
        }
        // Comes after all poses are set, so one step sees the whole group moved. The 0.02 s has to
        // agree with the factor in the distances above.
        world.Simulate(0.02f);
    }
};

// Shots from a camera above one edge of the level, towards points spread over it.
struct Shots {
    std::vector<glm::vec3> directions;
    glm::vec3 origin{0.0f, 40.0f, -130.0f};

    Shots() {
        std::mt19937 random(99);
        std::uniform_real_distribution<float> across(-90.0f, 90.0f);
        for (int i = 0; i < 64; ++i) {
            // Aims at a point on the ground, y = 0, and normalises, so the length given to a query
            // is in metres.
            directions.push_back(glm::normalize(glm::vec3(across(random), 0.0f, across(random)) - origin));
        }
    }
    // Wraps round, so callers can count up without a limit: shot 64 takes direction 0 again.
    glm::vec3 operator[](std::size_t i) const { return directions[i % directions.size()]; }
};

void BM_Raycast(benchmark::State& state) {
    Level level;
    Shots shots;
    PhysicsHit hit;
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        // The level is built without triggers or enemies, so rays meet only the 2000 static
        // colliders. The 5000 m reach is far beyond the level, so distance does not cut a shot
        // short.
        hits += level.world.Raycast(shots.origin, shots[i++], hit, 5000.0f, kAllLayers,
                                    QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast);

void BM_SphereCastNonAlloc(benchmark::State& state) {
    Level level;
    Shots shots;
    // Made once outside the loop and handed to every sweep, so providing room for results is not
    // part of the time.
    std::array<PhysicsHit, 20> hits;
    std::size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        found += level.world.SphereCastNonAlloc(shots.origin, 0.3f, shots[i++], hits, 5000.0f, kAllLayers,
                                                QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits per sweep"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastNonAlloc);

void BM_OverlapBoxNonAlloc(benchmark::State& state) {
    Level level;
    // Has room for all 2000 colliders of this level, so a box can never find more than fit.
    std::vector<ColliderId> buffer(2000);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-90.0f, 90.0f);
    std::vector<glm::vec3> centres;
    for (int i = 0; i < 64; ++i) {
        centres.push_back(glm::vec3(across(random), 1.5f, across(random)));
    }
    // Turned by 0.6 radians about the vertical axis, so the query box is not aligned with the
    // world axes.
    glm::quat turn = glm::angleAxis(0.6f, glm::vec3(0, 1, 0));
    std::size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        found += level.world.OverlapBoxNonAlloc(centres[i++ % centres.size()], glm::vec3(4, 2, 4), buffer,
                                                turn, kAllLayers, QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["found per box"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapBoxNonAlloc);

// Contacts are counted so the step's reporting work is part of what is measured.
class CountingListener final : public ContactListener {
public:
    void OnTriggerContact(ContactPhase, const ContactPair&) override { ++triggerContacts; }
    void OnCollisionContact(ContactPhase, const ContactPair&) override { ++collisionContacts; }
    long triggerContacts = 0;
    long collisionContacts = 0;
};

void BM_StepWithKinematicEnemiesAnd50Triggers(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), 50);
    CountingListener listener;
    level.world.SetContactListener(&listener);
    // These steps are not timed. They let the first step with its new bodies and overlaps pass
    // before measuring begins.
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        level.Step();
    }
    // Drops the reports from the warm-up; the counter below divides by the timed iterations only
    // and would come out too high with them.
    listener.triggerContacts = 0;
    for (auto _ : state) {
        level.Step();
    }
    state.counters["trigger reports per step"] =
        static_cast<double>(listener.triggerContacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepWithKinematicEnemiesAnd50Triggers)->Arg(500)->Arg(2000);

// Every enemy on the same spot after the first steps: without the layer matrix every pair of them
// would be a contact; with it, only each one's stay in the end trigger is left.
void BM_StepWithACrowdArrivingAtOneEndPoint(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), 50, /*crowdToOneEnd*/ true);
    CountingListener listener;
    level.world.SetContactListener(&listener);
    // Far enough that every enemy has arrived (at most about 142 m at 0.03 m per step).
    for (int warmUp = 0; warmUp < 5000; ++warmUp) {
        level.Step();
    }
    // Both counts restart here, after the walk to the end point, so the averages describe the
    // crowd standing there and not its way through the other triggers.
    listener.triggerContacts = 0;
    listener.collisionContacts = 0;
    for (auto _ : state) {
        level.Step();
    }
    state.counters["trigger reports per step"] =
        static_cast<double>(listener.triggerContacts) / static_cast<double>(state.iterations());
    state.counters["collision reports per step"] =
        static_cast<double>(listener.collisionContacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepWithACrowdArrivingAtOneEndPoint)->Arg(500)->Arg(2000);

// The same step as the game takes it, through scene objects: 500 or 2000 enemy objects moved by
// their transforms (synced into the world), 50 trigger objects whose contacts reach their
// behaviours.
void BM_SimulateSceneWithMovingEnemiesAnd50Triggers(benchmark::State& state) {
    // Physics is used through static calls, so each run resets it at the start and at the end to
    // keep one run's scene out of the next.
    Physics::Reset();
    Testing::SceneLoop loop;
    loop.EmptyScene("Bench");
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::uniform_real_distribution<float> size(0.5f, 4.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    // Sets layer and position before returning, so the object already has both when the caller
    // adds a collider to it.
    auto place = [&](const char* name, glm::vec3 position, int layer) -> SceneObject& {
        SceneObject& object = loop.scenes().CreateObject(name);
        object.layer(layer);
        object.transform().position(position);
        return object;
    };
    place("Ground", glm::vec3(0, -0.5f, 0), kSceneryLayer)
        .AddComponent<BoxCollider>()
        .size(glm::vec3(220, 1, 220));
    for (int i = 1; i < 2000; ++i) {
        glm::vec3 extent(size(random), size(random), size(random));
        SceneObject& prop =
            place("Prop", glm::vec3(across(random), extent.y * 0.5f, across(random)), kSceneryLayer);
        // The same order of shapes as in Level: 0 is a box, 1 a sphere, 2 a capsule, with radius
        // and height taken from the extent in the same way.
        if (i % 3 == 0) {
            prop.AddComponent<BoxCollider>().size(extent);
        } else if (i % 3 == 1) {
            prop.AddComponent<SphereCollider>().radius(extent.x * 0.5f);
        } else {
            auto& capsule = prop.AddComponent<CapsuleCollider>();
            capsule.radius(extent.x * 0.5f);
            capsule.height(extent.y);
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto& trigger = place("Trigger", glm::vec3(across(random), 2.0f, across(random)), kTriggerLayer)
                            .AddComponent<BoxCollider>();
        trigger.size(glm::vec3(6, 4, 6));
        trigger.isTrigger(true);
    }
    // Applied to the world the scene's colliders use, after the scenery and before the enemies, as
    // in Level.
    GameLayers::Apply(Physics::world());
    std::vector<Transform*> enemies;
    std::vector<glm::vec3> starts, headings;
    for (int i = 0; i < state.range(0); ++i) {
        glm::vec3 start(across(random), 1.0f, across(random));
        SceneObject& enemy = place("Enemy", start, kEnemyLayer);
        enemy.AddComponent<Rigidbody>().isKinematic(true);
        auto& capsule = enemy.AddComponent<CapsuleCollider>();
        capsule.radius(0.3f);
        capsule.height(1.8f);
        float heading = angle(random);
        enemies.push_back(&enemy.transform());
        starts.push_back(start);
        headings.push_back(glm::vec3(std::cos(heading), 0.0f, std::sin(heading)));
    }
    int step = 0;
    // Does the same walk as Level::Step without a crowd, including the return to the start every
    // 2000 steps, but writes to transforms. Keep the two in line, or the difference between the
    // benches no longer shows the cost of the scene objects.
    auto walk = [&] {
        ++step;
        float walked = 1.5f * 0.02f * static_cast<float>(step % 2000);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            enemies[i]->position(starts[i] + headings[i] * walked);
        }
        Physics::Simulate(0.02f);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        walk();
    }
    for (auto _ : state) {
        walk();
    }
    Physics::Reset();
}
BENCHMARK(BM_SimulateSceneWithMovingEnemiesAnd50Triggers)->Arg(500)->Arg(2000);

} // namespace
