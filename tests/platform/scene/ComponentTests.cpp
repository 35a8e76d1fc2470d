#include "TestBehaviours.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon::SceneTests {
namespace {

// An interface implemented by behaviours, found by GetComponents like a base class.
class IExtender {
public:
    virtual ~IExtender() = default;
    virtual int Weight() const = 0;
};

class HeavyRecorder : public Recorder, public IExtender {
public:
    int Weight() const override { return 3; }
};

class Components : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(a.GetComponent("Recorder"), a.GetComponent<Recorder>());

    EXPECT_EQ(root.GetComponentsInChildren<MessageReceiver>().size(), 4u);
    EXPECT_EQ(root.GetComponentsInChildren<MessageReceiver>(true).size(), 5u);
    EXPECT_EQ(root.GetComponents<Behaviour>().size(), 2u);

    auto& heavy = a.AddComponent<HeavyRecorder>();
    std::vector<IExtender*> extenders = a.GetComponents<IExtender>();
    ASSERT_EQ(extenders.size(), 1u);
    EXPECT_EQ(extenders[0], &heavy);
    EXPECT_EQ(world.scenes().FindObjectsOfType<IExtender>().size(), 1u);
}

TEST_F(Components, SendMessageReachesTheObjectAndItsActiveChildrenThatHandleIt) {
    SceneObject& root = world.Find("Root");
    EXPECT_EQ(root.SendMessage("Ping"), 3); // Root, B, C; A handles "Other"; Off is inactive
    EXPECT_EQ(world.Get<MessageReceiver>("Root/B/C").received, 1);
    EXPECT_EQ(world.Find("Root/Off").GetComponent<MessageReceiver>()->received, 0);
    EXPECT_EQ(root.SendMessage("Nobody"), 0);
    EXPECT_EQ(world.Find("Root/B").SendMessage("Ping"), 2);
}

TEST_F(Components, RefsNoticeTheirTargetsDestruction) {
    Ref<Counter> counter(world.Get<Counter>("Root"));
    Ref<Transform> transform(world.Find("Root/B").transform());
    EXPECT_EQ(counter.get(), &world.Get<Counter>("Root"));
    Destroy(world.Find("Root"));
    world.RunFrame();
    EXPECT_FALSE(counter);
    EXPECT_FALSE(transform);
    EXPECT_THROW((void)counter->updates, std::logic_error);
}

} // namespace
} // namespace Quillon::SceneTests
