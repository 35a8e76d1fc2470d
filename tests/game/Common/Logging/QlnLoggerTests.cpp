/*
 * Covers the logger from formatting a line, through the tag filter and the engine log, to the
 * buffer that is flushed to a file. The fixture swaps in a sink that records engine log lines,
 * sets the frame and time that appear in each line, and gives every test its own folder. QlnLogger
 * keeps its buffer and folder in static state, so both are reset around each test. File logging
 * needs a LoggerParameters component in the scene, whose fields choose the format, the filter and
 * the flushing.
 */
#include "game/Common/Logging/LoggerParameters.h"
#include "game/Common/Logging/QlnLogger.h"
#include "platform/async/CoroutineScheduler.h"
#include "platform/async/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;

namespace {

struct LoggedLine {
    LogLevel level;
    std::string text;
    // Lets whole vectors of lines be compared at once. The stream operator below gives GoogleTest
    // a readable form to print when they differ.
    bool operator==(const LoggedLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LoggedLine& line) {
    return out << ToString(line.level) << ": " << line.text;
}

// The engine log captured, the loop's clock at a chosen frame and time, and an optional
// LoggerParameters in a scene.
class QlnLoggerTest : public ::testing::Test {
protected:
    CoroutineScheduler loop;
    SceneManager scenes;
    std::vector<LoggedLine> logged;
    Log::Sink previousSink;
    std::filesystem::path folder;

    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is gone. The text arrives as a view and is copied to outlive the call.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            logged.push_back({level, std::string(text)});
        });
        scenes.LoadSceneFromString("Test", R"({"objects": []})");
        QlnLogger::ClearBuffer();
        // The test's name is part of the path, so tests run in parallel processes do not share a
        // folder. Removing it first clears what an interrupted run may have left.
        folder = std::filesystem::temp_directory_path() /
                 ("quillon-logger-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        QlnLogger::PersistentDataPath(folder);
    }
    void TearDown() override {
        Log::SetSink(std::move(previousSink));
        QlnLogger::ClearBuffer();
        QlnLogger::PersistentDataPath({});
        std::filesystem::remove_all(folder);
    }

    // Gives the same value to all three clock arguments, so it does not matter which of them a
    // line's time is read from.
    void At(std::int64_t frame, double seconds) { loop.BeginFrame(frame, seconds, seconds, seconds); }

    // Each call adds another component, so a test calls this once and keeps the reference if it
    // needs to change more fields.
    LoggerParameters& Parameters() { return scenes.CreateObject("Logger").AddComponent<LoggerParameters>(); }

