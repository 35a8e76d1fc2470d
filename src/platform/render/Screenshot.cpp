/*
 * Checks an RGBA buffer against its stated size, makes an opaque copy and hands it to
 * stb_image_write; a bad size or a failed write becomes an exception naming the file.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Quillon {

void WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // The signs are tested first, since a negative size would wrap when cast to std::size_t. A 2x3
    // image must hold exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::runtime_error("cannot write the screenshot " + path.string() + ": the image is " +
                                 std::to_string(width) + "x" + std::to_string(height) + " but holds " +
                                 std::to_string(rgba.size()) + " bytes");
    }
    // A screenshot is of an opaque frame, whatever alpha the framebuffer kept.
    std::vector<std::uint8_t> opaque(rgba);
    for (std::size_t i = 3; i < opaque.size(); i += 4) {
        opaque[i] = 255;
    }
    // Cleared so that a stale value from an earlier call is not reported as the reason.
    errno = 0;
    if (stbi_write_png(path.c_str(), width, height, 4, opaque.data(), width * 4) == 0) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "the PNG writer failed";
        throw std::runtime_error("cannot write the screenshot " + path.string() + ": " + reason);
    }
}

} // namespace Quillon
