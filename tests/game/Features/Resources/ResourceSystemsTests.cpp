/*
 * Follows resources through whole passes of the systems: loaded at start, collected into a round,
 * banked on a win or forfeited on a loss, and saved. Entering Gameplay and running a pass opens a
 * round at zero, and later passes add collected pickups to it. Banking comes after saving within a
 * pass, so a banked round reaches the store one pass later. The tests count passes with that delay
 * in mind.
 */
#include "ResourceFixture.h"

#include "platform/ecs/Group.h"

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {
namespace {

using Testing::ResourceFixture;
using Writes = std::vector<std::pair<std::string, int>>;

// Initialising only fills the banked amounts. The first pass then saves them as a change, even
// though they are all zero.
TEST_F(ResourceFixture, AFirstStartWithAnEmptyStoreBanksZeroAndWritesAllThreeKeysInTheFirstPass) {
    StartSystems();
    EXPECT_EQ(contexts.meta->storedResources().values,
              (std::map<ResourceType, int>{
                  {ResourceType::Coin, 0}, {ResourceType::Key, 0}, {ResourceType::Gem, 0}}));
    EXPECT_TRUE(storage.intWrites.empty());
    RunPass();
    EXPECT_EQ(storage.intWrites,
              (Writes{{"qln.resource.Coin", 0}, {"qln.resource.Key", 0}, {"qln.resource.Gem", 0}}));
    RunPass();
    EXPECT_EQ(storage.intWrites.size(), 3u) << "nothing changed, nothing written";
}

// The store must be filled before StartSystems, which is when it is read. A key that is absent
// counts as 0, and a negative amount is taken as it stands.
TEST_F(ResourceFixture, BankedAmountsAreReadFromTheStoreAtStart) {
    storage.SetInt("qln.resource.Coin", 120);
    storage.SetInt("qln.resource.Gem", -4);
    StartSystems();
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 120);
    EXPECT_EQ(resources->GetAmount(ResourceType::Key), 0);
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), -4);
}

TEST_F(ResourceFixture, AWonRoundBanksItsPickupsAndTheKeysAreWrittenOnceInTheNextPass) {
    StartSystems();
    EnterState(GameState::Gameplay);
    // This pass opens the round, so it has to run before the pickups are collected.
    RunPass();
    CollectPickup(ResourceType::Coin, 10);
    CollectPickup(ResourceType::Coin, 20);
    CollectPickup(ResourceType::Key, 1);
    RunPass();
    ASSERT_EQ(Round(ResourceType::Coin), 30);
    ASSERT_EQ(Round(ResourceType::Key), 1);

    storage.intWrites.clear();
    FinishRound(GameResult::Success);
    RunPass();
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 30);
    EXPECT_EQ(resources->GetAmount(ResourceType::Key), 1);
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), 0);
    EXPECT_TRUE(storage.intWrites.empty()) << "the banking comes after the save system in the pass";

    RunPass();
    // One change saves the whole set, so the gems are written as well although they stayed at 0.
    EXPECT_EQ(storage.intWrites,
              (Writes{{"qln.resource.Coin", 30}, {"qln.resource.Key", 1}, {"qln.resource.Gem", 0}}));
    // The result screen still shows the round.
    EXPECT_EQ(Round(ResourceType::Coin), 30);
    EXPECT_EQ(Round(ResourceType::Key), 1);
}

TEST_F(ResourceFixture, ALostRoundForfeitsItsPickupsAndTheNextRoundStartsFromZero) {
    storage.SetInt("qln.resource.Coin", 7);
    StartSystems();
    EnterState(GameState::Gameplay);
    RunPass();
    CollectPickup(ResourceType::Coin, 30);
    CollectPickup(ResourceType::Gem, 2);
    RunPass();
    // A second pass with the same pickups must not count them again: the round is still expected
    // to hold 30 coins below.
    RunPass();
    storage.intWrites.clear();

    FinishRound(GameResult::Failure);
    RunPass();
    // Wrongly banked amounts would reach the store only in the pass after the banking, so a single
    // pass could not show that nothing is written.
    RunPass();
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 7);
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), 0);
    EXPECT_TRUE(storage.intWrites.empty());
    EXPECT_EQ(Round(ResourceType::Coin), 30);

    // The lost round keeps its 30 coins until Gameplay is entered again, and only then goes back
    // to zero.
    EnterState(GameState::Gameplay);
    RunPass();
    for (ResourceType type : kResourceTypes) {
        EXPECT_EQ(Round(type), 0) << ToString(type);
    }
}

// Counts replacements of one unique component.
struct ReplaceCounter final : IGroupObserver<MetaEntity> {
    int replaced = 0;
    void OnEntityAdded(Group<MetaEntity>&, MetaEntity&, int, IComponent*) override {}
    void OnEntityRemoved(Group<MetaEntity>&, MetaEntity&, int, IComponent*) override {}
    void OnEntityUpdated(Group<MetaEntity>&, MetaEntity&, int, IComponent*, IComponent*) override {
        // Only replacements count. Adding or removing the component goes through the other two
        // callbacks, which do nothing.
        ++replaced;
    }
};

TEST_F(ResourceFixture, EachPickupOfAStepIsAddedToTheRoundOnItsOwn) {
    StartSystems();
    EnterState(GameState::Gameplay);
    RunPass();
    ReplaceCounter counter;
    Group<MetaEntity>& round = contexts.meta->GetGroup(MetaMatcher::RoundResources());
    // Added after the pass that opens the round, so that only the pickups' own changes are
    // counted.
    round.AddObserver(&counter);
    CollectPickup(ResourceType::Coin, 5);
    CollectPickup(ResourceType::Coin, 10);
    // If this one were counted, the round would hold 115 instead of 15.
    contexts.game->CreateEntity()->AddResource(Resource{ResourceType::Coin, 100}); // not collected
    RunPass();
    // The counter is a local and the group belongs to the fixture's contexts, which outlive it, so
    // it must be taken off before the test ends.
    round.RemoveObserver(&counter);
    EXPECT_EQ(Round(ResourceType::Coin), 15);
    // One replacement for each collected pickup, 5 and then 10, rather than a single one with
    // their sum.
    EXPECT_EQ(counter.replaced, 2);
}

// Both additions to a currency have the same sign, so the limit is reached whichever pickup comes
// first. Banking then adds a round of max to max - 1, which has to stop at max too.
TEST_F(ResourceFixture, RoundAndBankedAmountsStopAtTheIntLimitWhenPickupsWouldPassIt) {
    constexpr int max = std::numeric_limits<int>::max();
    storage.SetInt("qln.resource.Coin", max - 1);
    StartSystems();
    EnterState(GameState::Gameplay);
    RunPass();
    CollectPickup(ResourceType::Coin, max);
    CollectPickup(ResourceType::Coin, 1);
    CollectPickup(ResourceType::Gem, std::numeric_limits<int>::min());
    CollectPickup(ResourceType::Gem, -1);
    RunPass();
    EXPECT_EQ(Round(ResourceType::Coin), max);
    EXPECT_EQ(Round(ResourceType::Gem), std::numeric_limits<int>::min());

    FinishRound(GameResult::Success);
    RunPass();
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), max) << "banking a full round stops at the limit";
}

// Gameplay was never entered, so there is no round component. The win must cope with its absence
// instead of reading it.
TEST_F(ResourceFixture, AWinWithoutARoundBanksNothing) {
    StartSystems();
    FinishRound(GameResult::Success);
    RunPass();
    EXPECT_FALSE(contexts.meta->hasRoundResources());
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 0);
}

} // namespace
} // namespace Quillon
