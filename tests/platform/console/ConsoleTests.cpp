/*
 * Drives a Console with whole command lines and checks the ConsoleResult that comes back: the ok
 * flag, the exact error text and the collected output. A line is split into words, the command is
 * looked up by name, its arguments are converted to the parameter types of the registered
 * callable, and a return value is appended to what was printed. The fixture registers the names of
 * ResourceType before a test body runs, because a command with an enum parameter can be registered
 * only once those names are known. Error messages are compared in full, so changing their wording
 * in the console means changing it here too.
 */
#include "platform/console/Console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Quillon;

namespace ConsoleSample {

// The order matters: one test prints the underlying values, where Coin is 0, Key is 1 and Gem is
// 2.
enum class ResourceType { Coin, Key, Gem };

// Ties a group of commands to the lifetime of one object. The constructor registers member
// functions with the object as their owner, and the destructor removes them by that same owner, so
// the console must outlive the object.
class ResourceConsoleCommands {
public:
    explicit ResourceConsoleCommands(Console& console) : _console(console) {
        // The owner is passed once as a reference and once as a pointer on the next line, so both
        // forms of Register are exercised.
        console.Register("AddCoins", *this, &ResourceConsoleCommands::AddCoins);
        console.Register("AddResource", this, &ResourceConsoleCommands::AddResource);
        console.Register("Balance", *this, &ResourceConsoleCommands::Balance);
    }
    // Without this the console would keep commands that call into a destroyed object.
    ~ResourceConsoleCommands() { _console.Unregister(this); }

    void AddCoins(int amount) { coins += amount; }
    // The nested conditional yields a reference to one of the counters, so the addition lands in
    // the object itself. A type other than Coin or Key falls through to gems. "AddResource Key 2"
    // raises keys by 2 and returns "added 2", which becomes the command's output.
    std::string AddResource(ResourceType type, int amount) {
        (type == ResourceType::Coin ? coins : type == ResourceType::Key ? keys : gems) += amount;
        return "added " + std::to_string(amount);
    }
    int Balance() const { return coins; }

    int coins = 0;
    int keys = 0;
    int gems = 0;

private:
    Console& _console;
};

} // namespace ConsoleSample

using namespace ConsoleSample;

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        // This has to come before the first command that takes a ResourceType, since Register
        // throws for an enum without names.
        console.RegisterEnum<ResourceType>(
            {{"Coin", ResourceType::Coin}, {"Key", ResourceType::Key}, {"Gem", ResourceType::Gem}});
    }
    Console console;
};

} // namespace

TEST_F(ConsoleTest, RunsAnObjectsMethodWithParsedArguments) {
    ResourceConsoleCommands commands(console);

    ConsoleResult added = console.Execute("AddCoins 25");
    // Leading, trailing and repeated spaces separate words without creating empty arguments, so
    // this still counts as one argument. The balance goes from 25 to 20.
    ConsoleResult negative = console.Execute("  AddCoins   -5  ");

    EXPECT_TRUE(added.ok);
    EXPECT_TRUE(negative.ok);
    // AddCoins returns void and prints nothing, which leaves the output empty.
    EXPECT_EQ(added.output, "");
    EXPECT_EQ(commands.coins, 20);
}

TEST_F(ConsoleTest, EveryParameterTypeIsParsed) {
    struct Seen {
        int i = 0;
        float f = 0;
        bool b = false;
        std::string s;
        // Holds a copy of the string_view argument, so the check after Execute does not depend on
        // how long the parsed text lives.
        std::string view;
        ResourceType e = ResourceType::Coin;
        unsigned u = 0;
        double d = 0;
    } seen;
    console.Register("Set",
                     [&](int i, float f, bool b, const std::string& s, std::string_view view, ResourceType e,
                         unsigned u, double d) { seen = {i, f, b, s, std::string(view), e, u, d}; });

    // Each word exercises a conversion rule: a leading plus sign is accepted for an int, "yes" is
    // a bool, either kind of quote keeps a space inside one argument, and 1e3 is read as 1000.
    ConsoleResult result = console.Execute(R"(Set +7 -2.5 yes "two words" 'single quoted' gem 42 1e3)");

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(seen.i, 7);
    // -2.5 has an exact binary form, so comparing with plain equality is sound here.
    EXPECT_EQ(seen.f, -2.5f);
    EXPECT_TRUE(seen.b);
    EXPECT_EQ(seen.s, "two words");
    EXPECT_EQ(seen.view, "single quoted");
    EXPECT_EQ(seen.e, ResourceType::Gem) << "enum names also match ignoring case";
    EXPECT_EQ(seen.u, 42u);
    EXPECT_EQ(seen.d, 1000.0);
}

