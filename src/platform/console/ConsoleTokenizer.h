#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// A console line split into words. Whitespace separates words; "double" or 'single' quotes
// keep spaces inside one word; in double quotes \" and \\ stand for " and \.
struct ConsoleTokens {
    std::vector<std::string> words;
    bool endsInsideWord = false;      // no space after the last word: it may still be typed on
    std::optional<std::string> error; // an unterminated quote
};

ConsoleTokens TokenizeConsoleLine(std::string_view line);

// A word as it must be typed to reach a command as one argument: quoted when it is empty or
// holds spaces, quotes or backslashes. For fronts that insert a completion into the line.
std::string QuoteConsoleWord(std::string_view word);

} // namespace Quillon
