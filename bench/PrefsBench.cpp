// The player-settings store's file: writing and reading a store of many keys.

#include "platform/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace Quillon;

// A folder of its own under the system temp folder, removed at the end.
class BenchDirectory {
public:
    explicit BenchDirectory(const std::string& name)
        : _path(std::filesystem::temp_directory_path() /
                ("quillon-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
    }
    ~BenchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Keys named like the game's per-item keys, with the three value types mixed.
void Fill(PrefsStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "qln.collectible_" + std::to_string(i % 7) + "_" + std::to_string(i);
        switch (i % 3) {
        case 0:
            store.SetInt(key, i);
            break;
        case 1:
            store.SetFloat(key, static_cast<float>(i) * 0.25f);
            break;
        default:
            store.SetString(key, "value " + std::to_string(i));
            break;
        }
    }
}

void BM_PrefsSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    BenchDirectory dir("prefs-save");
    PrefsStore store(dir.path());
    Fill(store, keys);
    for (auto _ : state) {
        // Touch one key so every round writes the whole file again.
        store.SetInt("qln.level", static_cast<int>(state.iterations()));
        store.Save();
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_PrefsSave)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_PrefsLoad(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    BenchDirectory dir("prefs-load");
    {
        PrefsStore store(dir.path());
        Fill(store, keys);
        store.Save();
    }
    for (auto _ : state) {
        PrefsStore store(dir.path());
        benchmark::DoNotOptimize(store.HasKey("qln.level"));
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_PrefsLoad)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