TEST_F(ConsoleTest, BoolsAcceptTheUsualSpellings) {
    // Starts empty, so the first case cannot pass unless the command ran.
    std::optional<bool> seen;
    console.Register("Haptics", [&](bool on) { seen = on; });
    struct Case {
        const char* word;
        bool expected;
    };
    // Expected values alternate between true and false, so a value left over from the previous
    // word would fail the next check. Words match regardless of case, as "FALSE" and "No" show.
    for (auto [word, expected] : {Case{"true", true},
                                  {"FALSE", false},
                                  {"1", true},
                                  {"0", false},
                                  {"on", true},
                                  {"off", false},
                                  {"yes", true},
                                  {"No", false}}) {
        ASSERT_TRUE(console.Execute(std::string("Haptics ") + word).ok) << word;
        EXPECT_EQ(seen, expected) << word;
    }
}

TEST_F(ConsoleTest, QuotesKeepSpacesAndEscapesInsideOneArgument) {
    std::vector<std::string> seen;
    console.Register("Echo", [&](std::string a, std::string b) { seen = {a, b}; });
    struct Case {
        const char* line;
        std::vector<std::string> expected;
    };
    // Quoted and bare pieces that touch are joined into one argument, so pre"mid dle"post becomes
    // "premid dlepost" and 'it''s' becomes "its". A pair of quotes with nothing between them still
    // counts as an argument. Backslash escapes work inside double quotes; in single quotes and in
    // bare words the backslash is kept as an ordinary character.
    for (const auto& [line, expected] : {
             Case{R"(Echo "a b" c)", {"a b", "c"}},
             Case{R"(Echo "say \"hi\"" "back\\slash")", {"say \"hi\"", "back\\slash"}},
             Case{R"(Echo "" x)", {"", "x"}},
             Case{R"(Echo pre"mid dle"post 'it''s')", {"premid dlepost", "its"}},
             Case{R"(Echo 'no \" escapes' c:\path)", {"no \\\" escapes", "c:\\path"}},
         }) {
        ConsoleResult result = console.Execute(line);
        ASSERT_TRUE(result.ok) << line << ": " << result.error;
        EXPECT_EQ(seen, expected) << line;
    }
}

