/*
 * Checks which pairs of colliders PhysicsWorld reports, in which phase, and how reports react to
 * layers, disabling, destruction and calls made from inside a handler. Place creates a collider of
 * a given Kind and MoveTo moves it, so one test body can cover colliders with and without a body.
 * A listener is attached before the first step, and contacts reach it during Simulate. The
 * recorded phases are then compared as strings such as "EXE", one letter per step in which the
 * pair was reported.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <stdexcept>

namespace Quillon {
namespace {

using namespace Testing;

constexpr float kContactsStep = 0.02f;

// The ways a collider can be put into the world. Static and Moved have no body; they differ in
// that a Moved collider has had its pose set after creation.
enum class Kind { Static, Moved, Kinematic, Dynamic };

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::Static:
        return "static";
    case Kind::Moved:
        return "moved collider";
    case Kind::Kinematic:
        return "kinematic";
    case Kind::Dynamic:
        return "dynamic";
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return "?";
}

// The body handle is left invalid for Static and Moved, and MoveTo relies on that to choose what
// to move.
struct Placed {
    ColliderId collider;
    BodyId body;
};

Placed Place(PhysicsWorld& world, Kind kind, const ColliderDesc& desc, const Pose& pose) {
    switch (kind) {
    case Kind::Static:
        return {world.CreateCollider(desc, pose), {}};
    case Kind::Moved: {
        ColliderId collider = world.CreateCollider(desc, pose);
        // Sets the pose the collider already has, so the place does not change; the call itself is
        // what sets this kind apart from Static.
        world.SetColliderPose(collider, pose);
        return {collider, {}};
    }
    case Kind::Kinematic:
    case Kind::Dynamic: {
        // The pose goes to the body and the collider sits at the body's origin, so the collider
        // ends up at the same world pose as in the kinds without a body.
        BodyId body = world.CreateBody(kind == Kind::Kinematic ? Kinematic() : Floating(), pose);
        return {world.CreateCollider(desc, Pose{}, body), body};
    }
    }
    return {};
}

// A collider on a body is moved through the body, because its own pose is relative to that body.
void MoveTo(PhysicsWorld& world, const Placed& placed, const Pose& pose) {
    if (placed.body.isValid()) {
        world.SetBodyPose(placed.body, pose);
    } else {
        world.SetColliderPose(placed.collider, pose);
    }
}

TEST(PhysicsWorldContacts, AnObjectMovedThroughAStaticObjectEntersStaysAndExitsOnce) {
    // Each mover is 0.5 wide and moves 0.3 per step: it overlaps the 2-wide box at 8 positions.
    ColliderDesc sphere = Sphere(0.25f);
    ColliderDesc capsule = Capsule(0.25f, 1.5f);
    ColliderDesc box = Box(glm::vec3(0.5f));
    struct Case {
        const char* shape;
        ColliderDesc desc;
        Kind mover;
        bool moverIsTrigger;
        bool targetIsTrigger;
    };
    for (auto [shape, desc, mover, moverIsTrigger, targetIsTrigger] : {
             Case{"sphere", sphere, Kind::Kinematic, false, true},
             {"capsule", capsule, Kind::Kinematic, false, true},
             {"box", box, Kind::Kinematic, false, true},
             {"capsule", capsule, Kind::Moved, false, true},
             {"capsule", capsule, Kind::Kinematic, true, true},
             {"capsule", capsule, Kind::Kinematic, true, false}, // a moving trigger meets static scenery too
             {"box", box, Kind::Moved, true, false},
             {"capsule", capsule, Kind::Dynamic, false, true},
         }) {
        PhysicsWorld world;
        RecordingListener listener;
        world.SetContactListener(&listener);
        ColliderId target = world.CreateCollider(Box(glm::vec3(2.0f), targetIsTrigger), At(0, 0, 0));
        // The loop's auto binds to a copy of the case, so this change does not reach the shared
        // descriptions or later cases.
        desc.isTrigger = moverIsTrigger;
        Placed moving = Place(world, mover, desc, At(-3.1f, 0, 0));
        for (int step = 1; step <= 21; ++step) {
            if (mover == Kind::Dynamic) {
                // 0.3 / 0.02 is 15 m/s, which covers the same 0.3 per step as the other movers.
                // Setting it before each step keeps any slowing from adding up.
                world.SetBodyVelocity(moving.body, glm::vec3(0.3f / kContactsStep, 0, 0));
            } else {
                MoveTo(world, moving, At(-3.1f + 0.3f * step, 0, 0));
            }
            world.Simulate(kContactsStep);
        }
        SCOPED_TRACE(std::string(NameOf(mover)) + (moverIsTrigger ? " trigger " : " solid ") + shape +
                     " through a static " + (targetIsTrigger ? "trigger" : "solid"));
        // The shapes overlap while the mover's centre is less than 1 + 0.25 from the target's.
        // Step 6 is at -1.3 and still apart, steps 7 to 14 run from -1.0 to 1.1 and overlap, and
        // step 15 at 1.4 is apart again: one Enter, seven Stays, one Exit.
        EXPECT_EQ(Runs(listener.PhasesOf(moving.collider, target)), "E1 S7 X1");
        for (const auto& contact : listener.contacts) {
            // One trigger in the pair is enough to make it a trigger contact, and such a contact
            // carries no contact points.
            EXPECT_TRUE(contact.trigger);
            EXPECT_EQ(contact.pair.contactCount, 0);
        }
    }
}

// Keeps the pairs a listener has been told are touching.
class TouchingListener : public ContactListener {
public:
    void OnTriggerContact(ContactPhase phase, const ContactPair& pair) override {
        // Sorting the indices gives one key whichever way round the pair is reported. std::minmax
        // returns references, so the key is good only while the handles live; the set stores
        // copies. Keying by index alone works because no slot is reused within a trial.
        auto key = std::minmax(pair.collider0.index, pair.collider1.index);
        if (phase == ContactPhase::Exit) {
            touching.erase(key);
        } else {
            // Enter and Stay both land here; inserting a key that is already present changes
            // nothing.
            touching.insert(key);
        }
    }
    void OnCollisionContact(ContactPhase, const ContactPair&) override {}

    std::set<std::pair<std::uint32_t, std::uint32_t>> touching;
};

TEST(PhysicsWorldContacts, TriggerReportsAgreeWithAFreshOverlapQueryAtEveryStep) {
    // Boxes, capsules and spheres pass through turned trigger boxes on seeded random lines. After
    // every step, a pair reported touching must be within the contact offset, and a pair a fresh
    // query finds overlapping must be reported.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const ColliderShape shapes[] = {ColliderShape::Box, ColliderShape::Capsule, ColliderShape::Sphere};
    for (int trial = 0; trial < 60; ++trial) {
        PhysicsWorld world;
        TouchingListener listener;
        world.SetContactListener(&listener);
        // Each side is between 1 and 3 long.
        glm::vec3 triggerSize(2 + unit(random), 2 + unit(random), 2 + unit(random));
        // With w fixed at 1 the quaternion cannot have zero length, so normalizing it is well
        // defined. The same holds for the mover's turn below.
        glm::quat triggerTurn =
            glm::normalize(glm::quat(1, unit(random) * 0.5f, unit(random) * 0.5f, unit(random) * 0.5f));
        ColliderId trigger = world.CreateCollider(Box(triggerSize, true), Pose{glm::vec3(0), triggerTurn});

        ColliderDesc desc = Box(glm::vec3(0.5f) + glm::vec3(unit(random), unit(random), unit(random)) * 0.4f);
        // The shape is replaced after Box has filled in the size, and radius and height are set
        // for the other two shapes. Over 60 trials each shape gets 20.
        desc.shape = shapes[trial % 3];
        desc.radius = 0.3f;
        desc.height = 1.5f;
        glm::vec3 direction = glm::normalize(glm::vec3(unit(random), unit(random) * 0.3f, unit(random)));
        // The mover starts 4 units before the trigger's centre, shifted by up to 0.8 on each axis,
        // so that some lines pass through the middle and others near the edge.
        glm::vec3 start = -direction * 4.0f + glm::vec3(unit(random), unit(random), unit(random)) * 0.8f;
        float speed = 0.02f + 0.2f * (unit(random) + 1.0f);
        glm::quat turn = glm::normalize(glm::quat(1, unit(random), unit(random), unit(random)));
        Placed mover = Place(world, Kind::Kinematic, desc, Pose{start, turn});
        auto key = std::minmax(mover.collider.index, trigger.index);

        // speed is a distance per step, between 0.02 and 0.42, not per second. The path is 8 long,
        // from about 4 before the centre to about 4 past it, so slow trials take up to about 400
        // steps.
        for (int step = 0; step * speed < 8.0f; ++step) {
            world.SetBodyPose(mover.body, Pose{start + direction * (speed * step), turn});
            world.Simulate(kContactsStep);
            // Asks the world afresh whether the mover overlaps the trigger's box, with every half
            // extent enlarged by grow. The query may also return the trigger itself, so the result
            // is searched for the mover instead of testing the count. Two colliders exist, so four
            // entries are enough.
            auto overlaps = [&](float grow) {
                std::array<ColliderId, 4> found;
                int count =
                    world.OverlapBoxNonAlloc(glm::vec3(0), triggerSize * 0.5f + grow, found, triggerTurn);
                return std::find(found.begin(), found.begin() + count, mover.collider) !=
                       found.begin() + count;
            };
            bool reported = listener.touching.count(key) > 0;
            SCOPED_TRACE("trial " + std::to_string(trial) + ", step " + std::to_string(step));
            // The two checks are one-sided on purpose. Within the 0.012 margin either answer is
            // accepted; a report further out fails, and so does a missing report for a true
            // overlap. A failed ASSERT ends the whole test, not just the trial.
            if (reported) {
                ASSERT_TRUE(overlaps(0.012f)) << "reported touching while apart";
            }
            if (overlaps(0.0f)) {
                ASSERT_TRUE(reported) << "overlapping but not reported";
            }
        }
    }
}

TEST(PhysicsWorldContacts, ReportsThePairingsAnEngineReportsAndNoOthers) {
    // A pair with a trigger needs a side that is not static; a solid pair needs a dynamic body.
    const Kind kinds[] = {Kind::Static, Kind::Kinematic, Kind::Dynamic};
    for (Kind kindA : kinds) {
        for (bool triggerA : {false, true}) {
            for (Kind kindB : kinds) {
                for (bool triggerB : {false, true}) {
                    PhysicsWorld world;
                    RecordingListener listener;
                    world.SetContactListener(&listener);
                    Placed a = Place(world, kindA, Sphere(0.5f, triggerA), At(0, 0, 0));
                    // The centres are 0.6 apart and the radii add up to 1, so the spheres overlap
                    // by 0.4 in every combination. Only kind and trigger flag can then decide
                    // whether a report comes.
                    Placed b = Place(world, kindB, Sphere(0.5f, triggerB), At(0.6f, 0, 0));
                    world.Simulate(kContactsStep);

                    bool trigger = triggerA || triggerB;
                    // A static trigger with a static solid gives no report, a static trigger with
                    // a kinematic solid does. Two solid kinematic bodies give none, because
                    // neither is dynamic.
                    bool expected = trigger ? !(kindA == Kind::Static && kindB == Kind::Static)
                                            : kindA == Kind::Dynamic || kindB == Kind::Dynamic;
                    SCOPED_TRACE(std::string(NameOf(kindA)) + (triggerA ? " trigger" : " solid") + " with " +
                                 NameOf(kindB) + (triggerB ? " trigger" : " solid"));
                    // After a single step a reported pair has had only its Enter.
                    EXPECT_EQ(listener.PhasesOf(a.collider, b.collider), expected ? "E" : "");
                    for (const auto& contact : listener.contacts) {
                        EXPECT_EQ(contact.trigger, trigger);
                    }
                }
            }
        }
    }
}

TEST(PhysicsWorldContacts, ADynamicBodyLandingOnAStaticBoxEntersOnceAndStays) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    // The ground is 1 thick and centred at -0.5, so its top is at height 0. The falling box starts
    // with its underside at 0.5 and comes to rest with its centre at 0.5.
    ColliderId ground = world.CreateCollider(Box(glm::vec3(10, 1, 10)), At(0, -0.5f, 0));
    BodyId body = world.CreateBody(BodyDesc{}, At(0, 1.0f, 0));
    ColliderId box = world.CreateCollider(Box(glm::vec3(1.0f)), Pose{}, body);
    // 150 steps are three seconds, while the fall takes about a third of a second, so most of the
    // run is spent at rest.
    for (int step = 0; step < 150; ++step) {
        world.Simulate(kContactsStep);
    }

    std::string runs = Runs(listener.PhasesOf(box, ground));
    // How many Stays follow depends on the step of the landing, so only the start is compared. The
    // ASSERT also guarantees that contacts.front() exists below.
    ASSERT_EQ(runs.substr(0, 4), "E1 S");
    EXPECT_EQ(runs.find('X'), std::string::npos) << runs;
    EXPECT_NEAR(world.BodyPose(body).position.y, 0.5f, 0.03f);

    const RecordedContact& enter = listener.contacts.front();
    EXPECT_FALSE(enter.trigger);
    // Either collider may come first in the report. Flipping where needed makes the box side 0, so
    // the signs of normal, velocity and impulse below are all seen from the box.
    ContactPair fromBox = enter.pair.collider0 == box ? enter.pair : enter.pair.flipped();
    EXPECT_EQ(fromBox.body0, body);
    EXPECT_FALSE(fromBox.body1.isValid());
    // Without at least one point the loop below would pass without checking anything.
    ASSERT_GT(fromBox.contactCount, 0);
    for (int i = 0; i < fromBox.contactCount; ++i) {
        EXPECT_NEAR(fromBox.contacts[i].normal.y, 1.0f, 1e-3f)
            << "the normal points from the ground to the box";
        EXPECT_NEAR(fromBox.contacts[i].point.y, 0.0f, 0.05f);
    }
    // It fell half a metre: about 3.1 m/s downwards when it arrived.
    EXPECT_LT(fromBox.relativeVelocity.y, -2.5f);
    EXPECT_GT(fromBox.impulse.y, 0.0f);
}

TEST(PhysicsWorldContacts, DisablingEitherSideEndsThePairWithAnExitAndEnablingStartsItAgain) {
    for (bool disableTrigger : {false, true}) {
        PhysicsWorld world;
        RecordingListener listener;
        world.SetContactListener(&listener);
        ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true), At(0, 0, 0));
        Placed mover = Place(world, Kind::Kinematic, Sphere(0.25f), At(0, 0, 0));
        ColliderId disabled = disableTrigger ? trigger : mover.collider;

        world.Simulate(kContactsStep);
        world.SetColliderEnabled(disabled, false);
        world.Simulate(kContactsStep);
        // A second step while disabled shows that the Exit is sent once and not repeated.
        world.Simulate(kContactsStep);
        world.SetColliderEnabled(disabled, true);
        world.Simulate(kContactsStep);

        SCOPED_TRACE(disableTrigger ? "trigger disabled" : "mover disabled");
        EXPECT_EQ(listener.PhasesOf(mover.collider, trigger), "EXE");
    }
}

TEST(PhysicsWorldContacts, DestroyingAColliderEndsItsPairsWithoutAnExit) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true), At(0, 0, 0));
    Placed mover = Place(world, Kind::Kinematic, Sphere(0.25f), At(0, 0, 0));
    world.Simulate(kContactsStep);
    world.DestroyCollider(mover.collider);
    // The freed slot goes to a new collider, which must not inherit the old pair.
    Placed next = Place(world, Kind::Kinematic, Sphere(0.25f), At(0, 0, 0));
    world.Simulate(kContactsStep);

    // PhasesOf compares handles, so the old and the new one must be unequal even though they share
    // a slot; otherwise both strings would read "EE".
    EXPECT_EQ(listener.PhasesOf(mover.collider, trigger), "E");
    EXPECT_EQ(listener.PhasesOf(next.collider, trigger), "E");
}

TEST(PhysicsWorldContacts, IgnoredLayersNeverMeetAndTheMatrixAppliesToPairsAlreadyTouching) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true, 9), At(0, 0, 0));
    ColliderDesc sphere = Sphere(0.25f, false, 8);
    Placed mover = Place(world, Kind::Kinematic, sphere, At(0, 0, 0));

    world.Simulate(kContactsStep); // Enter
    // The matrix is changed while the pair is touching, and the next step has to end the pair with
    // an Exit even though nothing moved. Reading it back as (9, 8) shows that the order of the
    // layers does not matter.
    world.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    world.Simulate(kContactsStep); // Exit
    world.Simulate(kContactsStep); // nothing
    world.IgnoreLayerCollision(8, 9, false);
    world.Simulate(kContactsStep); // Enter

    EXPECT_EQ(listener.PhasesOf(mover.collider, trigger), "EXE");
    // Layer 32 is out of range and is refused with an exception.
    EXPECT_THROW(world.IgnoreLayerCollision(0, 32), std::out_of_range);
}

TEST(PhysicsWorldContacts, ChildCollidersOfABodyFollowTheLayerMatrixEachOnItsOwn) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    world.IgnoreLayerCollision(9, 10);
    ColliderId wall = world.CreateCollider(Box(glm::vec3(1, 4, 4), false, 10), At(0, 0, 0));
    // The wall reaches to x = 0.5 and both spheres to 0.9 - 0.5 = 0.4, so each sinks in by 0.1,
    // one at height 1 and the other at -1. Only their layers differ, so a filter applied to the
    // body as a whole would fail one of the two checks.
    BodyId body = world.CreateBody(Floating(), At(0.9f, 0, 0));
    ColliderId onLayer8 = world.CreateCollider(Sphere(0.5f, false, 8), At(0, 1, 0), body);
    ColliderId onLayer9 = world.CreateCollider(Sphere(0.5f, false, 9), At(0, -1, 0), body);
    world.Simulate(kContactsStep);

    EXPECT_EQ(listener.PhasesOf(onLayer8, wall), "E");
    EXPECT_EQ(listener.PhasesOf(onLayer9, wall), "");
}

TEST(PhysicsWorldContacts, AColliderChangingLayerMeetsWhatItsNewLayerMeets) {
    // Covers a collider without a body and one on a body, since the layer change has to work for
    // both.
    for (Kind kind : {Kind::Moved, Kind::Kinematic}) {
        PhysicsWorld world;
        world.IgnoreLayerCollision(8, 9);
        RecordingListener listener;
        world.SetContactListener(&listener);
        ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true, 9), At(0, 0, 0));
        Placed mover = Place(world, kind, Sphere(0.25f, false, 8), At(0, 0, 0));
        world.Simulate(kContactsStep); // layer 8 ignores 9
        world.SetColliderLayer(mover.collider, 7);
        world.Simulate(kContactsStep); // Enter
        world.Simulate(kContactsStep); // Stay
        world.SetColliderLayer(mover.collider, 8);
        world.Simulate(kContactsStep); // Exit
        world.Simulate(kContactsStep); // nothing
        SCOPED_TRACE(NameOf(kind));
        // The first step reports nothing because the layers ignore each other. Moving to layer 7
        // gives Enter and then Stay, and going back to 8 gives a single Exit.
        EXPECT_EQ(listener.PhasesOf(mover.collider, trigger), "ESX");
    }
}

TEST(PhysicsWorldContacts, CollidersOfOneBodyNeverMeetEachOther) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    BodyId body = world.CreateBody(Kinematic(), At(0, 0, 0));
    world.CreateCollider(Sphere(0.5f), Pose{}, body);
    // A solid and a trigger, both kinematic, would be reported if they were on separate bodies, so
    // the empty list comes from sharing one body.
    world.CreateCollider(Sphere(1.0f, true), Pose{}, body);
    world.Simulate(kContactsStep);
    EXPECT_TRUE(listener.contacts.empty());
}

// Destroys a collider from inside a handler, as a game's trigger reaction may.
class DestroyingListener : public RecordingListener {
public:
    // Not owned, and must be set before the first step, because the handler uses it without a null
    // check.
    PhysicsWorld* world = nullptr;
    ColliderId toDestroy;

    void OnTriggerContact(ContactPhase phase, const ContactPair& pair) override {
        // Recorded before anything is destroyed, so the report that triggers the destruction is
        // kept too.
        RecordingListener::OnTriggerContact(phase, pair);
        // The handler runs again on later reports, when the handle is already stale; this check
        // makes the destruction happen once.
        if (world->IsValid(toDestroy)) {
            world->DestroyCollider(toDestroy);
        }
    }
};

TEST(PhysicsWorldContacts, AColliderDestroyedByAHandlerGetsNoFurtherReports) {
    PhysicsWorld world;
    DestroyingListener listener;
    listener.world = &world;
    world.SetContactListener(&listener);
    ColliderId trigger = world.CreateCollider(Box(glm::vec3(4.0f), true), At(0, 0, 0));
    // The trigger reaches from -2 to 2, so both movers at -1 and 1 overlap it in the first step.
    // Without the destruction each would be due an Enter and a Stay.
    Placed first = Place(world, Kind::Kinematic, Sphere(0.25f), At(-1, 0, 0));
    Placed second = Place(world, Kind::Kinematic, Sphere(0.25f), At(1, 0, 0));
    listener.toDestroy = second.collider;
    world.Simulate(kContactsStep);
    world.Simulate(kContactsStep);

    // Pairs are reported in slot order: the first mover's Enter comes first and destroys the second.
    EXPECT_EQ(listener.PhasesOf(first.collider, trigger), "ES");
    EXPECT_EQ(listener.PhasesOf(second.collider, trigger), "");
}

// Steps the world from inside its own step. The handler does not catch what Simulate throws, so
// the exception passes out through the outer Simulate to the test.
class ReenteringListener : public RecordingListener {
public:
    PhysicsWorld* world = nullptr;
    void OnTriggerContact(ContactPhase, const ContactPair&) override { world->Simulate(kContactsStep); }
};

TEST(PhysicsWorldContacts, SteppingFromAHandlerIsRefusedAndLeavesTheWorldUsable) {
    PhysicsWorld world;
    ReenteringListener listener;
    listener.world = &world;
    world.SetContactListener(&listener);
    world.CreateCollider(Box(glm::vec3(2.0f), true), At(0, 0, 0));
    Place(world, Kind::Kinematic, Sphere(0.25f), At(0, 0, 0));

    EXPECT_THROW(world.Simulate(kContactsStep), std::logic_error);
    // The listener has to go first, or a report in the next step would step the world from the
    // handler again. The step after it succeeds only if the exception did not leave the world
    // marked as still stepping.
    world.SetContactListener(nullptr);
    EXPECT_NO_THROW(world.Simulate(kContactsStep));
}

TEST(PhysicsWorldContacts, NothingMovesOrTouchesUntilTheWorldIsStepped) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    ColliderId trigger = world.CreateCollider(Box(glm::vec3(2.0f), true), At(0, 0, 0));
    BodyId body = world.CreateBody(BodyDesc{}, At(0, 0, 0));
    ColliderId ball = world.CreateCollider(Sphere(0.5f), Pose{}, body);
    // A step of zero length must do nothing: no Enter, although the ball already overlaps the
    // trigger, and no fall, although gravity acts on it. The real step below then brings both.
    world.Simulate(0.0f);
    EXPECT_EQ(listener.PhasesOf(ball, trigger), "");
    EXPECT_EQ(world.BodyPose(body).position, glm::vec3(0, 0, 0));

    world.Simulate(kContactsStep);
    EXPECT_EQ(listener.PhasesOf(ball, trigger), "E");
    EXPECT_LT(world.BodyPose(body).position.y, 0.0f);
}

} // namespace
} // namespace Quillon