    // A file that does not exist reads as an empty string, which the routine test relies on before
    // the first flush.
    std::string ReadFile(const std::string& name) {
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

} // namespace

TEST_F(QlnLoggerTest, TheDefaultLineShowsFrameTimeTagAndMessage) {
    // The time is padded to three whole digits and rounded to two decimals: 12.345 gives 012.35.
    // Longer times such as 1234.50 are not cut, and an empty tag leaves out its brackets.
    At(120, 12.345);
    EXPECT_EQ(QlnLogger::Format("Boot", "Ready"), "[120]012.35: [Boot]Ready");
    At(7, 0.5);
    EXPECT_EQ(QlnLogger::Format("", "hello"), "[7]000.50: hello");
    At(123456, 1234.5);
    EXPECT_EQ(QlnLogger::Format("T", "long run"), "[123456]1234.50: [T]long run");
}

TEST_F(QlnLoggerTest, EachLevelWritesTheFormattedLineToTheEngineLog) {
    At(3, 1.0);
    QlnLogger::Log("Net", "connected");
    QlnLogger::LogWarning("slow");
    QlnLogger::LogError("Save", "disk full");
    QlnLogger::Log("Score", 42);
    // An exception is written at error level, with a fixed prefix before its message and a line
    // feed after it.
    QlnLogger::LogException("Boot", std::runtime_error("no scene"));
    EXPECT_EQ(logged,
              (std::vector<LoggedLine>{{LogLevel::Info, "[3]001.00: [Net]connected"},
                                       {LogLevel::Warning, "[3]001.00: slow"},
                                       {LogLevel::Error, "[3]001.00: [Save]disk full"},
                                       {LogLevel::Info, "[3]001.00: [Score]42"},
                                       {LogLevel::Error, "[3]001.00: [Boot]Exception caught:no scene\n"}}));
}

TEST_F(QlnLoggerTest, TheFormsWithoutATagDoNothing) {
    // One-argument Log and LogException drop their input silently, while one-argument LogWarning
    // does write, as the test above shows. A message that has to appear needs a tag.
    QlnLogger::Log("just a message");
    QlnLogger::Log(42);
    QlnLogger::LogException(std::runtime_error("lost"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(QlnLoggerTest, ATaggedOutLineIsNeitherWrittenNorBuffered) {
    LoggerParameters& parameters = Parameters();
    // The filter lists tags to leave out, not tags to keep. The match is exact, so "net" still
    // gets through when "Net" is listed.
    parameters._tagFilter = {"Net"};
    parameters._logToFile = true;
    At(1, 0.0);
    QlnLogger::Log("Net", "ping");
    QlnLogger::Log("Ui", "open");
    QlnLogger::Log("net", "case matters");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].text, "[1]000.00: [Ui]open");
    EXPECT_EQ(QlnLogger::logBuffer(),
              (std::vector<std::string>{"Log  :[1]000.00: [Ui]open", "Log  :[1]000.00: [net]case matters"}));
}

TEST_F(QlnLoggerTest, TheFileBufferPrefixesEachLineWithItsLevel) {
    Parameters()._logToFile = true;
    At(2, 0.25);
    QlnLogger::LogWarning("low memory");
    QlnLogger::LogError("Save", "failed");
    // DoLog is given its own writer and no level, so the buffered line has no level prefix. The
    // named levels are padded to five characters so that the lines align.
    QlnLogger::DoLog("Custom", "line", [](std::string_view, const SceneObject*) {});
    EXPECT_EQ(QlnLogger::logBuffer(),
              (std::vector<std::string>{"Warn :[2]000.25: low memory", "Error:[2]000.25: [Save]failed",
                                        "[2]000.25: [Custom]line"}));
}

TEST_F(QlnLoggerTest, WithoutFileLoggingNothingIsBuffered) {
    // Two separate reasons for not buffering: first there is no component at all, then there is
    // one with file logging off. Both lines still reach the engine log, hence the two at the end.
    QlnLogger::Log("Boot", "no parameters");
    Parameters()._logToFile = false;
    QlnLogger::Log("Boot", "file logging off");
    EXPECT_TRUE(QlnLogger::logBuffer().empty());
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(QlnLoggerTest, AFlushAppendsTheBufferedLinesAndAFinalLineFeed) {
    Parameters()._logToFile = true;
    {
        // The inner block closes this stream, so its text is on disk before the flush appends to
        // the file.
        std::ofstream existing(folder / "game.log", std::ios::binary);
        existing << "earlier\n";
    }
    At(5, 2.0);
    QlnLogger::Log("A", "one");
    QlnLogger::LogWarning("two");
    QlnLogger::FlushLogs("game.log");
    EXPECT_EQ(ReadFile("game.log"), "earlier\nLog  :[5]002.00: [A]one\nWarn :[5]002.00: two\n");
    EXPECT_TRUE(QlnLogger::logBuffer().empty());
    QlnLogger::FlushLogs("game.log"); // nothing buffered: the file is left alone
    QlnLogger::FlushLogs("never.log");
    EXPECT_EQ(ReadFile("game.log"), "earlier\nLog  :[5]002.00: [A]one\nWarn :[5]002.00: two\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "never.log"));
}

TEST_F(QlnLoggerTest, ALogFileNameMustStayInsideThePersistentDataFolder) {
    Parameters()._logToFile = true;
    QlnLogger::Log("A", "kept");
    // The names try a parent folder, a subfolder, a bare "..", a backslash, an absolute path and
    // an empty name. The rule is a plain file name, and the error quotes the refused one.
    for (const char* name : {"../escape.log", "logs/game.log", "..", "a\\b.log", "/etc/passwd", ""}) {
        try {
            QlnLogger::FlushLogs(name);
            ADD_FAILURE() << "accepted \"" << name << "\"";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(name) + "\" is refused"),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(QlnLogger::logBuffer().size(), 1u); // nothing was written, nothing lost
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The buffered line is still there, so the flush has something to write and must notice that
    // no folder is set. With an empty buffer it would have nothing to do.
    QlnLogger::PersistentDataPath({});
    EXPECT_THROW(QlnLogger::FlushLogs("game.log"), std::logic_error);
}

TEST_F(QlnLoggerTest, AFailingAppendReachesTheCaller) {
    Parameters()._logToFile = true;
    QlnLogger::Log("A", "line");
    std::filesystem::create_directory(folder / "taken.log"); // a folder where the file should be
    EXPECT_THROW(QlnLogger::FlushLogs("taken.log"), std::runtime_error);
    // The buffer is emptied only after a successful write, so a caller that handles the error can
    // flush the same line later.
    EXPECT_EQ(QlnLogger::logBuffer().size(), 1u);
}

TEST_F(QlnLoggerTest, ASymlinkAtTheLogFileNameIsNotFollowed) {
    Parameters()._logToFile = true;
    QlnLogger::Log("A", "line");
    // Placed beside the test folder and not in it, so TearDown does not remove it and the test
    // deletes it itself at the end.
    const auto outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
    std::ofstream(outside, std::ios::binary) << "not the log\n";
    std::filesystem::create_symlink(outside, folder / "game.log");

    try {
        QlnLogger::FlushLogs("game.log");
        ADD_FAILURE() << "appended through a symlink";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("game.log\": it is a symbolic link"), std::string::npos)
            << error.what();
    }
    std::ifstream target(outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not the log\n");
    EXPECT_EQ(QlnLogger::logBuffer().size(), 1u) << "the line stays for a later flush";
    std::filesystem::remove(outside);
}

TEST_F(QlnLoggerTest, TheLineFormatComesFromTheParameters) {
    LoggerParameters& parameters = Parameters();
    // Field 0 is the time, 1 the bracketed tag, 2 the message and 3 the frame. At frame 9 and 3.25
    // seconds, F1 gives 3.2 because the exact tie goes to the even digit, D4 gives 0009, and width
    // 8 puts four spaces before "[Ui]". Doubled braces print as single ones.
    parameters._logFormat = "{2} @ {0:F1}s #{3:D4}{1,8}|{{x}}";
    At(9, 3.25);
    EXPECT_EQ(QlnLogger::Format("Ui", "tap"), "tap @ 3.2s #0009    [Ui]|{x}");
    // In turn: an index past the last field, a brace never closed, a closing brace alone, a name
    // in place of an index, and an unknown number format.
    for (const char* malformed : {"{4}", "{0", "}", "{x}", "{0:Q}"}) {
        parameters._logFormat = malformed;
        try {
            QlnLogger::Format("Ui", "tap");
            ADD_FAILURE() << "accepted " << malformed;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("field \"_logFormat\""), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(QlnLoggerTest, TheFlushRoutineFlushesEveryIntervalWhileEnabled) {
    LoggerParameters& parameters = Parameters();
    parameters._logToFile = true;
    parameters._flushInterval = 0.5f;
    parameters._logFileName = "routine.log";
    At(1, 0.0);
    QlnLogger::Log("A", "first");
    parameters.StartRoutine(parameters.FlushRoutine());
    double time = 0;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // An eighth of a second is exact in binary, so four steps add up to exactly the 0.5
            // interval. After three frames the time is 0.375 and nothing is written; the fourth
            // frame flushes.
            time += 0.125;
            loop.BeginFrame(loop.frameCount() + 1, time, time, time);
            loop.RunRoutines();
        }
    };
    frames(3);
    EXPECT_EQ(ReadFile("routine.log"), "");
    frames(1);
    EXPECT_EQ(ReadFile("routine.log"), "Log  :[1]000.00: [A]first\n");
    // Disabling the component stops the routine but not the buffering: "second" is still collected
    // with the component's settings, at frame 5 and 0.5 seconds.
    parameters.enabled(false);
    QlnLogger::Log("A", "second");
    frames(4); // the wait under way ends with one last flush, then the routine sees it is disabled
    frames(8);
    EXPECT_EQ(ReadFile("routine.log"), "Log  :[1]000.00: [A]first\nLog  :[5]000.50: [A]second\n");
    EXPECT_EQ(parameters.routineCount(), 0u);
}

namespace {
int evaluations = 0;
// When the macros expand to nothing no call to this function is left, and the attribute keeps the
// compiler from warning about that.
[[maybe_unused]] std::string Expensive() {
    ++evaluations;
    return "expensive";
}
} // namespace

#ifndef DEBUG_LOG
TEST_F(QlnLoggerTest, WithoutDebugLogTheCallsAndTheirArgumentsVanish) {
    // The counter in Expensive shows that the arguments are not even evaluated, so an argument
    // must not have a side effect the game depends on.
    QLN_LOG("Tag", Expensive());
    QLN_LOG_WARNING(Expensive());
    QLN_LOG_ERROR("Tag", Expensive());
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(logged.empty());
}
#endif
