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

} // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
    std::filesystem::path temp = file;
    temp += ".tmp";

    bool renamed = false;
    try {
        FileDescriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.Get() < 0) {
            Fail("create", temp, errno);
        }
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

} // namespace Quillon
