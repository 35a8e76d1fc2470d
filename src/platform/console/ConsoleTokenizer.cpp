/*
 * Splits a console line into words in one pass that tracks the open quote and whether a word has
 * begun, and does the reverse for a single word. Text from QuoteConsoleWord, tokenized again,
 * gives back the same word.
 */
#include "platform/console/ConsoleTokenizer.h"

#include <algorithm>

namespace Quillon {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

ConsoleTokens TokenizeConsoleLine(std::string_view line) {
    ConsoleTokens tokens;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else if (quote == '"' && c == '\\' && i + 1 < line.size() &&
                       (line[i + 1] == '"' || line[i + 1] == '\\')) {
                // Any other backslash stays as typed, so "\n" in quotes remains two characters.
                word += line[++i];
            } else {
                word += c;
            }
        } else if (IsSpace(c)) {
            if (inWord) {
                tokens.words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            // Set before the quote is looked at, so "" yields an empty word. Closing a quote does
            // not end the word: "a b"c is the one word a bc.
            inWord = true;
            if (c == '"' || c == '\'') {
                quote = c;
            } else {
                word += c;
            }
        }
    }
    // The unfinished word is still added below, along with the error.
    if (quote != 0) {
        tokens.error = std::string("unterminated quote (") + quote + ")";
    }
    if (inWord) {
        tokens.words.push_back(std::move(word));
        tokens.endsInsideWord = true;
    }
    return tokens;
}

std::string QuoteConsoleWord(std::string_view word) {
    bool plain = !word.empty() && std::none_of(word.begin(), word.end(), [](char c) {
        return IsSpace(c) || c == '"' || c == '\'' || c == '\\';
    });
    if (plain) {
        return std::string(word);
    }
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace Quillon
