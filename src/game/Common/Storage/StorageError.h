#pragma once

#include <stdexcept>
#include <string>

namespace Quillon {

// A stored value that cannot be read as asked, or an object type the store cannot name.
// The message names the key and what was found.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Quillon
