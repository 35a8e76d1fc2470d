/*
 * Checks which entities a matcher selects, how a group orders and reports them, and which
 * combinations of matchers are accepted. The tests put components on entities, ask the context for
 * the group of a matcher and compare the creation indices found there. Matchers may be built from
 * other matchers, but the result has to fit one all-of, one any-of and one none-of part; a
 * combination that does not fit throws EcsException.
 */
#include "TestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// Numbering starts at 0 in a new context, so expected groups can be written as small numbers
// instead of pointers. Narrowing the index to int loses nothing with the few entities made here.
std::vector<int> CreationIndices(std::span<TestEntity* const> entities) {
    std::vector<int> indices;
    for (TestEntity* entity : entities) {
        indices.push_back(entity->creationIndex());
    }
    return indices;
}

// Records the kind of each callback with the entity's creation index in a single list, so the
// order between different kinds of event can be checked too.
struct RecordingObserver : IGroupObserver<TestEntity> {
    std::vector<std::string> events;
    void OnEntityAdded(Group<TestEntity>&, TestEntity& e, int, IComponent*) override {
        events.push_back("added " + std::to_string(e.creationIndex()));
    }
    void OnEntityRemoved(Group<TestEntity>&, TestEntity& e, int, IComponent*) override {
        events.push_back("removed " + std::to_string(e.creationIndex()));
    }
    void OnEntityUpdated(Group<TestEntity>&, TestEntity& e, int, IComponent*, IComponent*) override {
        events.push_back("updated " + std::to_string(e.creationIndex()));
    }
};
} // namespace

TEST(Matcher, AllOfAnyOfAndNoneOfCombine) {
    TestContext context;
    TestEntity* valueOnly = context.CreateEntity();
    valueOnly->AddValue(1);
    TestEntity* valueAndName = context.CreateEntity();
    valueAndName->AddValue(1);
    valueAndName->AddName("a");
    TestEntity* valueAndFlag = context.CreateEntity();
    valueAndFlag->AddValue(1);
    valueAndFlag->isFlag(true);

    struct Case {
        Matcher matcher;
        std::vector<int> expected;
    };
    // Entity 0 has only the value, 1 also has a name and 2 also has the flag. In the last case all
    // three have the value, the any-of part leaves 1 and 2, and the none-of part drops 1 for its
    // name.
    const std::vector<Case> cases = {
        {Matcher::AllOf({kValue}), {0, 1, 2}},
        {Matcher::AllOf({kValue, kName}), {1}},
        {Matcher::AnyOf({kName, kFlag}), {1, 2}},
        {Matcher::AllOf({kValue}).NoneOf({kFlag}), {0, 1}},
        {Matcher::AllOf({kValue}).AndAnyOf({kName, kFlag}).NoneOf({kName}), {2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreationIndices(context.GetGroup(c.matcher).GetEntities()), c.expected)
            << c.matcher.ToString();
    }
}

TEST(Group, IsCachedPerMatcherAndKeepsAscendingCreationOrder) {
    TestContext context;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 5; ++i) {
        entities.push_back(context.CreateEntity());
    }
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    // The second matcher is a separate but equal object, so the cache must compare what matchers
    // contain.
    EXPECT_EQ(&group, &context.GetGroup(Matcher::AllOf({kValue})));
    // The values arrive out of order and entity 2 is left out for now, so the group cannot simply
    // keep the order of arrival.
    for (int i : {4, 1, 3, 0}) {
        entities[i]->AddValue(i);
    }
    EXPECT_EQ(CreationIndices(group.GetEntities()), (std::vector<int>{0, 1, 3, 4}));
    entities[0]->RemoveComponent(kValue);
    // This late entity has to go between 1 and 3, not at the end.
    entities[2]->AddValue(2);
    EXPECT_EQ(CreationIndices(group.GetEntities()), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Group, ReportsAddedRemovedAndReplacedAsRemovedAddedUpdated) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    RecordingObserver observer;
    group.AddObserver(&observer);
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    // One replace makes three events, removed, added and updated, so an observer that handles only
    // additions and removals still learns of it.
    entity->ReplaceValue(2);
    entity->RemoveComponent(kValue);
    entity->AddName("not in the group");
    group.RemoveObserver(&observer);
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"added 0", "removed 0", "added 0", "updated 0", "removed 0"}));
}

