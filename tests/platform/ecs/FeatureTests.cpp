/*
 * Checks the order in which a Feature runs its systems and what it reports when one of them
 * throws. Add constructs a system and enters it in the list of each role it implements; a nested
 * feature has all four roles and runs its own members at its position. The test systems write to
 * one shared log, which shows the order across the whole tree. An exception reaches the caller,
 * and the feature that was run keeps the name of the failed system until it is taken.
 */
#include "platform/ecs/Feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;

namespace {
using Log = std::vector<std::string>;

class ExecuteOnly : public IExecuteSystem {
public:
    ExecuteOnly(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Execute() override { _log.push_back("execute " + _name); }

private:
    // Held by reference, so the log has to outlive the system; the tests declare it before the
    // feature.
    Log& _log;
    std::string _name;
};

class AllRoles : public IInitializeSystem,
                 public IExecuteSystem,
                 public ICleanupSystem,
                 public ITearDownSystem {
public:
    AllRoles(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Initialize() override { _log.push_back("initialize " + _name); }
    void Execute() override { _log.push_back("execute " + _name); }
    void Cleanup() override { _log.push_back("cleanup " + _name); }
    void TearDown() override { _log.push_back("teardown " + _name); }

private:
    Log& _log;
    std::string _name;
};
} // namespace

TEST(Feature, RunsMembersInInsertionOrderWithANestedFeatureAtItsPosition) {
    Log log;
    Feature root("root");
    root.Add<AllRoles>(log, "a");
    Feature& nested = root.Add<Feature>("nested");
    nested.Add<ExecuteOnly>(log, "b");
    nested.Add<AllRoles>(log, "c");
    root.Add<ExecuteOnly>(log, "d");

    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    // In the execute pass b and c run between a and d, where the nested feature was added. The
    // systems b and d are absent from the other passes because they only have the execute role.
    EXPECT_EQ(log, (Log{"initialize a", "initialize c", "execute a", "execute b", "execute c", "execute d",
                        "cleanup a", "cleanup c", "teardown a", "teardown c"}));
}

TEST(Feature, PutsASystemOnlyInTheListsOfItsRoles) {
    Log log;
    Feature feature;
    feature.Add<ExecuteOnly>(log, "x");
    feature.Add<Feature>();
    // The nested feature is empty but still counts in each list, which gives two here and one in
    // each of the others.
    EXPECT_EQ(feature.executeSystems().size(), 2u);
    EXPECT_EQ(feature.initializeSystems().size(), 1u);
    EXPECT_EQ(feature.cleanupSystems().size(), 1u);
    EXPECT_EQ(feature.tearDownSystems().size(), 1u);
}

namespace {
class Throwing : public IExecuteSystem {
public:
    void Execute() override { throw std::runtime_error("boom"); }
};
} // namespace

TEST(Feature, AThrowingSystemEndsThePassAndIsNamedForWhoeverCatches) {
    Log log;
    Feature root;
    Feature& nested = root.Add<Feature>("nested");
    nested.Add<Throwing>();
    root.Add<ExecuteOnly>(log, "after");
    EXPECT_THROW(root.Execute(), std::runtime_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(root.TakeFailedSystemName(), "(anonymous namespace)::Throwing");
    // Taking the name also clears it.
    EXPECT_EQ(root.TakeFailedSystemName(), "");
}

namespace {
// The number makes each instantiation a separate type, so the reported type name tells which
// system threw. The flag is kept by reference so that a test can switch it between passes.
template <int N>
class ThrowsWhen : public IExecuteSystem {
public:
    explicit ThrowsWhen(const bool& on) : _on(on) {}
    void Execute() override {
        if (_on) {
            throw std::runtime_error("boom");
        }
    }

private:
    const bool& _on;
};
} // namespace

TEST(Feature, AFailureIsNamedByTheTreeThatRanItAndANestedFeatureKeepsNoStaleName) {
    bool first = true;
    bool second = false;
    Feature root;
    Feature& nested = root.Add<Feature>("nested");
    nested.Add<ThrowsWhen<1>>(first);
    nested.Add<ThrowsWhen<2>>(second);
    Feature other;

    EXPECT_THROW(root.Execute(), std::runtime_error);
    EXPECT_EQ(other.TakeFailedSystemName(), "");
    first = false;
    second = true;
    EXPECT_THROW(root.Execute(), std::runtime_error); // the first failure is not taken yet
    // The second pass threw from ThrowsWhen<2>, but a name that has not been taken is not replaced
    // by a later failure.
    EXPECT_EQ(root.TakeFailedSystemName(), "(anonymous namespace)::ThrowsWhen<1>");
    first = true;
    second = false;
    EXPECT_THROW(root.Execute(), std::runtime_error);
    // Had the nested feature kept ThrowsWhen<2> from the second pass, that stale name could come
    // out here instead of the system that threw just now.
    EXPECT_EQ(root.TakeFailedSystemName(), "(anonymous namespace)::ThrowsWhen<1>");
}
