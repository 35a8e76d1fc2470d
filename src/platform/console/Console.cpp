/*
 * Runs typed console lines against a registry of named commands. Execute splits the line, finds
 * the command, checks the argument count and calls its run function, while CaptureScope redirects
 * Print into that run's output. Complete uses the same tokenizer to offer names or argument
 * values. Registration ends in Insert, whose returned options object shares the stored command, so
 * chained calls edit the registered entry.
 */
#include "platform/console/Console.h"

#include "platform/console/ConsoleTokenizer.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace Quillon {

namespace ConsoleDetail {

namespace {

char Lower(char c) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<bool> ParseBool(std::string_view text) {
    for (std::string_view yes : {"true", "1", "yes", "on"}) {
        if (EqualsIgnoringCase(text, yes)) {
            return true;
        }
    }
    for (std::string_view no : {"false", "0", "no", "off"}) {
        if (EqualsIgnoringCase(text, no)) {
            return false;
        }
    }
    return std::nullopt;
}

// Starts at the verb so it can follow the rejected text: type T with names A and B gives "is not a
// T (A, B)".
std::string UnknownEnumName(const ConsoleEnumRegistry::Names& names) {
    std::string list;
    for (const auto& [name, value] : names.values) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return "is not a " + names.typeName + " (" + list + ")";
}

} // namespace ConsoleDetail

namespace {

ConsoleResult Failure(std::string error, std::string output = {}) {
    return ConsoleResult{false, std::move(output), std::move(error)};
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// Equal bounds give "1 argument" or "2 arguments"; bounds 1 and 3 give "1 to 3 arguments".
std::string ExpectedCount(std::size_t least, std::size_t most) {
    if (least == most) {
        return std::to_string(least) + (least == 1 ? " argument" : " arguments");
    }
    return std::to_string(least) + " to " + std::to_string(most) + " arguments";
}

// Points the console's Print at one command's output for the length of its run.
class CaptureScope {
public:
    CaptureScope(std::vector<std::string>*& capture, std::vector<std::string>& lines)
        : _capture(capture), _previous(capture) {
        _capture = &lines;
    }
    // Restores the earlier target instead of clearing it, so a command that itself calls Execute
    // goes on capturing its own output afterwards.
    ~CaptureScope() { _capture = _previous; }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

private:
    std::vector<std::string>*& _capture;
    std::vector<std::string>* _previous;
};

} // namespace

ConsoleCommandOptions& ConsoleCommandOptions::Help(std::string text) {
    _command->help = std::move(text);
    return *this;
}

ConsoleCommandOptions& ConsoleCommandOptions::ParamNames(std::vector<std::string> names) {
    // Optional parameters count too. The command is already in the registry when this throws, so a
    // caller that catches the exception still has it registered, without the new names.
    if (names.size() != _command->params.size()) {
        throw std::logic_error("console: " + _command->name + ": " + std::to_string(names.size()) +
                               " parameter names for " + std::to_string(_command->params.size()) +
                               " parameters");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        _command->params[i].name = std::move(names[i]);
    }
    return *this;
}

ConsoleCommandOptions& ConsoleCommandOptions::Suggest(int argument, ConsoleSuggestions suggestions) {
    // Testing for less than 1 first keeps a negative number from becoming a huge index in the
    // cast; argument 1 then maps to params[0].
    if (argument < 1 || static_cast<std::size_t>(argument) > _command->params.size()) {
        throw std::logic_error("console: " + _command->name + ": no argument " + std::to_string(argument) +
                               " to suggest for");
    }
    _command->params[static_cast<std::size_t>(argument) - 1].suggestions = std::move(suggestions);
    return *this;
}

Console::Console() {
    Register(
        "help", [this](std::optional<std::string> command) { return Help(command); }, this)
        .Help("lists the commands, or shows how to call one")
        .ParamNames({"command"})
        .Suggest(1, [this] { return commandNames(); });
}

ConsoleCommandOptions Console::Insert(std::shared_ptr<ConsoleDetail::Command> command) {
    // Takes its share of the command before the pointer is moved into the map.
    ConsoleCommandOptions options(command);
    // Copied, not moved, because usage and error texts read the name from the command itself.
    std::string name = command->name;
    _commands[std::move(name)] = std::move(command);
    return options;
}

void Console::UnregisterOwner(const void* owner) {
    // Null marks commands registered without an owner; going on would erase all of those together.
    if (owner == nullptr) {
        return;
    }
    // Registration stores the address from IdentityOf, which for a polymorphic type is the whole
    // object's, so a pointer to a base class still matches.
    std::erase_if(_commands, [owner](const auto& entry) { return entry.second->owner == owner; });
}

bool Console::UnregisterCommand(std::string_view name) {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    auto found = _commands.find(name);
    if (found == _commands.end()) {
        return false;
    }
    _commands.erase(found);
    return true;
}

bool Console::HasCommand(std::string_view name) const {
    return Find(name) != nullptr;
}

const ConsoleDetail::Command* Console::Find(std::string_view name) const {
    auto found = _commands.find(name);
    return found == _commands.end() ? nullptr : found->second.get();
}

std::vector<std::string> Console::commandNames() const {
    std::vector<std::string> names;
    names.reserve(_commands.size());
    for (const auto& entry : _commands) {
        names.push_back(entry.first);
    }
    return names;
}

std::string Console::Usage(std::string_view name) const {
    const ConsoleDetail::Command* command = Find(name);
    if (command == nullptr) {
        return {};
    }
    std::string usage = command->name;
    for (const ConsoleDetail::Param& param : command->params) {
        // An unnamed int shows as "<int>"; an optional one named count shows as "[count:int]".
        std::string inner = param.name.empty() ? param.typeName : param.name + ":" + param.typeName;
        usage += param.optional ? " [" + inner + "]" : " <" + inner + ">";
    }
    return usage;
}

std::string Console::Help(const std::optional<std::string>& name) const {
    if (name) {
        const ConsoleDetail::Command* command = Find(*name);
        if (command == nullptr) {
            // When reached through the help command, Execute catches this and reports it as a
            // failure of "help".
            throw std::invalid_argument("unknown command \"" + *name + "\"");
        }
        return Usage(*name) + (command->help.empty() ? "" : "\n  " + command->help);
    }
    std::vector<std::string> lines;
    for (const auto& [commandName, command] : _commands) {
        lines.push_back(Usage(commandName) + (command->help.empty() ? "" : "  -  " + command->help));
    }
    return Join(lines);
}

ConsoleResult Console::Execute(std::string_view line) {
    try {
        ConsoleTokens tokens = TokenizeConsoleLine(line);
        if (tokens.error) {
            return Failure("console: " + (tokens.words.empty() ? "" : tokens.words.front() + ": ") +
                           *tokens.error);
        }
        if (tokens.words.empty()) {
            return ConsoleResult{};
        }
        auto found = _commands.find(tokens.words.front());
        if (found == _commands.end()) {
            return Failure("console: unknown command \"" + tokens.words.front() + "\"");
        }
        // Held for the run: the command may unregister itself.
        std::shared_ptr<ConsoleDetail::Command> command = found->second;
        std::vector<std::string> args(tokens.words.begin() + 1, tokens.words.end());
        std::size_t most = command->params.size();
        // Optional parameters can only trail, so arguments fill the list from the left. Two
        // required and one optional accept 2 or 3 arguments; a single one fails with "expected 2
        // to 3 arguments, got 1".
        std::size_t least =
            static_cast<std::size_t>(std::count_if(command->params.begin(), command->params.end(),
                                                   [](const auto& param) { return !param.optional; }));
        if (args.size() < least || args.size() > most) {
            return Failure("console: " + command->name + ": expected " + ExpectedCount(least, most) +
                           ", got " + std::to_string(args.size()));
        }

        std::vector<std::string> lines;
        std::string text;
        bool ran = false;
        {
            // Declared after lines, and limited to this block, so the redirect ends before lines
            // is used for the final result or goes out of scope.
            CaptureScope capture(_capture, lines);
            try {
                ran = command->run(args, text);
            } catch (const std::exception& error) {
                // Lines printed before the exception are still returned beside the error.
                return Failure("console: " + command->name + ": " + error.what(), Join(lines));
            } catch (...) {
                return Failure("console: " + command->name + ": failed", Join(lines));
            }
        }
        // False means an argument did not parse: the command was not called, and text holds the
        // reason.
        if (!ran) {
            return Failure("console: " + command->name + ": " + text, Join(lines));
        }
        // The returned value's text comes after everything the command printed.
        if (!text.empty()) {
            lines.push_back(std::move(text));
        }
        return ConsoleResult{true, Join(lines), {}};
    } catch (...) {
        return Failure("console: could not run the line (out of memory?)");
    }
}

std::vector<std::string> Console::Complete(std::string_view line) const {
    ConsoleTokens tokens = TokenizeConsoleLine(line);
    std::size_t index = tokens.words.size();
    std::string prefix;
    // Without an unfinished word the cursor is at the next one. "LoadStage 1" has two words and
    // completes index 1, params[0], with prefix "1"; a trailing space makes it index 2, params[1],
    // with an empty prefix.
    if (tokens.endsInsideWord) {
        prefix = tokens.words.back();
        --index;
    }

    std::vector<std::string> candidates;
    if (index == 0) {
        candidates = commandNames();
    } else {
        const ConsoleDetail::Command* command = Find(tokens.words.front());
        // Index is at least 1 here, so the subtraction cannot wrap and a first word exists.
        if (command == nullptr || index - 1 >= command->params.size()) {
            return {};
        }
        const ConsoleSuggestions& suggestions = command->params[index - 1].suggestions;
        // Calling an empty std::function would throw.
        if (suggestions) {
            try {
                candidates = suggestions();
            } catch (...) {
                return {}; // completion is a convenience; a failing list offers nothing
            }
        }
    }
    // An empty prefix matches everything, so the full candidate list is kept.
    std::erase_if(candidates, [&](const std::string& candidate) {
        return !ConsoleDetail::StartsWithIgnoringCase(candidate, prefix);
    });
    return candidates;
}

void Console::Print(std::string_view line) {
    if (_capture != nullptr) {
        // Stored as its own string, since the view's text may not outlive this call.
        _capture->emplace_back(line);
    } else if (_sink) {
        _sink(line);
    } else {
        std::cout << line << '\n';
    }
}

} // namespace Quillon