TEST(Group, GetSingleEntityIsNothingForNoneAndAnErrorForTwo) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kFlag}));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    context.CreateEntity()->isFlag(true);
    EXPECT_NE(group.GetSingleEntity(), nullptr);
    context.CreateEntity()->isFlag(true);
    EXPECT_THROW(group.GetSingleEntity(), EcsException);
}

TEST(Matcher, MatchersMadeOfMatchersKeepEveryPartOrAreRefused) {
    TestContext context;
    TestEntity* valueOnly = context.CreateEntity();
    valueOnly->AddValue(1);
    TestEntity* valueAndName = context.CreateEntity();
    valueAndName->AddValue(1);
    valueAndName->AddName("a");
    TestEntity* valueAndFlag = context.CreateEntity();
    valueAndFlag->AddValue(1);
    valueAndFlag->isFlag(true);

    struct Case {
        Matcher matcher;
        std::vector<int> expected;
    };
    // The cases below call NoneOf and AndAnyOf on this constant again and again, which works
    // because they return a new matcher and leave this one as it is.
    const Matcher value = Matcher::AllOf({kValue});
    // In the third case the parts combine to value, name or flag, and no flag: entity 0 fails the
    // any-of and 2 the none-of, so 1 is left. In the fourth, any-ofs with a single item are plain
    // requirements, and no entity has both name and flag. The fifth has two any-ofs, accepted
    // because they list the same items in a different order.
    const std::vector<Case> cases = {
        {Matcher::AllOf({value.NoneOf({kName})}), {0, 2}},
        {Matcher::AllOf({value, Matcher::AnyOf({kName, kFlag})}), {1, 2}},
        {Matcher::AllOf({value.AndAnyOf({kName, kFlag}), value.NoneOf({kFlag})}), {1}},
        {Matcher::AllOf({Matcher::AnyOf({kName}), Matcher::AnyOf({kFlag})}), {}},
        {Matcher::AllOf({Matcher::AnyOf({kName, kFlag}), value.AndAnyOf({kFlag, kName})}), {1, 2}},
        {Matcher::AnyOf({Matcher::AnyOf({kName}), Matcher::AllOf({kFlag})}), {1, 2}},
        {value.AndAnyOf({Matcher::AnyOf({kName}), Matcher::AllOf({kFlag})}), {1, 2}},
        {value.NoneOf({Matcher::AnyOf({kName, kFlag})}), {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreationIndices(context.GetGroup(c.matcher).GetEntities()), c.expected)
            << c.matcher.ToString();
    }
    // The nested form reduces to the same matcher as the plain one, so both lead to the same
    // cached group.
    EXPECT_EQ(&context.GetGroup(Matcher::AllOf({value.NoneOf({kName})})),
              &context.GetGroup(value.NoneOf({kName})));

    // Parts that no single matcher can express: an any-of of compound conditions, or two any-ofs.
    const std::vector<std::function<Matcher()>> refused = {
        [] {
            // Flattening this to value or name would let in an entity that has only one of them.
            return Matcher::AnyOf({Matcher::AllOf({kValue, kName})});
        },
        [&] { return Matcher::AnyOf({value.NoneOf({kFlag})}); },
        [] { return Matcher::AnyOf({Matcher()}); },
        [] {
            // Each any-of needs its own match. Merged into name, flag or value, they would accept
            // an entity with only a name, which fails the second.
            return Matcher::AllOf({Matcher::AnyOf({kName, kFlag}), Matcher::AnyOf({kValue, kFlag})});
        },
        [&] {
            return value.AndAnyOf({Matcher::AllOf({kName, kFlag})});
        },
        [&] {
            // Excluding entities that have both name and flag is not the same as excluding those
            // that have either.
            return value.NoneOf({Matcher::AllOf({kName, kFlag})});
        },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // Each matcher is built inside its function, so the exception is raised here, where it is
        // expected, and not while the list is set up.
        EXPECT_THROW(refused[i](), EcsException) << "case " << i;
    }
    try {
        context.GetGroup(Matcher::AnyOf({Matcher::AllOf({kValue, kName})}));
        ADD_FAILURE() << "a compound any-of argument was accepted";
    } catch (const EcsException& error) {
        // The message has to quote the part that was refused, with its component numbers.
        EXPECT_NE(error.message().find("AllOf(0, 1)"), std::string::npos) << error.what();
    }
}
