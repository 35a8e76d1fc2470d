// Console lines: tokenizing, argument parsing and completion never throw or crash, and a quoted
// word always reads back as that one word.

#include "platform/console/Console.h"
#include "platform/console/ConsoleTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The enumerator values play no part in parsing by name; the names are given again where the enum
// is registered.
enum class Resource { Coin, Key, Gem };

// Hands out one function-local console, set up anew on each call, so the caller keeps the
// reference and calls it a single time.
Quillon::Console& MakeConsole() {
    static Quillon::Console console;
    // The empty sink drops the console's output, so long fuzz runs don't print it.
    console.SetOutputSink([](std::string_view) {});
    console.RegisterEnum<Resource>(
        {{"Coin", Resource::Coin}, {"Key", Resource::Key}, {"Gem", Resource::Gem}});
    console.Register("Add", [](Resource, int amount) { return amount; });
    console.Register("Scale",
                     [](float factor, double precise) { return factor * static_cast<float>(precise); });
    // Without a second word times counts as 1, so the result is just on; an explicit 0 makes it
    // false.
    console.Register("Toggle",
                     [](bool on, std::optional<unsigned> times) { return on && times.value_or(1) > 0; });
    console.Register("Say",
                     [](const std::string& text, std::string_view more) { return text + std::string(more); });
    // std::to_string widens the uint8_t to int, so 65 is appended as "65" and not as the letter A.
    console.Register("Wide", [](std::int64_t big, std::uint8_t small, std::optional<std::string> label) {
        return std::to_string(big) + std::to_string(small) + label.value_or("");
    });
    // The suggestions include a word with a space and an empty one, the two shapes that need
    // quotes to stay one word.
    console.Register("Pick", [](Resource resource) { return resource; }).Suggest(1, [] {
        return std::vector<std::string>{"Coin", "a b", ""};
    });
    return console;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillon;
    // Built on the first input and shared by all later ones, which keeps registration out of each
    // run.
    static Console& console = MakeConsole();
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const ConsoleTokens tokens = TokenizeConsoleLine(line);
    for (const std::string& word : tokens.words) {
        const ConsoleTokens back = TokenizeConsoleLine(QuoteConsoleWord(word));
        // The size test comes before words[0], so an empty result is never indexed. The word a b,
        // for instance, must come back as one word and not two.
        if (back.error || back.words.size() != 1 || back.words[0] != word) {
            std::abort();
        }
    }
    const ConsoleResult result = console.Execute(line);
    if (!result.ok && result.error.empty()) {
        std::abort(); // a refused line always says why
    }
    console.Complete(line);
    return 0;
}
