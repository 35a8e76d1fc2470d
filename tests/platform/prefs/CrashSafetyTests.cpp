#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/internal/AtomicFile.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Quillon;
using Quillon::Testing::ReadFile;
using Quillon::Testing::TempDirectory;
using Quillon::Testing::WriteFile;

namespace {

// Generation g of the store's whole content. The key set changes too, so a file mixing two
// generations, or missing a deleted or added key, is told apart from a whole one.
void WriteGeneration(PrefsStore& store, std::int32_t generation) {
    store.DeleteAll();
    store.SetInt("generation", generation);
    store.SetFloat("half", static_cast<float>(generation) * 0.5f);
    // Large enough that a kill often lands in the middle of writing it.
    store.SetString("payload", std::string(256 * 1024, static_cast<char>('a' + generation % 26)));
    for (int i = 0; i < generation % 5; ++i) {
        store.SetInt("extra" + std::to_string(i), generation * 10 + i);
    }
}

// Empty when `store` holds exactly generation `generation`, otherwise what differs.
std::string CheckGeneration(const PrefsStore& store, std::int32_t generation) {
    std::vector<std::string> keys = {"generation", "half", "payload"};
    for (int i = 0; i < generation % 5; ++i) {
        keys.push_back("extra" + std::to_string(i));
    }
    std::sort(keys.begin(), keys.end());
    if (store.keys() != keys) {
        return "keys differ";
    }
    if (store.GetFloat("half") != static_cast<float>(generation) * 0.5f) {
        return "half differs";
    }
    if (store.GetString("payload") != std::string(256 * 1024, static_cast<char>('a' + generation % 26))) {
        return "payload differs";
    }
    for (int i = 0; i < generation % 5; ++i) {
        if (store.GetInt("extra" + std::to_string(i), -1) != generation * 10 + i) {
            return "extra" + std::to_string(i) + " differs";
        }
    }
    return "";
}

// Which generations a writer saves: `first`, first + step, ...; with `first` 0 it continues
// from the generation the file holds.
struct WriterPlan {
    std::int32_t first = 0;
    std::int32_t step = 1;
};

// The writer: saves generation after generation, reporting each finished save on `progress`.
// It only ends by being killed.
[[noreturn]] void RunWriter(const std::filesystem::path& directory, int progress, WriterPlan plan) {
    try {
        bool warned = false;
        PrefsStore store(directory, [&](const std::string&) { warned = true; });
        std::int32_t found = store.GetInt("generation", 0);
        if (warned || (found > 0 && !CheckGeneration(store, found).empty())) {
            ::_exit(2);
        }
        std::int32_t generation = plan.first > 0 ? plan.first - plan.step : found;
        for (;;) {
            generation += plan.step;
            WriteGeneration(store, generation);
            store.Save();
            if (::write(progress, &generation, sizeof generation) != sizeof generation) {
                ::_exit(3);
            }
        }
    } catch (...) {
        ::_exit(4);
    }
}

bool ReadGeneration(int fd, std::int32_t& generation) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&generation);
    while (got < sizeof generation) {
        ssize_t n = ::read(fd, bytes + got, sizeof generation - got);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

// The writer is killed at a seeded random point: after a random number of finished saves,
// plus a random amount of busy work, so the kill falls anywhere inside the next save. Whatever
// the timing, the file must then hold the last reported generation or the one after it, whole.
// About one kill in seven lands while the file's bytes are being written, so thirty rounds
// catch a store that writes in place nearly always.
TEST(PrefsCrashSafety, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    TempDirectory dir;
    std::mt19937 random(20240611);
    std::int32_t lastSeen = 0;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipeFds[0]);
            RunWriter(dir.path(), pipeFds[1], WriterPlan{});
        }
        ::close(pipeFds[1]);

        const int savesToWait = 1 + static_cast<int>(random() % 6);
        std::int32_t generation = 0;
        bool writerAlive = true;
        for (int i = 0; i < savesToWait && writerAlive; ++i) {
            writerAlive = ReadGeneration(pipeFds[0], generation);
        }
        volatile std::uint32_t spin = 0;
        for (std::uint32_t i = random() % 4'000'000; i > 0; --i) {
            spin = spin + 1;
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(writerAlive && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        // Saves reported before the kill and not read yet.
        while (ReadGeneration(pipeFds[0], generation)) {
        }
        ::close(pipeFds[0]);
        ASSERT_GT(generation, lastSeen) << "each writer continues from the file the last one left";

        std::vector<std::string> warnings;
        PrefsStore store(dir.path(), [&](const std::string& w) { warnings.push_back(w); });
        ASSERT_TRUE(warnings.empty()) << warnings.front();
        const std::int32_t found = store.GetInt("generation", -1);
        EXPECT_TRUE(found == generation || found == generation + 1)
            << "last finished save " << generation << ", file holds " << found;
        EXPECT_EQ(CheckGeneration(store, found), "");
        lastSeen = found;
    }
}

