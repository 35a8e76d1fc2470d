/*
 * Exercises the resource service and the console commands that change banked amounts. Changes take
 * effect in memory at once, where GetAmount sees them, and reach the store when RunPass lets the
 * systems save them. Tests that look at the store therefore run a pass first. The last test builds
 * its own container, because it checks what happens when that container goes away.
 */
#include "ResourceFixture.h"

#include <limits>

namespace Quillon {
namespace {

using Testing::ResourceFixture;

// Starts each test with the systems running, zero of every currency and an empty record of writes.
class ResourceServiceTest : public ResourceFixture {
protected:
    // The base SetUp must come first, since it fills the container that StartSystems injects from.
    void SetUp() override {
        ResourceFixture::SetUp();
        StartSystems();
        RunPass(); // the write-back of the initial load
        // Without this the zero saved by the first pass would stay in the record, and a test
        // expecting {3} for the coins would find {0, 3}.
        storage.intWrites.clear();
    }
};

// A purchase needs a balance of at least the price and otherwise leaves it alone: 99 for a price
// of 100 stays 99. A price of 0 succeeds.
TEST_F(ResourceServiceTest, TryPurchaseSpendsOnlyWhatThereIs) {
    struct Case {
        int banked;
        int price;
        bool bought;
        int left;
    };
    for (auto [banked, price, bought, left] :
         {Case{100, 100, true, 0}, Case{99, 100, false, 99}, Case{5, 0, true, 5}, Case{-3, 1, false, -3}}) {
        // The balance carries over between cases, so the difference is added to reach the wanted
        // one. After the second case leaves 99, the third adds 5 - 99 = -94.
        resources->Add(ResourceType::Coin, banked - resources->GetAmount(ResourceType::Coin));
        EXPECT_EQ(resources->TryPurchase(ResourceType::Coin, price), bought) << banked << " for " << price;
        EXPECT_EQ(resources->GetAmount(ResourceType::Coin), left) << banked << " for " << price;
    }
    resources->Add(Resource{ResourceType::Gem, 4});
    EXPECT_TRUE(resources->TryPurchase(Resource{ResourceType::Gem, 3}));
    EXPECT_FALSE(resources->TryPurchase(Resource{ResourceType::Gem, 3}));
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), 1);
}

// Unlike TryPurchase, Substract lets the balance go below zero: 3 - 5 = -2. Subtracting a negative
// amount adds it back: -2 - (-2) = 0.
TEST_F(ResourceServiceTest, SubstractIgnoresTheBalanceAndTheNegativeAmountIsStored) {
    resources->Add(ResourceType::Gem, 3);
    resources->Substract(ResourceType::Gem, 5);
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), -2);
    RunPass();
    EXPECT_EQ(storage.GetInt("qln.resource.Gem"), -2);
    resources->Substract(Resource{ResourceType::Gem, -2});
    EXPECT_EQ(resources->GetAmount(ResourceType::Gem), 0);
}

TEST_F(ResourceServiceTest, BankedAmountsStopAtTheIntLimitsInsteadOfWrapping) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        int banked;
        bool substract;
        int amount;
        int expected;
    };
    // Some rows come close to a limit without being cut: max + min is exactly -1, and -1 - max is
    // exactly min. The row 0 - min is why subtraction cannot be done by negating the amount first,
    // as -min does not fit in an int.
    for (auto [banked, substract, amount, expected] : {Case{max, false, 1, max},
                                                       {max - 5, false, 10, max},
                                                       {5, false, max, max},
                                                       {min, false, -1, min},
                                                       {-5, false, min, min},
                                                       {max, false, min, -1},
                                                       {min + 1, true, 2, min},
                                                       {-1, true, max, min},
                                                       {0, true, min, max},
                                                       {max, true, -1, max},
                                                       {7, true, 7, 0}}) {
        // Set directly rather than by adding a difference as above, because going from one limit
        // to the other would overflow that difference.
        contexts.meta->storedResources().values[ResourceType::Gem] = banked;
        if (substract) {
            resources->Substract(ResourceType::Gem, amount);
        } else {
            resources->Add(ResourceType::Gem, amount);
        }
        EXPECT_EQ(resources->GetAmount(ResourceType::Gem), expected)
            << banked << (substract ? " - " : " + ") << amount;
    }
}

TEST_F(ResourceServiceTest, ConsoleAdditionsPastTheIntLimitsLeaveTheLimitAndStoreIt) {
    struct Case {
        const char* first;
        const char* second;
        ResourceType type;
        const char* key;
        int expected;
    };
    // Each case uses its own currency, so all of them start from zero.
    for (auto [first, second, type, key, expected] :
         {Case{"AddCoins 2147483647", "AddCoins 1", ResourceType::Coin, "qln.resource.Coin", 2147483647},
          Case{"AddKeys 2147483647", "AddKeys 2147483647", ResourceType::Key, "qln.resource.Key", 2147483647},
          Case{"AddGems -2147483648", "AddGems -1", ResourceType::Gem, "qln.resource.Gem",
               std::numeric_limits<int>::min()}}) {
        for (const char* line : {first, second}) {
            ConsoleResult result = console.Execute(line);
            // Stopping at a limit is not an error: the command still reports success, even when
            // nothing more could be added.
            ASSERT_TRUE(result.ok) << line << ": " << result.error;
        }
        EXPECT_EQ(resources->GetAmount(type), expected) << second;
        RunPass();
        EXPECT_EQ(storage.GetInt(key), expected) << second;
    }
}