TEST_F(ConsoleTest, BadLinesGiveClearErrorsAndNeverThrow) {
    ResourceConsoleCommands commands(console);
    console.Register("SetVolume", [](float) {});
    console.Register("SetHaptics", [](bool) {});
    // A std::uint8_t is treated as a number from 0 to 255, not as a character.
    console.Register("SetByte", [](std::uint8_t) {});
    struct Case {
        const char* line;
        const char* error;
    };
    // Argument positions in the messages count from 1. Command names are case sensitive, unlike
    // enum names, so "addcoins" is unknown. The SetByte values -1 and 256 sit just outside the two
    // ends of the range, and 99999999999 does not fit a 32-bit int. "0.5x" fails because a number
    // must use up the whole word.
    for (const auto& [line, error] : {
             Case{"Foo", "console: unknown command \"Foo\""},
             Case{"addcoins 5", "console: unknown command \"addcoins\""},
             Case{"AddCoins", "console: AddCoins: expected 1 argument, got 0"},
             Case{"AddCoins 1 2", "console: AddCoins: expected 1 argument, got 2"},
             Case{"Balance 1", "console: Balance: expected 0 arguments, got 1"},
             Case{"AddResource Coin", "console: AddResource: expected 2 arguments, got 1"},
             Case{"AddCoins lots", "console: AddCoins: argument 1 \"lots\" is not an integer"},
             Case{"AddCoins 1.5", "console: AddCoins: argument 1 \"1.5\" is not an integer"},
             Case{"AddCoins \"\"", "console: AddCoins: argument 1 \"\" is not an integer"},
             Case{
                 "AddCoins 99999999999",
                 "console: AddCoins: argument 1 \"99999999999\" is out of range (-2147483648 to 2147483647)"},
             Case{"SetByte -1", "console: SetByte: argument 1 \"-1\" is out of range (0 to 255)"},
             Case{"SetByte 256", "console: SetByte: argument 1 \"256\" is out of range (0 to 255)"},
             Case{"SetVolume loud", "console: SetVolume: argument 1 \"loud\" is not a number"},
             Case{"SetVolume nan", "console: SetVolume: argument 1 \"nan\" is not a number"},
             Case{"SetVolume 0.5x", "console: SetVolume: argument 1 \"0.5x\" is not a number"},
             Case{"SetHaptics maybe", "console: SetHaptics: argument 1 \"maybe\" is not true or false"},
             Case{"AddResource Wood 1",
                  "console: AddResource: argument 1 \"Wood\" is not a ResourceType (Coin, Key, Gem)"},
             Case{"AddResource Gem x", "console: AddResource: argument 2 \"x\" is not an integer"},
             Case{"AddCoins \"5", "console: AddCoins: unterminated quote (\")"},
         }) {
        // Declared outside the macro so that the assigned result can still be examined after it.
        ConsoleResult result;
        ASSERT_NO_THROW(result = console.Execute(line)) << line;
        EXPECT_FALSE(result.ok) << line;
        EXPECT_EQ(result.error, error) << line;
    }
    // Conversion finishes before the call: "AddResource Gem x" has a valid first argument, yet
    // gems stays 0 because the second one fails.
    EXPECT_EQ(commands.coins, 0) << "nothing ran";
    EXPECT_EQ(commands.gems, 0);
}

TEST_F(ConsoleTest, AnEmptyLineDoesNothing) {
    // A line with no words is a success rather than an unknown command, and a tab counts as white
    // space.
    EXPECT_TRUE(console.Execute("").ok);
    EXPECT_TRUE(console.Execute("   \t").ok);
}

TEST_F(ConsoleTest, OutputIsWhatTheCommandPrintedThenWhatItReturned) {
    ResourceConsoleCommands commands(console);
    commands.coins = 12;
    // Printed lines and the returned value are joined with newlines, the returned value last. The
    // float is shown as 3.5, without padding zeros.
    console.Register("Report", [this] {
        console.Print("first line");
        console.Print("second line");
        return 3.5f;
    });

    EXPECT_EQ(console.Execute("Balance").output, "12");
    EXPECT_EQ(console.Execute("AddResource Key 2").output, "added 2");
    EXPECT_EQ(console.Execute("Report").output, "first line\nsecond line\n3.5");
}

TEST_F(ConsoleTest, ACommandThatThrowsIsReportedWithWhatItPrinted) {
    console.Register("LoadStage", [this](int zone, int level) {
        console.Print("loading");
        if (level < 0) {
            // Execute catches the exception and puts the command name in front of its text. What
            // was printed before the throw stays in the output, so a caller can see how far the
            // command got.
            throw std::out_of_range("level " + std::to_string(level) + " does not exist");
        }
    });

    ConsoleResult result = console.Execute("LoadStage 0 -3");

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "console: LoadStage: level -3 does not exist");
    EXPECT_EQ(result.output, "loading");
}

TEST_F(ConsoleTest, PrintOutsideACommandGoesToTheSink) {
    std::vector<std::string> sink;
    // The line arrives as a string_view, and emplace_back copies it into a string of its own.
    console.SetOutputSink([&](std::string_view line) { sink.emplace_back(line); });
    console.Register("Later", [this] { console.Print("inside"); });

    console.Print("outside");
    // While a command runs, Print collects into that command's result, so "inside" does not reach
    // the sink.
    ConsoleResult result = console.Execute("Later");

    EXPECT_EQ(sink, (std::vector<std::string>{"outside"}));
    EXPECT_EQ(result.output, "inside");
}

