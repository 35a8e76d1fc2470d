/*
 * Checks the text model behind a console window: output lines, typed history, Tab completion and
 * the latest log problems. The fixture holds a console with a few commands and swaps the log's
 * sink for a silent one, to be put back at the end. Each test builds its own model on that
 * console, submits lines or asks for history and completions, and compares the text. A model also
 * listens to console output and to the log while it exists, so its lifetime matters.
 */
#include "platform/async/Log.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

class ConsoleModels : public ::testing::Test {
protected:
    ConsoleModels() {
        // Echo prints through the console, while Add's return value becomes its output; both end
        // up as output lines.
        console.Register("Echo", [this](const std::string& text) { console.Print(text); });
        console.Register("Add", [](int a, int b) { return a + b; });
        console.Register("ChangeSkin", [](const std::string& skin) {}).Suggest(1, [] {
            return std::vector<std::string>{"Gold", "Big Gun", "Camo", "golden"};
        });
        console.Register("Later", [this] { later = true; });
        // Keep the log's own output quiet; the model observes whatever the sink is.
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
    }
    // The sink is global; left in place, the silent one would swallow the log of later tests.
    ~ConsoleModels() override { Log::SetSink(std::move(previousSink)); }

    using Lines = std::vector<std::string>;

    // The output as "<kind> <text>", kind i(nput), o(utput) or e(rror).
    Lines Shown(const ConsoleModel& model) const {
        Lines lines;
        for (const ConsoleLine& line : model.output()) {
            const char* kind = line.kind == ConsoleLineKind::Input    ? "i"
                               : line.kind == ConsoleLineKind::Output ? "o"
                                                                      : "e";
            lines.push_back(std::string(kind) + " " + line.text);
        }
        return lines;
    }

    Console console;
    bool later = false;
    Log::Sink previousSink;
};

TEST_F(ConsoleModels, ShowEachLineWithItsOutputOrItsErrorAndSkipBlankLines) {
    ConsoleModel model(console);
    // The line break inside the quotes splits both the echoed input and the output, and only the
    // first echoed line carries the prompt.
    model.Submit("Echo \"two\nlines\"");
    model.Submit("Add 2 3");
    model.Submit("   ");
    model.Submit("Add 2 x");
    model.Submit("Nope");
    EXPECT_EQ(Shown(model), (Lines{"i > Echo \"two", "i lines\"", "o two", "o lines", "i > Add 2 3", "o 5",
                                   "i > Add 2 x", "e console: Add: argument 2 \"x\" is not an integer",
                                   "i > Nope", "e console: unknown command \"Nope\""}));

    // What a command prints outside a typed line still reaches the window.
    console.Print("from a later step");
    EXPECT_EQ(Shown(model).back(), "o from a later step");
}

TEST_F(ConsoleModels, KeepOnlyTheNewestOutputLines) {
    ConsoleModel model(console);
    // Each submit adds two lines, the input and its result, so twice the limit is produced and the
    // first half falls off. The oldest line left is the input of the middle round, i = 250, which
    // fits a limit of 500.
    for (std::size_t i = 0; i < ConsoleModel::kOutputLines; ++i) {
        model.Submit("Add 1 " + std::to_string(i));
    }
    ASSERT_EQ(model.output().size(), ConsoleModel::kOutputLines);
    EXPECT_EQ(model.output().back().text, std::to_string(ConsoleModel::kOutputLines));
    EXPECT_EQ(model.output().front().text, "> Add 1 250");
}

TEST_F(ConsoleModels, WalkTheHistoryUpAndBackDownToTheLineBeingTyped) {
    ConsoleModel model(console);
    model.Submit("Add 1 1");
    model.Submit("Echo a");
    model.Submit("Echo a"); // a repeat is remembered once
    model.Submit("Later");

    struct Step {
        bool up;
        const char* expected;
    };
    const Step steps[] = {
        {true, "Later"},   {true, "Echo a"}, {true, "Add 1 1"}, {true, "Add 1 1"}, // the oldest stays
        {false, "Echo a"}, {false, "Later"}, {false, "Ech"},    {false, "Ech"},    // the draft is back
    };
    // The unfinished text goes in with the first Up and must come back after stepping down past
    // the newest entry.
    std::string line = "Ech";
    for (const Step& step : steps) {
        line = step.up ? model.HistoryUp(line) : model.HistoryDown(line);
        EXPECT_EQ(line, step.expected) << (step.up ? "up" : "down");
    }

    // Running a line ends the walk: Up starts again from the newest.
    model.HistoryUp("");
    model.Submit("Add 2 2");
    EXPECT_EQ(model.HistoryUp(""), "Add 2 2");
    // Three entries from the first four submits, since the repeat counts once, plus the line just
    // run.
    EXPECT_EQ(model.history().size(), 4u);
}

