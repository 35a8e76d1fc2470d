#pragma once

#ifndef QUILLON_MODULE_PREFS_INTERNAL
#error "prefs/internal/AtomicFile.h is private to the prefs module; use its public headers"
#endif

#include <filesystem>
#include <string_view>

namespace Quillon {

// Replaces `file` with `contents` so that a crash at any moment leaves the old file or the
// new one, whole: write a temp file beside it, fsync it, rename it over the file, fsync the
// directory. Throws PrefsError naming the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

} // namespace Quillon
