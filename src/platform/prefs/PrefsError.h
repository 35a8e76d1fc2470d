#pragma once

#include <stdexcept>
#include <string>

namespace Quillon {

// A store that could not be written: the message names the file or directory and the
// system's reason.
class PrefsError : public std::runtime_error {
public:
    explicit PrefsError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Quillon
