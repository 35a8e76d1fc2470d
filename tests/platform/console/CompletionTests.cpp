/*
 * Checks what the console offers while a line is typed, what its help prints, and that quoted
 * words survive tokenizing. The fixture fills a console with lambdas, member functions and an
 * enum, and its tests query it through Complete, Execute or Register. Offers depend on the
 * argument being typed: the command's own suggestion list, or the names that follow from an enum
 * or bool type, or nothing for a plain number.
 */
#include "platform/console/Console.h"
#include "platform/console/ConsoleTokenizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Quillon;

namespace CompletionSample {

enum class Rarity { Common, Chest, Epic };

class SkinCommands {
public:
    explicit SkinCommands(Console& console) {
        console.Register("ChangeSkin", *this, &SkinCommands::ChangeSkin)
            .ParamNames({"skin"})
            .Help("equips a skin")
            .Suggest(1, [] { return SkinNames(); });
        console.Register("UnlockAllSkins", *this, &SkinCommands::UnlockAllSkins);
        console.Register("SetPriceMultiplier", *this, &SkinCommands::SetPriceMultiplier)
            .ParamNames({"rarity", "multiplier"});
    }

    // Mixes cases and includes a space, so that both ignoring case and matching inside an open
    // quote can be tried.
    static std::vector<std::string> SkinNames() { return {"Gold", "Big Gun", "Camo", "golden"}; }

    void ChangeSkin(const std::string& skin) {}
    void UnlockAllSkins() {}
    void SetPriceMultiplier(Rarity rarity, int multiplier) {}
};

} // namespace CompletionSample

using namespace CompletionSample;

namespace {

class ConsoleCompletionTest : public ::testing::Test {
protected:
    ConsoleCompletionTest() {
        // The order given here is the order offered: "c" yields Common, then Chest.
        console.RegisterEnum<Rarity>(
            {{"Common", Rarity::Common}, {"Chest", Rarity::Chest}, {"Epic", Rarity::Epic}});
        console.Register("LoadStage", [](int zoneNumber, int levelNumber) {})
            .ParamNames({"zoneNumber", "levelNumber"});
        console.Register("SetHaptics", [](bool off) {});
        // Registered last, yet ChangeSkin is offered first: commands come back sorted by name, not
        // by registration.
        skins.emplace(console);
    }

    using Words = std::vector<std::string>;
    Console console;
    std::optional<SkinCommands> skins;
};

} // namespace

TEST_F(ConsoleCompletionTest, OffersWhatFitsTheWordBeingTyped) {
    struct Case {
        const char* line;
        Words expected;
    };
    // A trailing space ends a word: "ChangeSkin" still completes the command, while "ChangeSkin "
    // moves on to its first argument. Sorting puts lower-case help after the capitals, whereas
    // suggestions keep the order of their list.
    for (const auto& [line, expected] : {
             Case{"",
                  {"ChangeSkin", "LoadStage", "SetHaptics", "SetPriceMultiplier", "UnlockAllSkins", "help"}},
             Case{"set", {"SetHaptics", "SetPriceMultiplier"}},
             Case{"ChangeSkin", {"ChangeSkin"}},
             Case{"ChangeSkin ", {"Gold", "Big Gun", "Camo", "golden"}},
             Case{"ChangeSkin go", {"Gold", "golden"}},
             Case{"ChangeSkin \"Big G", {"Big Gun"}},
             Case{"SetPriceMultiplier c", {"Common", "Chest"}},
             Case{"SetPriceMultiplier Epic ", {}},
             Case{"SetHaptics ", {"true", "false"}},
             Case{"LoadStage ", {}},
             Case{"ChangeSkin Gold ", {}},
             Case{"Nope ", {}},
             Case{"help Un", {"UnlockAllSkins"}},
         }) {
        EXPECT_EQ(console.Complete(line), expected) << '"' << line << '"';
    }
}

TEST_F(ConsoleCompletionTest, AFailingSuggestionListOffersNothing) {
    // Complete must swallow the exception, so that a list that cannot be built costs only its
    // suggestions.
    console.Register("Broken", [](std::string) {}).Suggest(1, []() -> std::vector<std::string> {
        throw std::runtime_error("config not loaded");
    });
    EXPECT_TRUE(console.Complete("Broken ").empty());
}

TEST_F(ConsoleCompletionTest, HelpListsEveryCommandWithItsUsage) {
    ConsoleResult all = console.Execute("help");
    ConsoleResult one = console.Execute("help ChangeSkin");
    ConsoleResult unknown = console.Execute("help Nope");

    // A named argument prints as name:type, an unnamed one, as in SetHaptics, as its type alone.
    // Square brackets mark an argument that may be left out, as the bare help call does.
    EXPECT_EQ(all.output, "ChangeSkin <skin:string>  -  equips a skin\n"
                          "LoadStage <zoneNumber:int> <levelNumber:int>\n"
                          "SetHaptics <bool>\n"
                          "SetPriceMultiplier <rarity:Rarity> <multiplier:int>\n"
                          "UnlockAllSkins\n"
                          "help [command:string]  -  lists the commands, or shows how to call one");
    EXPECT_EQ(one.output, "ChangeSkin <skin:string>\n  equips a skin");
    EXPECT_EQ(unknown.error, "console: help: unknown command \"Nope\"");
}

TEST_F(ConsoleCompletionTest, OptionsRefuseArgumentsTheCommandDoesNotHave) {
    // Both mistakes surface at registration: one name for two arguments, and suggestions for
    // argument 2 of a command that has one. Arguments count from 1.
    EXPECT_THROW(console.Register("Two", [](int, int) {}).ParamNames({"only"}), std::logic_error);
    EXPECT_THROW(console.Register("One", [](int) {}).Suggest(2, [] { return std::vector<std::string>{}; }),
                 std::logic_error);
}

TEST(ConsoleQuoting, AQuotedWordReadsBackAsThatOneWord) {
    // The empty word has to be quoted to appear as a word at all; others bring spaces, quotes,
    // backslashes and a tab, which the tokenizer must give back exactly.
    for (std::string word :
         {"Gold", "Big Gun", "", "say \"hi\"", "back\\slash", "it's", "tab\there", "a\\\"b"}) {
        std::string typed = "Echo " + QuoteConsoleWord(word);
        ConsoleTokens tokens = TokenizeConsoleLine(typed);
        EXPECT_FALSE(tokens.error) << typed;
        EXPECT_EQ(tokens.words, (std::vector<std::string>{"Echo", word})) << typed;
    }
    // A word that reads back whole without quotes is left bare.
    EXPECT_EQ(QuoteConsoleWord("Gold"), "Gold");
    EXPECT_EQ(QuoteConsoleWord("Big Gun"), "\"Big Gun\"");
}
