/*
 * Gives a storage test its own directory on disk, emptied when the object is made and deleted when
 * it goes away.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Quillon::Testing {

// A fresh directory under the system temp folder, removed when the test ends.
class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. Two instances within one test would share a
        // path, so use one per test.
        std::string name = std::string("quillon-storage-") + (test ? test->test_suite_name() : "x") + "-" +
                           (test ? test->name() : "y") + "-" + std::to_string(::getpid());
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The overload with an error code reports failures without throwing, as a destructor must.
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Quillon::Testing
