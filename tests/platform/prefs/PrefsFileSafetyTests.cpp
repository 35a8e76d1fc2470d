// What is found in the data folder besides a well-formed store: files that cannot be read,
// things planted at the temp file's name, another instance on the same folder.

#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/internal/AtomicFile.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Quillon;
using Quillon::Testing::ReadFile;
using Quillon::Testing::TempDirectory;
using Quillon::Testing::WriteFile;

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoredLevel =
    R"({"version": 1, "entries": {"qln.level": {"type": "int", "value": 4}}})";

// Opening must fail with exactly `message`, leave the file where it is and move nothing aside.
void ExpectUnreadable(const fs::path& dir, const std::string& message) {
    std::vector<std::string> warnings;
    try {
        PrefsStore store(dir, [&](const std::string& w) { warnings.push_back(w); });
        ADD_FAILURE() << "opened an unreadable store";
    } catch (const PrefsError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json.corrupt-1"))) << "not corruption";
}

} // namespace

TEST(PrefsFileSafety, AStoreThatCannotBeReadIsLeftAloneAndOpeningFails) {
    TempDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    fs::create_symlink("prefs.json", file); // resolving it loops

    ExpectUnreadable(dir.path(), "prefs: cannot read \"" + file.string() +
                                     "\": Too many levels of symbolic links; the file is left as it is");
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST(PrefsFileSafety, AStoreWithoutReadPermissionIsLeftAloneAndOpeningFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions";
    }
    TempDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    WriteFile(file, kStoredLevel);
    fs::permissions(file, fs::perms::none);

    ExpectUnreadable(dir.path(), "prefs: cannot read \"" + file.string() +
                                     "\": Permission denied; the file is left as it is");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), kStoredLevel);
}

// Whatever has a temp file's name is not the write's own: a symlink planted there (also at the
// single name older builds used), or the temp file of another writer still at work. The save
// takes a free name and touches none of them.
TEST(PrefsFileSafety, ASaveNeverOpensWhatAlreadyHasATempFileName) {
    TempDirectory dir;
    TempDirectory outside;
    const fs::path file = dir.path() / "prefs.json";
    const fs::path target = outside.path() / "target.txt";
    WriteFile(target, "not the store");
    fs::create_symlink(target, TempFileName(file, ::getpid(), 0));
    fs::path oldTempName = file;
    oldTempName += ".tmp";
    fs::create_symlink(target, oldTempName);
    const fs::path otherWriter = TempFileName(file, ::getpid(), 1);
    WriteFile(otherWriter, "half of another writer's file");

    {
        PrefsStore store(dir.path());
        store.SetInt("qln.level", 5);
        store.Save();
    }

    EXPECT_EQ(ReadFile(target), "not the store");
    EXPECT_TRUE(fs::is_symlink(TempFileName(file, ::getpid(), 0)));
    EXPECT_TRUE(fs::is_symlink(oldTempName));
    EXPECT_EQ(ReadFile(otherWriter), "half of another writer's file");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("qln.level"), 5);
}

TEST(PrefsFileSafety, ASecondInstanceOnTheSameDataFolderIsRefusedUntilTheFirstLetsGo) {
    TempDirectory dir;
    const fs::path folder = dir.path() / "data";
    auto first = std::make_unique<DataFolderLock>(folder);
    EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::kFileName)) << "the folder is made for the lock";

    // The second instance is another process: flock locks belong to the open file, so this
    // holds within one process too, but a child shows it as the game meets it.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string message = "acquired";
        try {
            DataFolderLock second(folder);
        } catch (const PrefsError& error) {
            message = error.what();
        }
        ssize_t ignored = ::write(pipeFds[1], message.data(), message.size());
        ::_exit(ignored < 0 ? 1 : 0);
    }
    ::close(pipeFds[1]);
    std::string message;
    char chunk[256];
    for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
        message.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_EQ(message, "prefs: the data folder \"" + folder.string() +
                           "\" is in use by another running instance of the game (process " +
                           std::to_string(::getpid()) + "); close it, or pass another --data-dir");
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder));
}

TEST(PrefsFileSafety, TakingTheLockClearsTempFilesKilledWritersLeftAndNothingElse) {
    TempDirectory dir;
    const fs::path file = dir.path() / "prefs.json";
    WriteFile(file, kStoredLevel);
    const fs::path leftover = TempFileName(file, 4242, 0);
    WriteFile(leftover, "a write cut short");
    const fs::path planted = TempFileName(file, 4242, 1);
    fs::create_symlink(file, planted);
    const fs::path unrelated = dir.path() / "prefs.json.tmp-notes";
    WriteFile(unrelated, "mine");

    DataFolderLock lock(dir.path());

    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::is_symlink(planted)) << "only regular files are taken for leftovers";
    EXPECT_EQ(ReadFile(unrelated), "mine");
    EXPECT_EQ(ReadFile(file), kStoredLevel);
}

TEST(PrefsFileSafety, ASymlinkAtTheLockFileIsNotFollowed) {
    TempDirectory dir;
    TempDirectory outside;
    WriteFile(outside.path() / "target.txt", "untouched");
    fs::create_symlink(outside.path() / "target.txt", dir.path() / DataFolderLock::kFileName);

    try {
        DataFolderLock lock(dir.path());
        ADD_FAILURE() << "locked through a symlink";
    } catch (const PrefsError& error) {
        EXPECT_EQ(std::string(error.what()), "prefs: cannot open the lock file \"" +
                                                 (dir.path() / DataFolderLock::kFileName).string() +
                                                 "\": Too many levels of symbolic links");
    }
    EXPECT_EQ(ReadFile(outside.path() / "target.txt"), "untouched");
}