// With only a balance check, 10 covers a price of -5, and spending it would raise the balance to
// 15. A negative price is therefore refused before anything is spent.
TEST_F(ResourceServiceTest, TryPurchaseRefusesANegativePriceAndChangesNothing) {
    resources->Add(ResourceType::Coin, 10);
    EXPECT_FALSE(resources->TryPurchase(ResourceType::Coin, -5));
    EXPECT_FALSE(resources->TryPurchase(Resource{ResourceType::Coin, std::numeric_limits<int>::min()}));
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 10);
}

// The comparison is "at least", so 2 keys satisfy 2 but not 3. A negative amount is a valid
// question here, unlike a negative price, and 2 keys satisfy -1.
TEST_F(ResourceServiceTest, HasAmountComparesWithTheBankedAmount) {
    resources->Add(ResourceType::Key, 2);
    EXPECT_TRUE(resources->HasAmount(ResourceType::Key, 2));
    EXPECT_FALSE(resources->HasAmount(ResourceType::Key, 3));
    EXPECT_TRUE(resources->HasAmount(Resource{ResourceType::Key, -1}));
    EXPECT_FALSE(resources->HasAmount(Resource{ResourceType::Coin, 1}));
}

// Two additions to the same currency in one pass give a single write of the sum, 1 + 2 = 3, not
// one write for each change.
TEST_F(ResourceServiceTest, SeveralChangesInOnePassAreWrittenOnce) {
    resources->Add(ResourceType::Coin, 1);
    resources->Add(ResourceType::Coin, 2);
    resources->Add(ResourceType::Key, 1);
    RunPass();
    EXPECT_EQ(storage.IntWritesOf("qln.resource.Coin"), (std::vector<int>{3}));
    EXPECT_EQ(storage.IntWritesOf("qln.resource.Key"), (std::vector<int>{1}));
}

TEST_F(ResourceServiceTest, AddCoinsThroughTheConsoleBanksAndStoresTheCoins) {
    ConsoleResult result = console.Execute("AddCoins 100");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 100);
    RunPass();
    EXPECT_EQ(storage.GetInt("qln.resource.Coin"), 100);
}

// The different start and amounts show up a command wired to the wrong currency: 2 keys - 1 leaves
// 1, while the coins go from 0 to -5.
TEST_F(ResourceServiceTest, EachConsoleCommandReachesItsOwnCurrency) {
    resources->Add(ResourceType::Key, 2);
    struct Case {
        const char* line;
        ResourceType type;
        int expected;
    };
    for (auto [line, type, expected] :
         {Case{"AddGems 7", ResourceType::Gem, 7}, Case{"AddKeys -1", ResourceType::Key, 1},
          Case{"AddCoins -5", ResourceType::Coin, -5}}) {
        ConsoleResult result = console.Execute(line);
        ASSERT_TRUE(result.ok) << line << ": " << result.error;
        EXPECT_EQ(resources->GetAmount(type), expected) << line;
    }
}

TEST_F(ResourceServiceTest, AConsoleArgumentThatIsNoNumberChangesNothing) {
    ConsoleResult result = console.Execute("AddCoins lots");
    EXPECT_FALSE(result.ok);
    // The error has to quote the argument as it was typed.
    EXPECT_NE(result.error.find("\"lots\""), std::string::npos) << result.error;
    EXPECT_EQ(resources->GetAmount(ResourceType::Coin), 0);
}

// A plain TEST, since the fixture's container lives as long as the test. No storage is bound here,
// so the commands have to be made without one, and without anything resolving the service by hand.
TEST(ResourceInstaller, MakesTheConsoleCommandsAtOnceAndTheyGoWithTheContainer) {
    Contexts contexts;
    Console console;
    {
        // The inner scope destroys the container while the console lives on, which is what the
        // last check needs.
        DiContainer container;
        container.BindInstance(contexts);
        container.BindInstance(console);
        container.BeginInstall();
        container.Install<ResourceInstaller>();
        container.EndInstall();
        for (const char* name : {"AddCoins", "AddGems", "AddKeys"}) {
            EXPECT_TRUE(console.HasCommand(name)) << name;
        }
        EXPECT_EQ(console.Usage("AddCoins"), "AddCoins <amount:int>");
    }
    // Only the console's own "help" may remain once the container has gone.
    EXPECT_EQ(console.commandNames(), std::vector<std::string>{"help"});
}

} // namespace
} // namespace Quillon
