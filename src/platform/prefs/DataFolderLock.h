#pragma once

#include <filesystem>

namespace Quillon {

// One running game per data folder: an exclusive lock (flock) on "<folder>/quillon.lock",
// held for the object's life and released by the system if the process dies. A second
// instance is refused at start instead of racing the first on the store. Taking the lock also
// clears the temp files of store writes that a killed instance left behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "quillon.lock";

    // Creates the folder when missing. Throws PrefsError naming the folder when another process
    // holds the lock, or naming the lock file when it cannot be opened or locked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& lockFile() const { return _lockFile; }

private:
    std::filesystem::path _lockFile;
    int _fd = -1;
};

} // namespace Quillon
