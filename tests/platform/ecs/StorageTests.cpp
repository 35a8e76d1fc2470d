// The component storage seen from outside: slots past the first word of bits, references that
// stay put, holds on the typed path generated entities use, retains and group order under churn.
#include "TestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// With 64 bits to a word, 150 slots take three words: 0 to 63, 64 to 127 and 128 to 149.
constexpr int kWide = 150;

struct PointComponent final : IComponent {
    int x = 0;
    int y = 0;
    void Assign(int newX, int newY) {
        x = newX;
        y = newY;
    }
};

struct LabelComponent final : IComponent {
    std::string text;
    void Assign(const std::string& newText) { text = newText; }
};

// Entities the way generated ones are made: typed reads and PutFields, on any slot.
class WideEntity final : public Entity {
public:
    // The slot number does not carry the component's type, so callers keep to one type per slot:
    // labels go only into kLabel, points into the slots below it.
    const PointComponent& point(int index) const { return Get<PointComponent>(index); }
    void AddPoint(int index, int x, int y) { PutFields<PointComponent>(index, ComponentChange::Add, x, y); }
    void ReplacePoint(int index, int x, int y) {
        PutFields<PointComponent>(index, ComponentChange::Replace, x, y);
    }
    const LabelComponent& label(int index) const { return Get<LabelComponent>(index); }
    void AddLabel(int index, const std::string& text) {
        PutFields<LabelComponent>(index, ComponentChange::Add, text);
    }
    void ReplaceLabel(int index, const std::string& text) {
        PutFields<LabelComponent>(index, ComponentChange::Replace, text);
    }
};

ContextInfo WideInfo() {
    ContextInfo info{"Wide", {}, {}};
    // One name per slot, "C0" to "C149", so an entity's text shows which slots are filled.
    for (int index = 0; index < kWide; ++index) {
        info.componentNames.push_back("C" + std::to_string(index));
    }
    return info;
}

class WideContext final : public Context<WideEntity> {
public:
    // Creation indices start at 0, so the first entity prints as Entity_0 and the second as
    // Entity_1.
    WideContext() : Context(kWide, 0, WideInfo()) {}
};

constexpr int kLabel = 149; // the last slot, in the third word of bits

// Reads the indices in the order the group hands out its entities, without sorting, so comparing
// the result checks the group's order as well as its members.
std::vector<std::int64_t> CreationOrder(std::span<TestEntity* const> entities) {
    std::vector<std::int64_t> indices;
    for (TestEntity* entity : entities) {
        indices.push_back(entity->creationIndex());
    }
    return indices;
}
} // namespace

// `before` has the lower creation index but gains each component second. It must still come first
// in the group, which shows that order follows creation and not the moment of joining.
TEST(Storage, ComponentSlotsPastTheFirstWordOfBitsBehaveLikeTheFirst) {
    WideContext context;
    WideEntity* before = context.CreateEntity();
    WideEntity* entity = context.CreateEntity();
    // Both sides of each word boundary, 63 and 64, 127 and 128, with the first slot and the last
    // one below kLabel.
    for (int index : {0, 63, 64, 127, 128, 148}) {
        Group<WideEntity>& group = context.GetGroup(Matcher::AllOf({index}));
        entity->AddPoint(index, index, -index);
        before->AddPoint(index, 1, 1);
        EXPECT_TRUE(entity->HasComponent(index)) << index;
        EXPECT_EQ(entity->point(index).x, index);
        EXPECT_EQ(group.GetEntities().size(), 2u) << index;
        EXPECT_EQ(group.GetEntities()[0], before) << index;
        // `before` keeps its point in all six slots while `entity` drops each one. That is why
        // `entity` has just two components after the point and the label added below.
        entity->RemoveComponent(index);
        EXPECT_FALSE(entity->HasComponent(index)) << index;
        EXPECT_FALSE(group.ContainsEntity(entity)) << index;
        EXPECT_EQ(before->point(index).y, 1) << "a neighbour's slot is its own";
    }
    entity->AddPoint(64, 0, 0);
    entity->AddLabel(kLabel, "last");
    EXPECT_EQ(entity->componentCount(), 2);
    EXPECT_EQ(entity->ToString(), "Entity_1(C64, C149)");
    entity->Destroy();
    EXPECT_EQ(entity->componentCount(), 0);
}

