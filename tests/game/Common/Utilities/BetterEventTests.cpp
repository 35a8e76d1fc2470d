/*
 * Checks the callback list of BetterEvent: the order of calls, removal of equal callbacks,
 * additions made while it is invoking, and the refusal of empty callbacks. Listeners append their
 * name to a string owned by the fixture, so the order of calls reads off as text. The free handler
 * has no object to carry a pointer, so it reaches the same string through a file-level pointer
 * that the fixture sets before a test and clears after it.
 */
#include "game/Common/Utilities/BetterEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Quillon;

namespace {

// Null outside a running BetterEventTest, so FreeHandler must not be called elsewhere: it
// dereferences this unchecked.
std::string* gLog = nullptr;
void FreeHandler() {
    *gLog += "free ";
}

struct Listener {
    std::string name;
    std::string* log;
    void OnEvent() { *log += name + " "; }
    void OnOther() { *log += name + "-other "; }
    void OnValue(int value) { *log += name + "=" + std::to_string(value) + " "; }
    void OnConst() const { *log += name + "-const "; }
};

struct DerivedListener : Listener {};

class BetterEventTest : public ::testing::Test {
protected:
    std::string log;
    Listener a{"a", &log};
    Listener b{"b", &log};

    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
};

} // namespace

TEST_F(BetterEventTest, CallbacksRunInTheOrderAddedDuplicatesIncluded) {
    BetterEvent<> event(10);
    event.Add(&b, &Listener::OnEvent);
    event.Add(&a, &Listener::OnEvent);
    event.Add(&FreeHandler);
    event.Add(&b, &Listener::OnEvent);
    event.Invoke();
    EXPECT_EQ(log, "b a free b ");
}

TEST_F(BetterEventTest, RemoveTakesOnlyTheFirstEqualCallback) {
    BetterEvent<> event;
    event.Add(&a, &Listener::OnEvent);
    event.Add(&b, &Listener::OnEvent);
    event.Add(&a, &Listener::OnOther);
    event.Add(&a, &Listener::OnEvent);
    event.Add(&FreeHandler);
    // Before this the calls are a, b, a-other, a, free. Taking out the first a leaves the last one
    // in place, hence "b a-other a".
    EXPECT_TRUE(event.Remove(&a, &Listener::OnEvent));
    EXPECT_TRUE(event.Remove(&FreeHandler));
    EXPECT_FALSE(event.Remove(&FreeHandler));
    EXPECT_FALSE(event.Remove(Delegate<>(&b, &Listener::OnOther))); // same object, other method
    event.Invoke();
    EXPECT_EQ(log, "b a-other a ");
    EXPECT_EQ(event.Count(), 3);
}

TEST_F(BetterEventTest, ACallbackAddedDuringInvokeIsCalledInTheSameInvoke) {
    BetterEvent<> event;
    struct Adder {
        BetterEvent<>* event;
        Listener* late;
        void OnEvent() { event->Add(late, &Listener::OnEvent); }
    } adder{&event, &b};
    event.Add(&adder, &Adder::OnEvent);
    // The list holds one callback when Invoke starts. Seeing b in the log means the loop also
    // reaches items appended while it runs.
    event.Invoke();
    EXPECT_EQ(log, "b ");
}

TEST_F(BetterEventTest, OneArgumentEventsPassItAndTellWhatTheyContain) {
    BetterEvent<int> event;
    event.Add(&a, &Listener::OnValue);
    EXPECT_TRUE(event.Contains(&a, &Listener::OnValue));
    EXPECT_FALSE(event.Contains(&b, &Listener::OnValue));
    event.Invoke(7);
    EXPECT_EQ(log, "a=7 ");
}

TEST_F(BetterEventTest, ConstMethodsAndMethodsInheritedByTheObjectsClassCompareAlike) {
    BetterEvent<> event;
    DerivedListener derived;
    derived.name = "d";
    derived.log = &log;
    const Listener& constA = a;
    event.Add(&constA, &Listener::OnConst);
    event.Add(&derived, &Listener::OnEvent);
    event.Invoke();
    // Added through the derived pointer, removed through a base pointer: equality must not depend
    // on the static type used.
    EXPECT_TRUE(event.Remove(static_cast<Listener*>(&derived), &Listener::OnEvent));
    EXPECT_TRUE(event.Remove(&a, &Listener::OnConst));
    EXPECT_EQ(event.Count(), 0);
    EXPECT_EQ(log, "a-const d ");
}

TEST_F(BetterEventTest, AnEmptyCallbackIsRefused) {
    BetterEvent<> event;
    EXPECT_THROW(event.Add(Delegate<>()), std::invalid_argument);
    EXPECT_THROW(event.Add(static_cast<Listener*>(nullptr), &Listener::OnEvent), std::invalid_argument);
    // std::invalid_argument derives from std::logic_error, so this check would accept either.
    EXPECT_THROW(Delegate<>()(), std::logic_error);
}
