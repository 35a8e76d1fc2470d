#pragma once

#include <string>
#include <vector>

namespace Quillon::Testing {

// Only the validation problems reported for `file`, in order, without the file name.
inline std::vector<std::string> ProblemsIn(const std::vector<std::string>& errors, const std::string& file) {
    std::vector<std::string> found;
    for (const std::string& error : errors) {
        if (error.rfind(file + ":", 0) == 0) {
            found.push_back(error.substr(file.size() + 2));
        }
    }
    return found;
}

} // namespace Quillon::Testing