TEST(Storage, AComponentStaysWhereItIsWhileOtherEntitiesGainTheSameComponent) {
    WideContext context;
    WideEntity* entity = context.CreateEntity();
    entity->AddLabel(kLabel, "kept");
    const LabelComponent& label = entity->label(kLabel);
    // Enough additions to make growing storage allocate repeatedly. If growth moved components,
    // the reference taken above would dangle.
    for (int i = 0; i < 3000; ++i) {
        context.CreateEntity()->AddLabel(kLabel, "other " + std::to_string(i));
    }
    EXPECT_EQ(&entity->label(kLabel), &label);
    EXPECT_EQ(label.text, "kept");
    // Nothing holds the label here, so the new text shows through the old reference. With a hold,
    // the next test expects the opposite.
    entity->ReplaceLabel(kLabel, "replaced");
    EXPECT_EQ(label.text, "replaced") << "a replace writes the component the entity has";
}

// The held instances must keep 1 and "first" through two kinds of write: a replace on the living
// entity, then an add after the entity was destroyed and handed out again. Reads through the
// entity must meanwhile give the new values.
TEST(Storage, AHeldComponentIsWrittenNeitherByAReplaceNorByAnAddOnItsReusedSlot) {
    WideContext context;
    WideEntity* entity = context.CreateEntity();
    entity->AddPoint(3, 1, 1);
    entity->AddLabel(kLabel, "first");
    const PointComponent& point = entity->point(3);
    const LabelComponent& label = entity->label(kLabel);
    {
        // The holds last until the end of this block. The checks after it depend on both having
        // been released.
        ComponentHold<WideEntity> holdPoint(context, &point);
        ComponentHold<WideEntity> holdLabel(context, &label);
        entity->ReplacePoint(3, 2, 2);
        entity->ReplaceLabel(kLabel, "second");
        EXPECT_EQ(point.x, 1);
        EXPECT_EQ(label.text, "first");
        EXPECT_EQ(entity->point(3).x, 2);
        EXPECT_EQ(entity->label(kLabel).text, "second");

        entity->Destroy();
        WideEntity* reused = context.CreateEntity();
        // The rest makes sense only if the same entity object came back, so a different one ends
        // the test here.
        ASSERT_EQ(reused, entity);
        reused->AddPoint(3, 3, 3);
        reused->AddLabel(kLabel, "third");
        EXPECT_EQ(point.x, 1);
        EXPECT_EQ(label.text, "first");
        EXPECT_EQ(reused->point(3).y, 3);
        EXPECT_EQ(reused->label(kLabel).text, "third");
    }
    // Once nothing holds the instances, the entity's components are back in them.
    EXPECT_EQ(&entity->point(3), &point);
    EXPECT_EQ(&entity->label(kLabel), &label);
    // No write happens between the release and this read, yet the instance goes from 1 to 3:
    // releasing the hold brings the entity's current value into the original instance.
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(label.text, "third");
    // With the hold gone, a replace writes in place again.
    entity->ReplacePoint(3, 4, 4);
    EXPECT_EQ(point.x, 4);
}

TEST(Storage, RetainsAreCountedAndNamedForFrameworkAndPlainOwnersAlike) {
    TestContext context;
    // The collector has to exist before the value is added, or it would not collect the entity and
    // the count below would be 2 instead of 3.
    Collector<TestEntity> collector = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    TestEntity* entity = context.CreateEntity();
    int plainOwner = 0;
    entity->AddValue(1);
    // An owner is identified by its address alone, so a local int will do.
    entity->Retain(&plainOwner);
    EXPECT_EQ(entity->retainCount(), 3); // the context, the collector and the plain owner
    EXPECT_TRUE(entity->IsRetainedBy(&context));
    EXPECT_TRUE(entity->IsRetainedBy(&collector));
    EXPECT_TRUE(entity->IsRetainedBy(&plainOwner));
    // Clearing gives back the collector's retain, 3 to 2, and Destroy then gives back the
    // context's, 2 to 1.
    collector.ClearCollectedEntities();
    EXPECT_FALSE(entity->IsRetainedBy(&collector));
    entity->Destroy();
    EXPECT_FALSE(entity->IsRetainedBy(&context));
    EXPECT_EQ(entity->retainCount(), 1);
    EXPECT_NE(context.CreateEntity(), entity) << "still held by the plain owner";
    entity->Release(&plainOwner);
    // The plain owner's one retain is already gone, so a second release throws. The entity is free
    // by then, and the next CreateEntity hands it out.
    EXPECT_THROW(entity->Release(&plainOwner), EcsException);
    EXPECT_EQ(context.CreateEntity(), entity);
}

