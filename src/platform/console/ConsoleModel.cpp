/*
 * Keeps the state behind a console window: output lines, typed history, completion candidates and
 * recent log warnings. Submit echoes a line, stores it in the history, runs it through the console
 * and appends the result, while HistoryUp, HistoryDown and Complete return the text that should
 * replace the line being edited. The constructor hooks the model into the log and the console's
 * output sink, and the destructor unhooks both. Just the log lines are guarded by the mutex; the
 * other state is used without a lock.
 */
#include "platform/console/ConsoleModel.h"

#include "platform/console/ConsoleTokenizer.h"

#include <utility>

namespace Quillon {

namespace {

bool IsConsoleSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the word still being typed at the end of the line starts (its opening quote included);
// the line's length when the line ends in a space. Follows the tokenizer's quoting rules.
std::size_t LastWordStart(std::string_view line) {
    std::size_t start = line.size();
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else if (quote == '"' && c == '\\' && i + 1 < line.size()) {
                // Skips the escaped character so that \" does not close the word. Skipping an
                // ordinary character after a backslash changes nothing, so the result still agrees
                // with the tokenizer.
                ++i;
            }
        } else if (IsConsoleSpace(c)) {
            inWord = false;
        } else {
            if (!inWord) {
                start = i;
                inWord = true;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            }
        }
    }
    // For `give "big sw` this is 5, the position of the quote; for `give ` it is also 5, the
    // line's length, so a completion is added at the end.
    return inWord || quote != 0 ? start : line.size();
}

// Splits a command's text into lines; no final empty line.
template <class F>
void ForEachLine(std::string_view text, F&& each) {
    // Empty text gives no line at all, and "a\n\nb\n" gives "a", an empty line and "b".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        each(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace

ConsoleModel::ConsoleModel(Console& console) : _console(console) {
    // The callback captures this, so the observer must be removed before the model goes away. The
    // text is copied into the list, which drops its oldest entry once it exceeds kLastErrors.
    _observer = Log::AddObserver([this](LogLevel level, std::string_view text) {
        if (level < LogLevel::Warning) {
            return;
        }
        std::lock_guard lock(_errorsMutex);
        _lastErrors.push_back(ConsoleLogLine{level, std::string(text)});
        if (_lastErrors.size() > kLastErrors) {
            _lastErrors.pop_front();
        }
    });
    _console.SetOutputSink([this](std::string_view line) { Print(line); });
}

ConsoleModel::~ConsoleModel() {
    Log::RemoveObserver(_observer);
    _console.SetOutputSink({});
}

void ConsoleModel::Append(ConsoleLineKind kind, std::string_view text) {
    ForEachLine(text, [&](std::string_view line) {
        _output.push_back(ConsoleLine{kind, std::string(line)});
        if (_output.size() > kOutputLines) {
            _output.pop_front();
        }
    });
}

void ConsoleModel::Submit(std::string_view line) {
    // Any submit, even of a blank line, ends the running completion and history walk.
    _completions.clear();
    _completed.clear();
    _historyIndex = _history.size();
    _draft.clear();
    bool blank = true;
    for (char c : line) {
        blank = blank && IsConsoleSpace(c);
    }
    if (blank) {
        return;
    }
    Append(ConsoleLineKind::Input, "> " + std::string(line));
    // A line equal to the newest entry is not stored again, so repeating a command does not fill
    // the history. It is stored before it runs, so a failing line can be recalled too.
    if (_history.empty() || _history.back() != line) {
        _history.emplace_back(line);
        if (_history.size() > kHistoryLines) {
            _history.pop_front();
        }
    }
    // Set again because the push or pop above may have changed the size.
    _historyIndex = _history.size();

    const ConsoleResult result = _console.Execute(line);
    Append(ConsoleLineKind::Output, result.output);
    if (!result.ok) {
        Append(ConsoleLineKind::Error, result.error);
    }
}

std::string ConsoleModel::HistoryUp(std::string_view current) {
    if (_historyIndex > _history.size()) {
        _historyIndex = _history.size();
    }
    if (_historyIndex == 0) {
        return std::string(current);
    }
    // The draft is saved just when the walk starts. With history a, b and "x" typed, Up gives b,
    // then a; Down gives b, then "x" again. Edits made to a recalled entry are not kept.
    if (_historyIndex == _history.size()) {
        _draft = current;
    }
    --_historyIndex;
    return _history[_historyIndex];
}

std::string ConsoleModel::HistoryDown(std::string_view current) {
    if (_historyIndex >= _history.size()) {
        _historyIndex = _history.size();
        return std::string(current);
    }
    ++_historyIndex;
    return _historyIndex == _history.size() ? _draft : _history[_historyIndex];
}

std::string ConsoleModel::Complete(std::string_view line) {
    // Cycling needs the exact line the last Tab returned; any edit starts a new lookup. Three
    // candidates go 0, 1, 2 and back to 0.
    if (!_completions.empty() && line == _completed && _completions.size() > 1) {
        _completionIndex = (_completionIndex + 1) % _completions.size();
        _completed = _completionBase + QuoteConsoleWord(_completions[_completionIndex]);
        return _completed;
    }
    _completions = _console.Complete(line);
    _completionIndex = 0;
    if (_completions.empty()) {
        _completed.clear();
        return std::string(line);
    }
    // Cuts the line at the opening quote of the last word, because QuoteConsoleWord adds its own
    // quotes where needed.
    _completionBase = std::string(line.substr(0, LastWordStart(line)));
    _completed = _completionBase + QuoteConsoleWord(_completions.front());
    if (_completions.size() == 1) {
        _completed += ' ';
    }
    return _completed;
}

void ConsoleModel::ClearOutput() {
    _output.clear();
}

std::vector<ConsoleLogLine> ConsoleModel::lastErrors() const {
    // Returns a copy made under the lock, so the caller can read it while other threads keep
    // logging.
    std::lock_guard lock(_errorsMutex);
    return {_lastErrors.begin(), _lastErrors.end()};
}

void ConsoleModel::ClearLastErrors() {
    std::lock_guard lock(_errorsMutex);
    _lastErrors.clear();
}

} // namespace Quillon
