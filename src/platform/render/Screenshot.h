#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Quillon {

// Writes RGBA pixels (rows top first) as a PNG, opaque. Throws std::runtime_error naming the
// file when it cannot be written.
void WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

} // namespace Quillon
