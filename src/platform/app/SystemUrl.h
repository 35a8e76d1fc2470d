#pragma once

#include <string>

namespace Quillon {

// Hands an address to the desktop's handler (browser, store). Returns an empty string on success,
// otherwise what went wrong.
std::string OpenUrlWithSystem(const std::string& url);

} // namespace Quillon
