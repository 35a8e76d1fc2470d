#pragma once

#ifndef QUILLON_MODULE_PREFS_INTERNAL
#error "prefs/internal/AtomicFile.h is private to the prefs module; use its public headers"
#endif

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace Quillon {

// Replaces `file` with `contents` so that a crash at any moment leaves the old file or the
// new one, whole: write a temp file beside it, fsync it, rename it over the file, fsync the
// directory. The temp file has a name of its own per process and attempt and is created
// exclusively, never through a symlink, so writers racing on one file each rename a whole file
// of their own. Throws PrefsError naming the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The temp file name WriteFileAtomically tries at `attempt` (0, 1, ...) in process `pid`:
// "<file>.tmp-<pid>-<attempt>".
std::filesystem::path TempFileName(const std::filesystem::path& file, pid_t pid, int attempt);

// Removes the temp files of `file` that killed writers left behind (regular files only). Only
// for a caller that knows no other writer of `file` is running.
void RemoveLeftoverTempFiles(const std::filesystem::path& file);

} // namespace Quillon
