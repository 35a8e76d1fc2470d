/*
 * Writes small asset trees to a temporary folder, runs the asset validator over them and compares
 * the problems reported for one file with an exact list. The fixture lays down a tree that is
 * valid by itself, and each test adds the templates or configuration it wants judged before asking
 * for that file's problems. Since whole lists are compared, an extra, missing or reordered message
 * fails a test just as a wrong text does.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillon {
namespace {

// A minimal asset tree with the given templates and configurations.
class PoolingValidation : public ::testing::Test {
protected:
    PoolingValidation() {
        for (const char* dir : {"scenes", "templates", "config"}) {
            std::filesystem::create_directories(folder.path() / dir);
        }
        Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
        Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
        // A template that exists, so prewarm entries naming it are faulted for nothing but their
        // count.
        Testing::WriteFile(folder.path() / "templates/Spark.json", R"({"name": "Spark"})");
    }
    // Validates the whole tree on each call, then narrows the report to one file. Files must
    // therefore be written before the call.
    std::vector<std::string> ProblemsOf(const std::string& relative) {
        return Testing::ProblemsIn(ValidateAssets(folder.path().string()),
                                   folder.path().string() + "/" + relative);
    }

    Testing::TempDirectory folder;
};

TEST_F(PoolingValidation, PooledEffectsWithoutParticlesFadesOfNegativeTimesAndEmptyPrewarmsAreReported) {
    Testing::WriteFile(folder.path() / "templates/Puff.json", R"({"name": "Puff",
        "components": [{"type": "ParticleSystemPooled"}],
        "children": [{"name": "Glow", "components": [{"type": "FadeParticles", "_fadeTime": -1},
                                                     {"type": "PrewarmPools"}]}]})");
    // The valid counterpart: the pooled component accepts a particle system on a child, while the
    // fade needs one on its own object, which Smoke has. Leaving out _fadeTime is no problem
    // either.
    Testing::WriteFile(folder.path() / "templates/Fine.json", R"({"name": "Fine",
        "components": [{"type": "ParticleSystemPooled"}],
        "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem"},
                                                      {"type": "FadeParticles", "_startDelay": 0.5}]}]})");
    // Order counts here: the unset field of PrewarmPools is expected ahead of the FadeParticles
    // problems, although FadeParticles comes first in the JSON.
    EXPECT_EQ(
        ProblemsOf("templates/Puff.json"),
        (std::vector<std::string>{
            "object \"Puff\": component \"ParticleSystemPooled\": there is no ParticleSystem on the "
            "object or below it to play",
            "object \"Puff/Glow\": component \"PrewarmPools\": field \"prewarmConfig\" is not set",
            "object \"Puff/Glow\": component \"FadeParticles\": there is no ParticleSystem on the object "
            "to fade",
            "object \"Puff/Glow\": component \"FadeParticles\": field \"_fadeTime\": expected a number of "
            "seconds, 0 or more, got -1",
        }));
    EXPECT_EQ(ProblemsOf("templates/Fine.json"), std::vector<std::string>{});
}

TEST_F(PoolingValidation, PrewarmEntriesNamingNoTemplateOrANegativeCountAreReported) {
    Testing::WriteFile(folder.path() / "config/Prewarm.json", R"({"type": "PrewarmConfig", "list": [
        {"template": {"template": "Spark"}, "count": 4},
        {"count": 2},
        {"template": {"template": "Spark"}, "count": -1}]})");
    // Entries are numbered from 0, so the second and third are list[1] and list[2]. The first
    // entry is valid and adds no message.
    EXPECT_EQ(ProblemsOf("config/Prewarm.json"), (std::vector<std::string>{
                                                     "field \"list[1].template\" is not set",
                                                     "field \"list[2].count\": expected 0 or more, got -1",
                                                 }));
}

} // namespace
} // namespace Quillon
