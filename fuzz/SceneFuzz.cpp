// Designer files: a scene, a template and two configuration assets, separated by lines of
// "%%". Any text either loads or is refused with SceneLoadError (any other exception or a crash
// is a finding); a loaded scene is copied and unloaded again. With QUILLON_FUZZ_VERBOSE set it
// prints why an input was refused, to check that a seed reaches as far as meant.

#include "SceneFuzzTypes.h"

#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> SplitFiles(std::string_view input) {
    std::vector<std::string> files;
    constexpr std::string_view kSeparator = "\n%%\n";
    while (files.size() < 3) {
        const std::size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        files.emplace_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    files.emplace_back(input);
    files.resize(4, "");
    return files;
}

void Refused(const Quillon::SceneLoadError& error) {
    static const bool verbose = std::getenv("QUILLON_FUZZ_VERBOSE") != nullptr;
    if (verbose) {
        std::fprintf(stderr, "refused: %s\n", error.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillon;
    const std::vector<std::string> files =
        SplitFiles(std::string_view(reinterpret_cast<const char*>(data), size));
    SceneManager manager("/nonexistent-fuzz-assets");
    manager.assets().AddTemplateText("T", files[1]);
    manager.assets().AddConfigText("C", files[2]);
    manager.assets().AddConfigText("D", files[3]);
    try {
        Scene& scene = manager.LoadSceneFromString("Fuzz", files[0], "Fuzz.json");
        if (scene.rootCount() > 0) {
            manager.Instantiate(*scene.GetRootSceneObjects().front());
        }
        manager.UnloadScene(scene);
    } catch (const SceneLoadError& error) {
        Refused(error);
    }
    for (const char* config : {"C", "D"}) {
        try {
            manager.assets().GetConfig(config);
        } catch (const SceneLoadError& error) {
            Refused(error);
        }
    }
    return 0;
}
