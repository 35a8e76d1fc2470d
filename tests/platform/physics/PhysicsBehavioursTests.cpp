/*
 * Checks colliders, rigid bodies, contact callbacks and queries at the level of scene objects. The
 * tests load small scenes from JSON, move objects or let them fall, and step the shared physics
 * world with Physics::Simulate. Recorder behaviours write the callbacks they get into one static
 * log, which Heard filters by object name. Because the physics world and the log are shared by all
 * tests, the fixture resets them around every test.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {

// Writes every contact it hears as "<object>: <callback> <other object>".
class PhysicsContactRecorder : public Behaviour {
public:
    // One log for all recorders keeps the callbacks of different objects in the order they came.
    // It outlives the scenes, so SetUp has to clear it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }
    // Stay reports go to behaviours that ask for them, so this answer decides whether the two Stay
    // callbacks are called at all.
    bool ReceivesStayContacts() const override { return true; }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("CollisionEnter", *collision.collider());
        // Kept from Enter alone, so a test can still read the impact, such as its speed, after
        // many steps of resting contact.
        lastCollision = collision;
    }
    void OnCollisionStay(const Collision& collision) override {
        Write("CollisionStay", *collision.collider());
    }
    void OnCollisionExit(const Collision& collision) override {
        Write("CollisionExit", *collision.collider());
    }

    // Set from the scene JSON to make this recorder's handlers fail after they have written their
    // line.
    bool throws = false;
    Collision lastCollision;

private:
    void Write(const char* what, Collider& other) {
        // Written before the throw, so a failing handler still leaves proof that it was called.
        Log().push_back(sceneObject().name() + ": " + what + " " + other.sceneObject().name());
        if (throws) {
            throw std::runtime_error("handler broke");
        }
    }
};

// The registration lets the scene JSON create the behaviour by its type name and fill the listed
// field.
QUILLON_REFLECT(PhysicsContactRecorder, field("throws", &PhysicsContactRecorder::throws))

// The same, without asking for Stay reports.
class QuietContactRecorder : public PhysicsContactRecorder {
public:
    // The inherited Stay handlers still write to the log, so a Stay report delivered against this
    // answer would show up in the tests.
    bool ReceivesStayContacts() const override { return false; }
};

QUILLON_REFLECT(QuietContactRecorder)

class PhysicsMaskHolder : public Behaviour {
public:
    LayerMask shotLayers;
};

QUILLON_REFLECT(PhysicsMaskHolder, field("shotLayers", &PhysicsMaskHolder::shotLayers))

namespace {

// 50 steps make one second, so the loops of 100 steps below cover 2 s.
constexpr float kBehavioursStep = 0.02f;

// GoogleTest builds the fixture, and with it the scene loop, before SetUp, and destroys it after
// TearDown. Both resets therefore run while the loop exists, and the scenes are loaded after the
// first one.
class PhysicsBehaviours : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        PhysicsContactRecorder::Log().clear();
    }
    void TearDown() override { Physics::Reset(); }

    // Returns what one object's recorders heard, in order and without the object's name. For
    // "Walker", the line "Walker: TriggerEnter Checkpoint" becomes "TriggerEnter Checkpoint".
    // Several recorders on one object are not told apart.
    std::vector<std::string> Heard(const std::string& object) const {
        std::vector<std::string> out;
        for (const std::string& line : PhysicsContactRecorder::Log()) {
            // Finding the text at position 0 means the line starts with it. Including the colon
            // keeps an object from matching another whose name merely begins the same way.
            if (line.rfind(object + ": ", 0) == 0) {
                out.push_back(line.substr(object.size() + 2));
            }
        }
        return out;
    }

    Testing::SceneLoop world;
};

TEST_F(PhysicsBehaviours, CollidersAndRigidbodiesLoadWithTheirDesignerFields) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Crate", "layer": 8, "scale": [2, 2, 2], "components": [
            {"type": "Rigidbody", "mass": 3, "isKinematic": true, "useGravity": false, "drag": 0.5,
             "angularDrag": 0.2},
            {"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true}]},
        {"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.75}]},
        {"name": "Zombie", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 2}]}
    ]})");
    auto& body = world.Get<Rigidbody>("Crate");
    EXPECT_EQ(body.mass(), 3.0f);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity());
    EXPECT_EQ(body.drag(), 0.5f);
    EXPECT_EQ(body.angularDrag(), 0.2f);
    // Reads the description held by the physics world, to prove that the loaded value went further
    // than the component.
    EXPECT_EQ(Physics::world().GetBodyDesc(body.bodyId()).mass, 3.0f);

    auto& box = world.Get<BoxCollider>("Crate");
    EXPECT_EQ(box.size(), glm::vec3(1, 2, 3));
    EXPECT_EQ(box.center(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(box.isTrigger());
    EXPECT_EQ(box.attachedRigidbody(), &body);
    const ColliderDesc& desc = Physics::world().GetColliderDesc(box.colliderId());
    EXPECT_EQ(desc.layer, 8);
    // The description carries the object's scale apart from the size, which is why size() above
    // still returns the unscaled 1 x 2 x 3.
    EXPECT_EQ(desc.scale, glm::vec3(2));
    EXPECT_TRUE(desc.isTrigger);
    // A 1 x 2 x 3 box scaled twice, its centre raised by 1 x 2.
    EXPECT_NEAR(glm::length(box.bounds().extents - glm::vec3(1, 2, 3)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(box.bounds().center - glm::vec3(0, 2, 0)), 0.0f, 1e-3f);

    EXPECT_EQ(world.Get<SphereCollider>("Ball").radius(), 0.75f);
    auto& capsule = world.Get<CapsuleCollider>("Zombie");
    EXPECT_EQ(capsule.radius(), 0.3f);
    EXPECT_EQ(capsule.height(), 1.8f);
    EXPECT_EQ(capsule.direction(), 2);
    // Direction 2 lays the capsule along z. The height includes the round ends, so half of 1.8
    // gives an extent of 0.9.
    EXPECT_NEAR(capsule.bounds().extents.z, 0.9f, 1e-3f);
    EXPECT_EQ(capsule.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsBehaviours, ALayerMaskFieldLoadsFromANumber) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Gun", "components": [{"type": "PhysicsMaskHolder", "shotLayers": 768}]}
    ]})");
    // 768 is 256 + 512, the bits of layers 8 and 9.
    EXPECT_EQ(world.Get<PhysicsMaskHolder>("Gun").shotLayers, (1 << 8) | (1 << 9));
}

TEST_F(PhysicsBehaviours, AnObjectWalkingThroughATriggerTellsBothObjectsEnterStayAndExit) {
    // A kinematic rigid body and an object merely moved by its transform behave alike.
    for (bool withRigidbody : {true, false}) {
        // Called again for every pass, so that the second variant starts with an empty log and
        // fresh physics settings.
        SetUp();
        Testing::SceneLoop loop;
        // Both passes share one scene text. The Rigidbody entry, with its trailing comma, is
        // inserted in the first pass only.
        loop.LoadScene("Test", std::string(R"({"objects": [
            {"name": "Checkpoint", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                                 {"type": "PhysicsContactRecorder"}]},
            {"name": "Walker", "position": [-3.1, 0, 0], "components": [)") +
                                   (withRigidbody ? R"({"type": "Rigidbody", "isKinematic": true},)" : "") +
                                   R"({"type": "CapsuleCollider", "radius": 0.25, "height": 1.5},
                                              {"type": "PhysicsContactRecorder"}]}
        ]})");
        Transform& walker = loop.Find("Walker").transform();
        // The trigger spans x from -1 to 1 and the capsule adds 0.25, so they overlap while the
        // walker's x lies within 1.25 of 0. Step 6 is at -1.3 (outside), step 7 at -1.0 (Enter),
        // step 14 at 1.1 (still inside) and step 15 at 1.4 (Exit). Steps 8 to 14 give the 7 Stay
        // reports.
        for (int step = 1; step <= 21; ++step) {
            walker.position(glm::vec3(-3.1f + 0.3f * step, 0, 0));
            Physics::Simulate(kBehavioursStep);
        }
        std::vector<std::string> expected{"TriggerEnter Checkpoint"};
        expected.insert(expected.end(), 7, "TriggerStay Checkpoint");
        expected.push_back("TriggerExit Checkpoint");
        SCOPED_TRACE(withRigidbody ? "kinematic rigid body" : "moved transform");
        EXPECT_EQ(Heard("Walker"), expected);
        // One Enter, seven Stays and one Exit: the trigger's own object hears as much as the
        // walker.
        ASSERT_EQ(Heard("Checkpoint").size(), 9u);
        EXPECT_EQ(Heard("Checkpoint").front(), "TriggerEnter Walker");
        EXPECT_EQ(Heard("Checkpoint").back(), "TriggerExit Walker");
    }
}

TEST_F(PhysicsBehaviours, StayReportsReachOnlyTheBehavioursThatAskForThem) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Checkpoint", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                             {"type": "PhysicsContactRecorder"}]},
        {"name": "Walker", "position": [-3.1, 0, 0], "components": [
            {"type": "CapsuleCollider", "radius": 0.25, "height": 1.5}, {"type": "QuietContactRecorder"}]},
        {"name": "Ground", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "QuietContactRecorder"}]},
        {"name": "Crate", "position": [0, 1, 4], "components": [
            {"type": "Rigidbody", "mass": 2}, {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "QuietContactRecorder"}]}
    ]})");
    Transform& walker = world.Find("Walker").transform();
    for (int step = 1; step <= 21; ++step) {
        walker.position(glm::vec3(-3.1f + 0.3f * step, 0, 0));
        Physics::Simulate(kBehavioursStep);
    }
    // Two more seconds let the crate settle. Its bottom starts at y = 0.5 and the ground's top is
    // y = 0, so it lands after about 0.3 s and then rests for many steps in which a Stay could be
    // sent.
    for (int step = 0; step < 100; ++step) {
        Physics::Simulate(kBehavioursStep);
    }
    // The exact list also shows that the walker gets no report about the ground, although its
    // capsule is centred on the ground's top face the whole way.
    EXPECT_EQ(Heard("Walker"),
              (std::vector<std::string>{"TriggerEnter Checkpoint", "TriggerExit Checkpoint"}));
    std::vector<std::string> checkpoint = Heard("Checkpoint");
    // The same path as in the test before, so again 7 steps of Stay. Asking is decided per
    // behaviour, not per contact: the quiet walker does not silence the checkpoint.
    EXPECT_EQ(std::count(checkpoint.begin(), checkpoint.end(), "TriggerStay Walker"), 7)
        << "the side that asks still hears every step";
    EXPECT_EQ(Heard("Crate"), (std::vector<std::string>{"CollisionEnter Ground"})) << "resting: no Stay";
}

TEST_F(PhysicsBehaviours, AFallingBodyMovesItsTransformAndItsCollisionReachesTheBodysObjectToo) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "PhysicsContactRecorder"}]},
        {"name": "Barrel", "position": [0, 1, 0], "components": [
            {"type": "Rigidbody", "mass": 2}, {"type": "PhysicsContactRecorder"}],
         "children": [{"name": "Shell", "position": [0, 0.5, 0], "components": [
            {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "PhysicsContactRecorder"}]}]}
    ]})");
    // The barrel falls 1 m, which takes about 0.45 s, and spends the rest of the 2 s lying on the
    // ground.
    for (int step = 0; step < 100; ++step) {
        Physics::Simulate(kBehavioursStep);
    }
    SceneObject& barrel = world.Find("Barrel");
    // The shell's bottom (0.5 below its centre, 0.5 above the barrel's origin) rests on y = 0.
    EXPECT_NEAR(barrel.transform().position().y, 0.0f, 0.03f);
    // The simulation moves the body, and the transform must be written back to match it.
    EXPECT_NEAR(world.Get<Rigidbody>("Barrel").position().y, barrel.transform().position().y, 1e-4f);

    for (const char* receiver : {"Barrel/Shell", "Barrel"}) {
        // Heard looks for plain object names, so the path "Barrel/Shell" is shortened to "Shell".
        // The barrel has no collider of its own and hears the contact through its body.
        std::vector<std::string> heard = Heard(receiver == std::string("Barrel") ? "Barrel" : "Shell");
        ASSERT_FALSE(heard.empty()) << receiver;
        EXPECT_EQ(heard.front(), "CollisionEnter Ground") << receiver;
        // After more than a second at rest the last line is still a Stay, so a resting contact is
        // neither ended nor silenced.
        EXPECT_EQ(heard.back(), "CollisionStay Ground") << receiver;
    }
    std::vector<std::string> ground = Heard("Ground");
    ASSERT_FALSE(ground.empty());
    // The other side is told the object that carries the collider, not the one that carries the
    // body.
    EXPECT_EQ(ground.front(), "CollisionEnter Shell");

    const Collision& hit = world.Get<PhysicsContactRecorder>("Barrel/Shell").lastCollision;
    EXPECT_EQ(hit.collider(), &world.Get<BoxCollider>("Ground"));
    // The ground has no Rigidbody, so a handler must expect null here even for a solid collision.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // The velocity is that of the other side relative to the receiver. A fall of 1 m ends at about
    // 4.4 m/s downwards, so the still ground appears to move up at that speed. The bound of 2.5
    // leaves room for the solver.
    EXPECT_GT(hit.relativeVelocity().y, 2.5f) << "the ground comes up at the falling barrel";
    ASSERT_GT(hit.contactCount(), 0);
    // The normal points from the other collider towards the receiver: up for the shell, and down
    // for the ground in the last check.
    EXPECT_NEAR(hit.GetContact(0).normal().y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.GetContact(0).thisCollider(), &world.Get<BoxCollider>("Barrel/Shell"));
    const Collision& felt = world.Get<PhysicsContactRecorder>("Ground").lastCollision;
    // Seen from the ground, the collider sits on the shell while the body is the barrel's, found
    // on the parent object.
    EXPECT_EQ(felt.rigidbody(), &world.Get<Rigidbody>("Barrel"));
    EXPECT_NEAR(felt.GetContact(0).normal().y, -1.0f, 1e-3f);
}

TEST_F(PhysicsBehaviours, QueriesReportCollidersAndTheirBodies) {
    LayerMask::SetLayerName(8, "Enemy");
    world.LoadScene("Test", R"({"objects": [
        {"name": "Near", "position": [2, 0, 0], "layer": 8, "components": [
            {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]},
        {"name": "Far", "position": [5, 0, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Zone", "position": [8, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]}
    ]})");
    Collider* nearCollider = &world.Get<SphereCollider>("Near");
    Collider* farCollider = &world.Get<BoxCollider>("Far");

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(1, 0, 0), hit, 100.0f));
    EXPECT_EQ(hit.collider(), nearCollider);
    EXPECT_EQ(hit.rigidbody(), &world.Get<Rigidbody>("Near"));
    EXPECT_EQ(hit.transform(), &world.Find("Near").transform());
    // The sphere's centre is at x = 2 with a radius of 0.5, so the ray meets its surface at 1.5.
    EXPECT_NEAR(hit.distance(), 1.5f, 1e-3f);
    // The inverted mask lets through every layer except 8, so the same ray passes the near sphere
    // and reaches the box behind it.
    ASSERT_TRUE(
        Physics::Raycast(glm::vec3(0), glm::vec3(1, 0, 0), hit, 100.0f, ~LayerMask::GetMask("Enemy")));
    EXPECT_EQ(hit.collider(), farCollider);
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 1, 0)));

    std::array<RaycastHit, 20> hits;
    // The zone at x = 8 lies on the path as well, but triggers are ignored here, which leaves 2
    // hits. The return value tells how many of the 20 slots were filled, and the nearer collider
    // is expected first.
    ASSERT_EQ(Physics::SphereCastNonAlloc(glm::vec3(0), 0.2f, glm::vec3(1, 0, 0), hits, 100.0f, kAllLayers,
                                          QueryTriggerInteraction::Ignore),
              2);
    EXPECT_EQ(hits[0].collider(), nearCollider);
    EXPECT_EQ(hits[1].collider(), farCollider);

    std::array<Collider*, 8> found{};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(2, 0, 0), 1.0f, found), 1);
    EXPECT_EQ(found[0], nearCollider);
    // Without the last argument the overlap query does find triggers. The same query with Ignore
    // below finds nothing.
    ASSERT_EQ(Physics::OverlapBoxNonAlloc(glm::vec3(8, 0, 0), glm::vec3(1), found), 1);
    EXPECT_EQ(found[0]->sceneObject().name(), "Zone");
    // glm takes w first, so this is the identity rotation. It has to be spelled out to reach the
    // arguments after it.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(glm::vec3(8, 0, 0), glm::vec3(1), found, glm::quat(1, 0, 0, 0),
                                          kAllLayers, QueryTriggerInteraction::Ignore),
              0);
    LayerMask::SetLayerName(8, "");
}

TEST_F(PhysicsBehaviours, DeactivatingAnObjectEndsItsContactsAndTakesItOutOfQueries) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Checkpoint", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                                             {"type": "PhysicsContactRecorder"}]},
        {"name": "Zombie", "components": [{"type": "Rigidbody", "isKinematic": true},
                                         {"type": "SphereCollider", "radius": 0.5},
                                         {"type": "PhysicsContactRecorder"}]}
    ]})");
    SceneObject& zombie = world.Find("Zombie");
    std::array<Collider*, 4> found{};
    Physics::Simulate(kBehavioursStep);
    zombie.SetActive(false);
    // No step has run since the deactivation, so the collider must leave the queries at once.
    // Triggers are ignored because the checkpoint's box covers the origin too and would be
    // counted.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(0), 0.1f, found, kAllLayers,
                                             QueryTriggerInteraction::Ignore),
              0);
    // Two steps while inactive: the checkpoint must hear a single Exit, not one per step.
    Physics::Simulate(kBehavioursStep);
    Physics::Simulate(kBehavioursStep);
    zombie.SetActive(true);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(0), 0.1f, found, kAllLayers,
                                             QueryTriggerInteraction::Ignore),
              1);
    // The zombie never moved, but coming back counts as a new contact, so this step reports Enter
    // again and not Stay.
    Physics::Simulate(kBehavioursStep);

    EXPECT_EQ(Heard("Checkpoint"),
              (std::vector<std::string>{"TriggerEnter Zombie", "TriggerExit Zombie", "TriggerEnter Zombie"}));
    // An inactive object hears nothing.
    EXPECT_EQ(Heard("Zombie"),
              (std::vector<std::string>{"TriggerEnter Checkpoint", "TriggerEnter Checkpoint"}));
}

TEST_F(PhysicsBehaviours, ADestroyedObjectLeavesWithoutFurtherReports) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Checkpoint", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                                             {"type": "PhysicsContactRecorder"}]},
        {"name": "Zombie", "components": [{"type": "Rigidbody", "isKinematic": true},
                                         {"type": "SphereCollider", "radius": 0.5}]}
    ]})");
    Physics::Simulate(kBehavioursStep);
    world.scenes().Destroy(world.Find("Zombie"));
    world.RunFrame(); // the destroy takes effect at the end of the frame
    Physics::Simulate(kBehavioursStep);
    // Unlike deactivating, destroying brings no Exit. A behaviour that counts the objects inside
    // its trigger cannot rely on one for destroyed objects.
    EXPECT_EQ(Heard("Checkpoint"), (std::vector<std::string>{"TriggerEnter Zombie"}));
}

TEST_F(PhysicsBehaviours, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Checkpoint", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                                             {"type": "PhysicsContactRecorder", "throws": true},
                                             {"type": "PhysicsContactRecorder"}]},
        {"name": "Zombie", "components": [{"type": "Rigidbody", "isKinematic": true},
                                         {"type": "SphereCollider", "radius": 0.5},
                                         {"type": "PhysicsContactRecorder"}]}
    ]})");
    Physics::Simulate(kBehavioursStep);
    // The two equal lines come from the two recorders on the checkpoint: the one that throws has
    // written its line first, and the other is still called after it.
    EXPECT_EQ(Heard("Checkpoint"), (std::vector<std::string>{"TriggerEnter Zombie", "TriggerEnter Zombie"}));
    EXPECT_EQ(Heard("Zombie"), (std::vector<std::string>{"TriggerEnter Checkpoint"}));
    // One handler threw, so there is one error. Its text names the callback, the object, the
    // behaviour type and the exception's message.
    ASSERT_EQ(world.log().errors().size(), 1u);
    EXPECT_EQ(world.log().errors()[0],
              "OnTriggerEnter of Checkpoint (PhysicsContactRecorder) failed: handler broke");
}

TEST_F(PhysicsBehaviours, AnExplosionThrowsABodyAwayOnceItIsNoLongerKinematic) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Barrel", "position": [2, 0, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "SphereCollider"}]}
    ]})");
    auto& body = world.Get<Rigidbody>("Barrel");
    body.AddExplosionForce(500.0f, glm::vec3(0), 5.0f);
    Physics::Simulate(kBehavioursStep);
    // Compared exactly, since gravity is off as well and nothing else may move the body.
    EXPECT_EQ(world.Find("Barrel").transform().position(), glm::vec3(2, 0, 0))
        << "kinematic bodies ignore forces";

    body.isKinematic(false);
    // The explosion is centred on the origin and the body sits 2 along x, well inside the radius
    // of 5, so the push goes towards +x.
    body.AddExplosionForce(500.0f, glm::vec3(0), 5.0f);
    // A push along x cannot turn the body about x, so the spin checked below has to come from this
    // torque.
    body.AddTorque(glm::vec3(10, 0, 0));
    Physics::Simulate(kBehavioursStep);
    EXPECT_GT(body.velocity().x, 1.0f);
    EXPECT_GT(body.angularVelocity().x, 0.0f);
    EXPECT_GT(world.Find("Barrel").transform().position().x, 2.0f);
}

TEST_F(PhysicsBehaviours, ARigidbodyAddedAtRunTimeTakesOverTheCollidersBelowIt) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Prop", "position": [0, 5, 0], "children": [
            {"name": "Part", "position": [1, 0, 0], "components": [{"type": "BoxCollider"}]}]}
    ]})");
    auto& part = world.Get<BoxCollider>("Prop/Part");
    // No object on the way up has a body yet, so the collider stands alone in the world.
    EXPECT_EQ(part.attachedRigidbody(), nullptr);

    auto& body = world.Find("Prop").AddComponent<Rigidbody>();
    // The collider below is attached as soon as the body is added, without a step or a sync in
    // between.
    EXPECT_EQ(part.attachedRigidbody(), &body);
    // Ten steps are 0.2 s of free fall, about 0.2 m, which is enough to see the prop move.
    for (int step = 0; step < 10; ++step) {
        Physics::Simulate(kBehavioursStep);
    }
    EXPECT_LT(world.Find("Prop").transform().position().y, 5.0f);
    // The part sits beside the prop at the same height. Its collider must fall with the body, so
    // the two heights stay together within the tolerance.
    EXPECT_NEAR(part.bounds().center.y, world.Find("Prop").transform().position().y, 0.05f);
}

TEST_F(PhysicsBehaviours, MovesScalesAndLayerChangesReachTheWorldAtTheNextSync) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Crate", "components": [{"type": "BoxCollider"}]}
    ]})");
    SceneObject& crate = world.Find("Crate");
    std::array<Collider*, 4> found{};
    crate.transform().position(glm::vec3(10, 0, 0));
    crate.transform().localScale(glm::vec3(4));
    crate.layer(9);
    // Queries do not pick up transform changes by themselves. Until a sync the collider is still
    // found at its old place, so code that moves an object and queries at once must call
    // SyncTransforms first.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(0), 0.1f, found), 1) << "not synced yet";

    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(0), 0.1f, found), 0);
    // Centred at x = 10 and 4 wide, the box starts at x = 8. Unscaled it would start at 9.5 and
    // miss this sphere, so the hit proves the new scale, and the mask proves the new layer.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(8.1f, 0, 0), 0.1f, found, 1 << 9), 1) << "4 wide now";
    // The sphere is in the middle of the box, so the empty result can come from the layer alone.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(10, 0, 0), 0.1f, found, 1 << 0), 0)
        << "on layer 9 now";
}

TEST_F(PhysicsBehaviours, ResetKeepsTheLoadedCollidersAndRestoresTheSettings) {
    world.LoadScene("Test", R"({"objects": [
        {"name": "Crate", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}
    ]})");
    // Both settings are moved away from their defaults, so that the checks after Reset can tell a
    // restored value from an untouched one.
    Physics::IgnoreLayerCollision(3, 4);
    Physics::gravity(glm::vec3(0));
    Physics::Reset();

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
    std::array<Collider*, 4> found{};
    // The scene is not loaded again. Reset has to carry the existing collider over, together with
    // its link to the rigid body.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc(glm::vec3(0), 0.1f, found), 1);
    EXPECT_EQ(found[0]->attachedRigidbody(), &world.Get<Rigidbody>("Crate"));
}

} // namespace
} // namespace Quillon
