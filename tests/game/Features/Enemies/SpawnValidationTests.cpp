/*
 * Runs the asset validator over a small asset folder on disk and compares the errors it returns
 * with those expected. The fixture lays out the folder with what stays the same between cases; the
 * test then writes each case's EnemyConfig and level scene into it and calls ValidateAssets on the
 * whole folder. Cases share that folder, so both files must be rewritten before each call. Errors
 * are matched by a piece of their text together with their total number, so an extra error fails a
 * case just as a lost one does.
 */
#include "EnemySpawnTestWorld.h"

#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// An asset folder with one level scene of one stage and one EnemyConfig, as each case writes them.
class SpawnValidation : public ::testing::Test {
protected:
    // The folders must exist before the first Write, because an ofstream does not create missing
    // directories.
    SpawnValidation() {
        for (const char* folder : {"scenes", "config", "templates"}) {
            std::filesystem::create_directories(directory.path() / folder);
        }
        Write("build.json", R"({"scenes": ["Level"]})");
        Write("templates/Corpse.json", R"({"name": "Corpse"})");
    }

    void Write(const std::string& file, const std::string& text) {
        // The stream is a temporary: it replaces old content and closes at the end of the
        // statement, so the text is written out before ValidateAssets reads it.
        std::ofstream(directory.path() / file) << text;
    }
    std::string ScenePath() const { return (directory.path() / "scenes" / "Level.json").string(); }
    std::string ConfigPath() const { return (directory.path() / "config" / "EnemyConfig.json").string(); }

    TempDirectory directory;
};

std::string EnemyConfigText(float proportion, bool spread = false, int maxEnemiesOnScene = 10) {
    return R"({"type": "EnemyConfig", "enemyCorpseTemplate": {"template": "Corpse"},
               "sectorEnemyCountProportion": )" +
           std::to_string(proportion) + R"(, "isMaxSpawnCountPerSpawnPoint": )" +
           (spread ? "true" : "false") + R"(, "maxEnemiesOnScene": )" + std::to_string(maxEnemiesOnScene) +
           "}";
}

// The first value of SpawnPointLayout is the point's limit, so {3, 3} gives two points that allow
// 6 in all. Clearing first keeps points a new layout may start with out of that sum.
SpawnStageLayout StageWithLimits(int killTarget, std::vector<int> limits, WaveLayout waves = {}) {
    SpawnStageLayout stage;
    stage.killTarget = killTarget;
    stage.points.clear();
    for (int limit : limits) {
        stage.points.push_back(SpawnPointLayout{limit});
    }
    stage.bigZombie = waves;
    return stage;
}

TEST_F(SpawnValidation, ReportsStagesThatCannotDeployTheirKillTargetAndBadSpawnSettings) {
    const std::string stage = ": object \"GameBoard/Sectors/Sector0/Stages/Stage0\": ";
    struct Case {
        const char* what;
        std::string config;
        SpawnStageLayout layout;
        std::vector<std::string> errors; // each found in exactly one reported error, and nothing else
    };
    // A stage can deploy its kill target times the proportion, capped by the sum of its limits: 4
    // * 0.5 gives 2 although the points allow 6, and 4 * 1.5 gives 6 but limits of 1 and 1 leave
    // 2. With spread deployments the written target of 4 is not the one judged: the message names
    // 9, and 9 * 0.5 = 4.5 counts as 4.
    const std::vector<Case> cases{
        {"a stage that can deploy its target", EnemyConfigText(1.5f), StageWithLimits(4, {3, 3}), {}},
        {"the proportion is too low",
         EnemyConfigText(0.5f),
         StageWithLimits(4, {3, 3}),
         {ScenePath() + stage +
          "kill target 4 is more than the 2 enemies the stage can deploy "
          "(sectorEnemyCountProportion 0.5 in " +
          ConfigPath() + "; its spawn points allow 6 in all); the stage would end after 2 kills"}},
        {"the spawn points allow too few",
         EnemyConfigText(1.5f),
         StageWithLimits(4, {1, 1}),
         {"kill target 4 is more than the 2 enemies"}},
        {"spread deployments with a proportion below 1",
         EnemyConfigText(0.5f, true),
         StageWithLimits(4, {3, 3}),
         {"kill target 9 is more than the 4 enemies"}},
        {"spread deployments at proportion 1", EnemyConfigText(1.0f, true), StageWithLimits(4, {3, 3}), {}},
        {"a negative spawn limit",
         EnemyConfigText(1.5f),
         StageWithLimits(4, {-1, 6}),
         {"/Point0\": component \"AddSpawnCountComponent\": field \"maxToSpawn\": expected a number of at "
          "least "
          "0, got -1"}},
        {"waves with ranges upside down",
         EnemyConfigText(1.5f),
         StageWithLimits(4, {6}, {true, -1.0f, 3, 1, 0.0f, 1.0f}),
         {"field \"bigZombie.initialSpawnDelay\": expected a number of at least 0, got -1",
          "field \"bigZombie.countRange\": expected least and most with 0 <= least <= most, got [3, 1]",
          "field \"bigZombie.intervalRange\": expected shortest and longest with 0 < shortest <= longest, "
          "got "
          "[0, 1]"}},
        {"waves that are not spawnable are not checked",
         EnemyConfigText(1.5f),
         StageWithLimits(4, {6}, {false, -1.0f, 3, 1, 0.0f, 1.0f}),
         {}},
        {"a configuration out of range",
         R"({"type": "EnemyConfig", "enemyCorpseTemplate": {"template": "Corpse"},
             "sectorEnemyCountProportion": 2, "maxEnemiesOnScene": -5,
             "zombiePrewarmCount": -1})",
         StageWithLimits(4, {6}),
         {ConfigPath() + ": field \"maxEnemiesOnScene\": expected a number of at least 0, got -5",
          ConfigPath() + ": field \"zombiePrewarmCount\": expected a number of at least 0, got -1"}},
    };
    for (const Case& c : cases) {
        Write("config/EnemyConfig.json", c.config);
        Write("scenes/Level.json", SpawnLevelScene({{c.layout}}));
        const std::vector<std::string> errors = ValidateAssets(directory.path().string());
        EXPECT_EQ(errors.size(), c.errors.size()) << c.what << ":\n" << ::testing::PrintToString(errors);
        for (const std::string& expected : c.errors) {
            int found = 0;
            for (const std::string& error : errors) {
                // Each expected text must sit in one error alone; found = 2 would mean the same
                // problem was reported twice.
                found += error.find(expected) != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(found, 1) << c.what << ": " << expected << "\n" << ::testing::PrintToString(errors);
        }
    }
}

} // namespace
} // namespace Quillon::Testing