namespace {

// A forked writer that starts once told to, so that names can be planted for its pid first.
struct Writer {
    pid_t pid = -1;
    int progress = -1;
    int go = -1;
    std::int32_t last = 0; // the last save it reported
};

Writer StartWriter(const std::filesystem::path& directory, WriterPlan plan) {
    int progressFds[2];
    int goFds[2];
    if (::pipe(progressFds) != 0 || ::pipe(goFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(progressFds[0]);
        ::close(goFds[1]);
        char byte = 0;
        if (::read(goFds[0], &byte, 1) != 1) {
            ::_exit(5);
        }
        RunWriter(directory, progressFds[1], plan);
    }
    ::close(progressFds[1]);
    ::close(goFds[0]);
    return Writer{pid, progressFds[0], goFds[1]};
}

} // namespace

// Two writers on one folder, both killed at seeded random points, with symlinks planted at the
// name each will first try for its temp file and at the single name older builds used. Each
// rename puts a whole file in place, so the file holds the last save one of them reported, or
// the save it was finishing; and nothing is written through a symlink.
TEST(PrefsCrashSafety, TwoWritersRacingOnOneFolderAndKilledAtAnyMomentLeaveOneWholeFile) {
    TempDirectory dir;
    TempDirectory outside;
    const auto file = dir.path() / PrefsStore::kFileName;
    const auto target = outside.path() / "target.txt";
    WriteFile(target, "must stay untouched");
    auto oldTempName = file;
    oldTempName += ".tmp";
    std::filesystem::create_symlink(target, oldTempName);
    std::vector<std::filesystem::path> planted = {oldTempName};
    std::mt19937 random(20240612);

    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Odd generations from one writer, even from the other.
        Writer writers[2] = {StartWriter(dir.path(), {round * 100'000 + 1, 2}),
                             StartWriter(dir.path(), {round * 100'000 + 2, 2})};
        for (Writer& writer : writers) {
            ASSERT_GT(writer.pid, 0);
            planted.push_back(TempFileName(file, writer.pid, 0));
            std::filesystem::create_symlink(target, planted.back());
            ASSERT_EQ(::write(writer.go, "g", 1), 1);
        }
        const int savesToWait = 1 + static_cast<int>(random() % 4);
        for (Writer& writer : writers) {
            for (int i = 0; i < savesToWait; ++i) {
                ASSERT_TRUE(ReadGeneration(writer.progress, writer.last)) << "a writer ended by itself";
            }
        }
        volatile std::uint32_t spin = 0;
        for (std::uint32_t i = random() % 4'000'000; i > 0; --i) {
            spin = spin + 1;
        }
        for (Writer& writer : writers) {
            ::kill(writer.pid, SIGKILL);
        }
        for (Writer& writer : writers) {
            int status = 0;
            ASSERT_EQ(::waitpid(writer.pid, &status, 0), writer.pid);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "a writer ended by itself with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            while (ReadGeneration(writer.progress, writer.last)) {
            }
            ::close(writer.progress);
            ::close(writer.go);
        }

        std::vector<std::string> warnings;
        PrefsStore store(dir.path(), [&](const std::string& w) { warnings.push_back(w); });
        ASSERT_TRUE(warnings.empty()) << warnings.front();
        const std::int32_t found = store.GetInt("generation", -1);
        const std::vector<std::int32_t> possible = {writers[0].last, writers[0].last + 2, writers[1].last,
                                                    writers[1].last + 2};
        EXPECT_NE(std::find(possible.begin(), possible.end(), found), possible.end())
            << "the writers reported " << writers[0].last << " and " << writers[1].last << ", the file holds "
            << found;
        EXPECT_EQ(CheckGeneration(store, found), "");
    }

    EXPECT_EQ(ReadFile(target), "must stay untouched");
    for (const auto& link : planted) {
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(file));
}
