#include "platform/prefs/PrefsStore.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Quillon;
using Quillon::Testing::TempDirectory;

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
    if (store.Keys() != keys) {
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

// The writer: continues from what the file holds, saving generation after generation and
// reporting each finished save on `progress`. It only ends by being killed.
[[noreturn]] void RunWriter(const std::filesystem::path& directory, int progress) {
    try {
        bool warned = false;
        PrefsStore store(directory, [&](const std::string&) { warned = true; });
        std::int32_t generation = store.GetInt("generation", 0);
        if (warned || (generation > 0 && !CheckGeneration(store, generation).empty())) {
            ::_exit(2);
        }
        for (;;) {
            ++generation;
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
            RunWriter(dir.path(), pipeFds[1]);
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