TEST_F(ConsoleModels, CompleteTheLastWordAndCycleThroughItsCandidatesOnRepeatedTab) {
    ConsoleModel model(console);
    struct Case {
        const char* line;
        std::vector<std::string> tabs; // the line after each Tab in a row
    };
    // A single match is completed with a space after it; with several, each Tab shows the next one
    // and wraps round after the last.
    const Case cases[] = {
        {"Ec", {"Echo ", "Echo "}},  // one candidate, then a space
        {"Change", {"ChangeSkin "}}, //
        {"ChangeSkin g", {"ChangeSkin Gold", "ChangeSkin golden", "ChangeSkin Gold"}}, // ignoring case
        {"ChangeSkin  b", {"ChangeSkin  \"Big Gun\" "}},                               // quoted, spacing kept
        {"ChangeSkin \"Bi", {"ChangeSkin \"Big Gun\" "}}, // an open quote is replaced
        {"ChangeSkin ", {"ChangeSkin Gold", "ChangeSkin \"Big Gun\"", "ChangeSkin Camo"}},
        {"Zz", {"Zz", "Zz"}}, // nothing fits: unchanged
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        for (const std::string& expected : c.tabs) {
            // Feeding the model its own result is what makes this a repeated Tab. Completed
            // afresh, "ChangeSkin golden" would fit only golden, yet in the cycle the next Tab
            // gives Gold.
            line = model.Complete(line);
            EXPECT_EQ(line, expected) << "from \"" << c.line << "\"";
        }
    }

    // Typing after a completion starts a new one.
    const std::string first = model.Complete("ChangeSkin C");
    EXPECT_EQ(first, "ChangeSkin Camo ");
    // This line is not what the last completion returned, so the candidates are worked out anew
    // from G.
    EXPECT_EQ(model.Complete("ChangeSkin G"), "ChangeSkin Gold");
    EXPECT_EQ(model.completions(), (std::vector<std::string>{"Gold", "golden"}));
}

TEST_F(ConsoleModels, CaptureTheNewestWarningsAndErrorsOfTheLogWhileTheyExist) {
    {
        ConsoleModel model(console);
        Log::Info("fine");
        Log::Warning("low ammo config");
        Log::Error("scene: bad field");
        // Exactly as many errors as the model keeps, so the earlier entries are pushed out and
        // "flood 0" becomes the oldest.
        for (std::size_t i = 0; i < ConsoleModel::kLastErrors; ++i) {
            Log::Error("flood " + std::to_string(i));
        }
        const std::vector<ConsoleLogLine> errors = model.lastErrors();
        ASSERT_EQ(errors.size(), ConsoleModel::kLastErrors);
        EXPECT_EQ(errors.front().text, "flood 0") << "the oldest fall off";
        EXPECT_EQ(errors.back().text, "flood " + std::to_string(ConsoleModel::kLastErrors - 1));
        EXPECT_EQ(errors.back().level, LogLevel::Error);

        model.ClearLastErrors();
        Log::Warning("after clearing");
        ASSERT_EQ(model.lastErrors().size(), 1u);
        EXPECT_EQ(model.lastErrors()[0].level, LogLevel::Warning);
    }
    // A model gone is no longer called (the sanitizer build catches a dangling observer).
    Log::Error("after the model");
    // A new model starts empty: it does not pick up what was logged before it was created.
    ConsoleModel fresh(console);
    EXPECT_TRUE(fresh.lastErrors().empty());
}

} // namespace
} // namespace Quillon
