/*
 * Claims a data folder for one process by creating it, opening a lock file inside and taking an
 * exclusive flock on that descriptor without waiting. The open descriptor is the claim, so closing
 * it in the destructor gives the folder up while the lock file stays on disk. The process id in
 * the file only serves the message that a refused instance shows.
 */
#include "platform/prefs/DataFolderLock.h"

#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/internal/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace Quillon {

namespace {

// The process id the holder wrote into the lock file, for the message; empty when unknown.
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    // Anything but plain digits is treated as unknown, including an empty file seen before the
    // holder has written its id.
    if (holder.empty() || holder.find_first_not_of("0123456789") != std::string::npos) {
        return {};
    }
    return holder;
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _lockFile(folder / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw PrefsError("prefs: cannot create the data folder \"" + folder.string() +
                         "\": " + error.message());
    }
    // There is no O_TRUNC because the lock is not held yet, and truncating would wipe the current
    // holder's id. O_CLOEXEC keeps a program started by the game from inheriting the descriptor
    // and with it the lock.
    _fd = ::open(_lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw PrefsError("prefs: cannot open the lock file \"" + _lockFile.string() +
                         "\": " + std::strerror(errno));
    }
    int result;
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is saved because the pread and close that follow may overwrite it. The descriptor
        // is closed by hand, as a constructor that throws runs no destructor.
        const int lockError = errno;
        const std::string holder = lockError == EWOULDBLOCK ? HolderOf(_fd) : std::string();
        ::close(_fd);
        if (lockError == EWOULDBLOCK) {
            throw PrefsError("prefs: the data folder \"" + folder.string() +
                             "\" is in use by another running instance of the game" +
                             (holder.empty() ? std::string() : " (process " + holder + ")") +
                             "; close it, or pass another --data-dir");
        }
        throw PrefsError("prefs: cannot lock \"" + _lockFile.string() + "\": " + std::strerror(lockError));
    }
    // Who holds it, for the message a second instance gives; the lock works without it.
    const std::string pid = std::to_string(::getpid());
    // Old contents go first, since writing 123 over 4567 would leave 1237.
    if (::ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
    }
    // This has to wait for the lock: before that, a temp file could belong to a save still running
    // in another instance.
    RemoveLeftoverTempFiles(folder / PrefsStore::kFileName);
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

} // namespace Quillon