TEST_F(ConsoleTest, TrailingOptionalArgumentsMayBeLeftOut) {
    std::vector<std::string> calls;
    // The std::optional parameter lowers the minimum count to 1 while the maximum stays 2. If it
    // is left out, the command receives an empty optional.
    console.Register("Give", [&](ResourceType type, std::optional<int> amount) {
        calls.push_back(std::to_string(static_cast<int>(type)) + ":" +
                        (amount ? std::to_string(*amount) : "none"));
    });

    EXPECT_TRUE(console.Execute("Give Gem").ok);
    EXPECT_TRUE(console.Execute("Give Key 4").ok);
    EXPECT_EQ(console.Execute("Give Key 4 5").error, "console: Give: expected 1 to 2 arguments, got 3");
    // An optional argument that is present must still parse; a bad one is an error and is not
    // treated as missing.
    EXPECT_EQ(console.Execute("Give Key four").error, "console: Give: argument 2 \"four\" is not an integer");
    // The two failing lines added no entry, and the enum values appear as numbers: Gem is 2 and
    // Key is 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"2:none", "1:4"}));
}

TEST_F(ConsoleTest, UnregisteringAnOwnerRemovesOnlyItsCommands) {
    // Registered without an owner, so removing the commands of some object must leave it in place.
    console.Register("Free", [] {});
    {
        // Leaving this block runs the destructor, which unregisters the three commands by owner.
        ResourceConsoleCommands commands(console);
        EXPECT_TRUE(console.HasCommand("AddCoins"));
    }
    EXPECT_FALSE(console.HasCommand("AddCoins"));
    EXPECT_FALSE(console.HasCommand("AddResource"));
    EXPECT_FALSE(console.HasCommand("Balance"));
    EXPECT_TRUE(console.HasCommand("Free"));
    EXPECT_EQ(console.Execute("AddCoins 1").error, "console: unknown command \"AddCoins\"");
    EXPECT_TRUE(console.UnregisterCommand("Free"));
    // The first call already removed the command, so there is nothing left to remove and the
    // result is false.
    EXPECT_FALSE(console.UnregisterCommand("Free"));
}

TEST_F(ConsoleTest, RegisteringANameAgainReplacesTheCommand) {
    ResourceConsoleCommands first(console);
    // Registers the same three names, so from here on they reach this object and no longer the
    // first.
    ResourceConsoleCommands second(console);

    console.Execute("AddCoins 3");
    EXPECT_EQ(first.coins, 0);
    EXPECT_EQ(second.coins, 3);
}

TEST_F(ConsoleTest, ACommandMayUnregisterItselfWhileRunning) {
    int runs = 0;
    console.Register("Once", [&] {
        ++runs;
        // The command removes its own entry while its body is still executing. The console has to
        // keep the callable alive until the call returns, otherwise the result "done" would come
        // from a destroyed function object.
        console.UnregisterCommand("Once");
        return "done";
    });

    EXPECT_EQ(console.Execute("Once").output, "done");
    EXPECT_FALSE(console.Execute("Once").ok);
    EXPECT_EQ(runs, 1);
}

TEST_F(ConsoleTest, AnEnumWithoutNamesIsRefusedWhenTheCommandIsRegistered) {
    // A local enum that has no registered names. The refusal comes from Register itself, so the
    // mistake shows up at startup rather than when someone first types the command.
    enum class Unnamed { A };
    try {
        console.Register("Pick", [](int, Unnamed) {});
        FAIL() << "expected a logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "console: Pick: parameter 2 is the enum Unnamed, whose names are not registered "
                     "(RegisterEnum first)");
    }
    // A refused registration leaves no entry behind.
    EXPECT_FALSE(console.HasCommand("Pick"));
}

TEST_F(ConsoleTest, EnumResultsAreShownByName) {
    // Returned enums go through the same name table as parsed ones, here the one filled by the
    // fixture.
    console.Register("Cheapest", [] { return ResourceType::Key; });
    EXPECT_EQ(console.Execute("Cheapest").output, "Key");
}
