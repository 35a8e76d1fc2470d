/*
 * Exercises component lookup, message sending and weak references on one small object tree. The
 * fixture loads the tree anew for each test, and the tests then add, destroy or move parts of it.
 * Lookups are tried by exact type, base class, interface and registered name, on the object
 * itself, upwards and downwards. The cached upward lookup gets the most attention, because a stale
 * answer would hand out the wrong component or a destroyed one.
 */
#include "TestBehaviours.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Quillon::SceneTests {
namespace {

// An interface implemented by behaviours, found by GetComponents like a base class.
class IExtender {
public:
    virtual ~IExtender() = default;
    virtual int Weight() const = 0;
};

// Derives from the interface beside the behaviour, so a lookup by IExtender has to convert between
// two unrelated bases of the same object.
class HeavyRecorder : public Recorder, public IExtender {
public:
    int Weight() const override { return 3; }
};

class Components : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared between tests and outlives the fixture, so entries of an earlier
        // test must go before the scene wakes its recorders.
        Journal().clear();
        world.LoadScene("Test", R"({"objects": [{"name": "Root",
            "components": [{"type": "MessageReceiver"}, {"type": "Counter"}],
            "children": [
                {"name": "A", "components": [{"type": "EarlyRecorder", "label": "a", "recordFrames": false},
                                             {"type": "MessageReceiver", "accepts": "Other"}]},
                {"name": "Off", "active": false, "components": [{"type": "MessageReceiver"}]},
                {"name": "B", "components": [{"type": "MessageReceiver"}],
                 "children": [{"name": "C", "components": [{"type": "MessageReceiver"}]}]}
            ]}]})");
    }
    Testing::SceneLoop world;
};

TEST_F(Components, AreFoundByTypeBaseClassAndInterface) {
    SceneObject& root = world.Find("Root");
    SceneObject& a = world.Find("Root/A");
    EXPECT_NE(a.GetComponent<Recorder>(), nullptr); // EarlyRecorder derives from Recorder
    EXPECT_EQ(a.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(a.GetComponentInParent<Counter>(), root.GetComponent<Counter>());
    EXPECT_EQ(a.GetComponent<Transform>(), &a.transform());
    // The registered name follows inheritance as the type does: "Recorder" finds the
    // EarlyRecorder.
    EXPECT_EQ(a.GetComponent("Recorder"), a.GetComponent<Recorder>());

    // Root, A, B and C make four; passing true adds the one on the inactive Off.
    EXPECT_EQ(root.GetComponentsInChildren<MessageReceiver>().size(), 4u);
    EXPECT_EQ(root.GetComponentsInChildren<MessageReceiver>(true).size(), 5u);
    // MessageReceiver and Counter; the Transform is a component but is not counted as a behaviour.
    EXPECT_EQ(root.GetComponents<Behaviour>().size(), 2u);

    auto& heavy = a.AddComponent<HeavyRecorder>();
    std::vector<IExtender*> extenders = a.GetComponents<IExtender>();
    ASSERT_EQ(extenders.size(), 1u);
    EXPECT_EQ(extenders[0], &heavy);
    EXPECT_EQ(world.scenes().FindObjectsOfType<IExtender>().size(), 1u);
}

TEST_F(Components, ACachedParentLookupFollowsEveryChangeOfTheHierarchyAbove) {
    // Root(Counter) / B / C, and a second root with a Counter of its own.
    SceneObject& root = world.Find("Root");
    SceneObject& b = world.Find("Root/B");
    SceneObject& c = world.Find("Root/B/C");
    SceneObject& other = SceneObject::Create("Other");
    Counter& otherCounter = other.AddComponent<Counter>();
    Counter* rootCounter = root.GetComponent<Counter>();
    // Filled in by the second step. The expected values are functions for this reason: they are
    // evaluated after the change, not while the table is built.
    Counter* bCounter = nullptr;

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<Counter*()> expected;
    };
    // Each step starts from the hierarchy the previous one left. Most of them change something
    // above C and not C itself, which is where a cache kept on the object could miss the change.
    const std::vector<Step> steps = {
        {"as loaded", [] {}, [&] { return rootCounter; }},
        {"a behaviour added between", [&] { bCounter = &b.AddComponent<Counter>(); },
         [&] { return bCounter; }},
        {"that behaviour destroyed",
         [&] {
             Destroy(*bCounter);
             // The destroyed counter has to be gone before the lookup, which then falls back from
             // B to the one on Root.
             world.RunFrame();
         },
         [&] { return rootCounter; }},
        {"the parent moved under another root", [&] { b.transform().SetParent(&other.transform()); },
         [&] { return &otherCounter; }},
        {"the object itself moved back", [&] { c.transform().SetParent(&root.transform()); },
         [&] { return rootCounter; }},
        {"the object moved to the scene root", [&] { c.transform().SetParent(nullptr); },
         [] { return static_cast<Counter*>(nullptr); }},
        {"a behaviour added on the object itself", [&] { c.AddComponent<Counter>(); },
         [&] { return c.GetComponent<Counter>(); }},
    };
    for (const Step& step : steps) {
        step.change();
        // This lookup also fills the cache for the next step, so each change is tried against a
        // remembered answer. The line after it compares with the uncached search, including
        // inactive objects.
        EXPECT_EQ(c.CachedComponentInParent<Counter>(), step.expected()) << step.what;
        EXPECT_EQ(c.CachedComponentInParent<Counter>(), c.GetComponentInParent<Counter>(true)) << step.what;
    }
}

TEST_F(Components, ACachedParentLookupOfAnotherTypeIsNotAnsweredFromTheFirst) {
    SceneObject& c = world.Find("Root/B/C");
    // The first lookup remembers Root's counter; the next ones ask for other types on the same
    // object and must search for themselves.
    EXPECT_EQ(c.CachedComponentInParent<Counter>(), world.Find("Root").GetComponent<Counter>());
    EXPECT_EQ(c.CachedComponentInParent<MessageReceiver>(), c.GetComponent<MessageReceiver>());
    // The only Recorder is on A, a sibling branch, so the way up from C meets none.
    EXPECT_EQ(c.CachedComponentInParent<Recorder>(), nullptr);
}

TEST_F(Components, SendMessageReachesTheObjectAndItsActiveChildrenThatHandleIt) {
    SceneObject& root = world.Find("Root");
    EXPECT_EQ(root.SendMessage("Ping"), 3); // Root, B, C; A handles "Other"; Off is inactive
    EXPECT_EQ(world.Get<MessageReceiver>("Root/B/C").received, 1);
    EXPECT_EQ(world.Find("Root/Off").GetComponent<MessageReceiver>()->received, 0);
    EXPECT_EQ(root.SendMessage("Nobody"), 0);
    // B and C: a message travels down from the object it is sent to, not up to Root.
    EXPECT_EQ(world.Find("Root/B").SendMessage("Ping"), 2);
}

TEST_F(Components, RefsNoticeTheirTargetsDestruction) {
    Ref<Counter> counter(world.Get<Counter>("Root"));
    Ref<Transform> transform(world.Find("Root/B").transform());
    EXPECT_EQ(counter.get(), &world.Get<Counter>("Root"));
    Destroy(world.Find("Root"));
    // Destroying Root takes B with it, so after the frame both references are empty though only
    // the root was named.
    world.RunFrame();
    EXPECT_FALSE(counter);
    EXPECT_FALSE(transform);
    // Using an empty reference throws instead of reading a destroyed object; the cast only
    // silences the unused value.
    EXPECT_THROW((void)counter->updates, std::logic_error);
}

} // namespace
} // namespace Quillon::SceneTests
