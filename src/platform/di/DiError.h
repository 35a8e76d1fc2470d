#pragma once

#include <stdexcept>
#include <string>

namespace Quillon {

// A binding or resolution failure of the container; the message names the types involved.
class DiError : public std::runtime_error {
public:
    explicit DiError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Quillon
