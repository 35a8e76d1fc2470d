#pragma once

#include <string>

namespace Quillon {

// What one console line did: the command's output, or why it did not run (or failed).
struct ConsoleResult {
    bool ok = true;
    std::string output; // lines the command printed, then what it returned; no final newline
    std::string error;  // "console: ..." when !ok

    explicit operator bool() const { return ok; }
};

} // namespace Quillon
