#include "platform/prefs/internal/AtomicFile.h"

#include "platform/prefs/PrefsError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Quillon {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw PrefsError("prefs: cannot " + what + " \"" + path.string() + "\": " + std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    // close() can report a failed write-back; it must not be missed.
    int Close() {
        int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Past this many taken names something is wrong with the folder; the write fails clearly.
constexpr int kTempAttempts = 100;

} // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();

    // A name of this write's own, created exclusively: whatever already has the name (another
    // writer's temp file, a leftover, a symlink planted there) is never opened, truncated or
    // followed; the next name is tried.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = TempFileName(file, ::getpid(), attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt + 1 == kTempAttempts)) {
            Fail("create", temp, errno);
        }
    }

    bool renamed = false;
    try {
        FileDescriptor out(fd);
        WriteAll(out.Get(), contents, temp);
        if (::fsync(out.Get()) != 0) {
            Fail("flush", temp, errno);
        }
        if (out.Close() != 0) {
            Fail("close", temp, errno);
        }
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            Fail("replace", file, errno);
        }
        renamed = true;
        // Makes the rename itself durable: without it a power cut may bring back the old file.
        FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0) {
            Fail("open directory", directory, errno);
        }
        if (::fsync(dir.Get()) != 0) {
            Fail("flush directory", directory, errno);
        }
    } catch (...) {
        if (!renamed) {
            ::unlink(temp.c_str());
        }
        throw;
    }
}

std::filesystem::path TempFileName(const std::filesystem::path& file, pid_t pid, int attempt) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(pid) + "-" + std::to_string(attempt);
    return temp;
}

void RemoveLeftoverTempFiles(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    std::filesystem::directory_iterator entries(file.parent_path().empty() ? "." : file.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!name.starts_with(prefix) ||
            name.find_first_not_of("0123456789-", prefix.size()) != std::string::npos) {
            continue;
        }
        // Only regular files are ours: a symlink or anything else of that name is left alone.
        std::error_code typeError;
        if (entries->symlink_status(typeError).type() == std::filesystem::file_type::regular) {
            ::unlink(entries->path().c_str());
        }
    }
}

} // namespace Quillon
