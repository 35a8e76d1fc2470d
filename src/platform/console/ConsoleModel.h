#pragma once

#include "platform/async/Log.h"
#include "platform/console/Console.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

enum class ConsoleLineKind { Input, Output, Error };

struct ConsoleLine {
    ConsoleLineKind kind = ConsoleLineKind::Output;
    std::string text;
};

struct ConsoleLogLine {
    LogLevel level = LogLevel::Warning;
    std::string text;
};

// What the developer console window shows and remembers, without any drawing: the lines typed and
// what they printed, the history walked with Up and Down, Tab completion cycling through the
// console's candidates, and the most recent warnings and errors of the log. While it exists it
// receives the console's later output (lines commands print outside Execute) through Print; a
// front that also wants that output elsewhere sets the console's sink to call both.
class ConsoleModel {
public:
    static constexpr std::size_t kOutputLines = 500;
    static constexpr std::size_t kHistoryLines = 100;
    static constexpr std::size_t kLastErrors = 20;

    explicit ConsoleModel(Console& console);
    ~ConsoleModel();
    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;

    // Runs a typed line: it is echoed, then its output, or its error.
    void Submit(std::string_view line);

    // The older / newer history entry in place of `current`; walking down past the newest entry
    // gives back the line that was being typed. `current` is returned when there is nowhere to go.
    std::string HistoryUp(std::string_view current);
    std::string HistoryDown(std::string_view current);
    const std::deque<std::string>& history() const { return _history; }

    // Tab: the line with its last word completed. Pressing Tab again on the line it returned
    // moves to the next candidate; a single candidate is completed with a space after it, ready
    // for the next argument. Without candidates the line comes back unchanged.
    std::string Complete(std::string_view line);
    // The candidates of the last completion (for the window to list).
    const std::vector<std::string>& completions() const { return _completions; }

    // A line of output that did not come from a typed line.
    void Print(std::string_view text) { Append(ConsoleLineKind::Output, text); }

    const std::deque<ConsoleLine>& output() const { return _output; }
    void ClearOutput();

    // The most recent warnings and errors of the log, oldest first.
    std::vector<ConsoleLogLine> lastErrors() const;
    void ClearLastErrors();

    bool visible() const { return _visible; }
    void visible(bool value) { _visible = value; }
    void ToggleVisible() { _visible = !_visible; }

private:
    void Append(ConsoleLineKind kind, std::string_view text);

    Console& _console;
    std::deque<ConsoleLine> _output;
    std::deque<std::string> _history;
    std::size_t _historyIndex = 0; // == size when not walking the history
    std::string _draft;            // the line being typed when the walk began

    std::vector<std::string> _completions;
    std::string _completionBase; // the line before the completed word
    std::string _completed;      // the line the last Tab returned
    std::size_t _completionIndex = 0;

    mutable std::mutex _errorsMutex; // the log may be written from any thread
    std::deque<ConsoleLogLine> _lastErrors;
    Log::ObserverId _observer = 0;
    bool _visible = false;
};

} // namespace Quillon