// Of 300 entities, the 100 at multiples of 3 lose their value and the 34 at multiples of 9 regain
// it. The group must end with 200 + 34 = 234 members in creation order.
TEST(Storage, GroupsKeepCreationOrderThroughManyRemovalsAndLateAdditions) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 300; ++i) {
        entities.push_back(context.CreateEntity());
    }
    std::vector<int> order(entities.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        order[i] = i;
    }
    // The fixed seed repeats the same shuffle on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    for (int i : order) {
        entities[i]->AddValue(i);
    }
    for (int i = 0; i < 300; i += 3) {
        entities[i]->RemoveComponent(kValue);
    }
    // The context starts counting at 0 and made the entities in a row, so an entity's place in the
    // vector is also its creation index.
    std::vector<std::int64_t> expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0 || i % 9 == 0) {
            expected.push_back(i);
        }
    }
    for (int i = 297; i >= 0; i -= 9) {
        entities[i - i % 9]->AddValue(i); // every ninth comes back, latest first
    }
    EXPECT_EQ(CreationOrder(group.GetEntities()), expected);
    EXPECT_EQ(group.count(), static_cast<int>(expected.size()));
    for (int i = 0; i < 300; ++i) {
        // Three cases: 1 was never removed, 3 was removed and stays out, 9 was removed and came
        // back.
        EXPECT_EQ(group.ContainsEntity(entities[i]), i % 3 != 0 || i % 9 == 0) << i;
    }
}

// Compares two routes to the same answer after every change: the membership a group keeps up to
// date, and its matcher applied afresh to each entity.
TEST(Storage, GroupsWhoseConditionsSpanWordsOfBitsHoldExactlyWhatTheirMatcherMatches) {
    WideContext context;
    // Two slots from each of the three words, so that matchers such as AllOf({3, 70}) need bits
    // from more than one word.
    const std::vector<int> slots = {3, 63, 64, 70, 128, 140};
    const std::vector<Matcher> matchers = {
        Matcher::AllOf({3, 70}),
        Matcher::AllOf({64}).NoneOf({128}),
        Matcher::AnyOf({63, 140}),
        Matcher::AllOf({3}).AndAnyOf({64, 128}).NoneOf({63, 140}),
        Matcher::AnyOf({3, 70}).NoneOf({64}),
        Matcher::AllOf({128, 140}).AndAnyOf({63, 70}),
    };
    // The groups are created while the context is empty, so every member they get comes from the
    // later adds and removals.
    std::vector<Group<WideEntity>*> groups;
    for (const Matcher& matcher : matchers) {
        groups.push_back(&context.GetGroup(matcher));
    }
    std::vector<WideEntity*> entities;
    for (int i = 0; i < 8; ++i) {
        entities.push_back(context.CreateEntity());
    }
    std::mt19937 random(11);
    for (int step = 0; step < 600; ++step) {
        WideEntity* entity = entities[random() % entities.size()];
        const int slot = slots[random() % slots.size()];
        // Toggling keeps each step valid: a filled slot is emptied and an empty one filled. Each
        // of the 600 steps therefore changes one of the 8 x 6 entity and slot pairs.
        if (entity->HasComponent(slot)) {
            entity->RemoveComponent(slot);
        } else {
            entity->AddPoint(slot, step, 0);
        }
        for (std::size_t g = 0; g < groups.size(); ++g) {
            int members = 0;
            for (WideEntity* each : entities) {
                const bool matches = matchers[g].Matches(*each);
                members += matches ? 1 : 0;
                // Stops at the first difference. The seed is fixed, so the step number in the
                // message leads back to the same change.
                ASSERT_EQ(groups[g]->ContainsEntity(each), matches)
                    << matchers[g].ToString() << " after step " << step << " on " << each->ToString();
            }
            // Membership of the eight entities could be right while the group's own tally is off,
            // for example after counting one twice.
            ASSERT_EQ(groups[g]->count(), members) << matchers[g].ToString();
        }
    }
}
