#pragma once

#include <stdexcept>
#include <string>

namespace Quillon {

// An error of the entity framework: a message saying what went wrong and a hint saying
// what to do about it. what() carries both, one per line.
class EcsException : public std::runtime_error {
public:
    EcsException(std::string message, std::string hint)
        : std::runtime_error(hint.empty() ? message : message + "\n" + hint), _message(std::move(message)),
          _hint(std::move(hint)) {}

    const std::string& message() const { return _message; }
    const std::string& hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

} // namespace Quillon
