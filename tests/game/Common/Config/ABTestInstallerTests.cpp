/*
 * Exercises the path from a stored cohort name to the bound game configuration: an installer asset
 * reads the cohort from the preferences, has its config map choose or merge a configuration, and
 * binds the result and its entries in a container. One fixture builds these assets from JSON text;
 * a derived one installs first and then drives the console commands that change the cohort. The
 * cohort is read during an install, so a test has to store it beforehand. The last test stands
 * apart and follows a restart through scenes and contexts.
 */
#include "game/Common/Config/ABTestConsoleCommands.h"
#include "game/Common/Config/ABTestInstaller.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/app/Application.h"
#include "platform/async/Log.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// Configuration types of these tests, loaded from JSON like the game's own.
class InstallEnemyConfig : public ConfigAsset, public IInjectable {
public:
    void Inject(DiContainer& container) override { ++injections; }
    float speed = 0;
    int injections = 0;
};

class InstallPlayerConfig : public ConfigAsset {
public:
    int lives = 0;
};

// Counts how often a scene holding it was loaded.
class RestartProbe final : public Behaviour {
public:
    void Awake() override { ++awakenings; }
    // Static because the restart unloads the scene that holds the probe; the count has to outlive
    // the component it came from.
    static inline int awakenings = 0;
};

QUILLON_REFLECT(InstallEnemyConfig, field("speed", &InstallEnemyConfig::speed))
QUILLON_REFLECT(InstallPlayerConfig, field("lives", &InstallPlayerConfig::lives))
QUILLON_REFLECT(RestartProbe)

namespace {

// Members are built in declaration order and destroyed in reverse: directory comes before prefs,
// which takes its path, and container comes last, so it is gone before the objects handed to it.
class ABTestInstall : public ::testing::Test {
protected:
    ABTestInstall() {
        AssetDatabase& assets = app.scenes().assets();
        assets.AddConfigText("Enemy", R"({"type": "InstallEnemyConfig", "speed": 1})");
        assets.AddConfigText("EnemyB", R"({"type": "InstallEnemyConfig", "speed": 2})");
        assets.AddConfigText("Player", R"({"type": "InstallPlayerConfig", "lives": 3})");
        assets.AddConfigText(
            "Default",
            R"({"type": "GameConfiguration", "configs": [{"config": "Enemy"}, {"config": "Player"}]})");
        // A overrides nothing and B swaps in EnemyB, so the loaded speed tells which configuration
        // won: 1 for the default or A, 2 for B, while lives stays 3.
        assets.AddConfigText("A", R"({"type": "ConfigVariant", "overrides": []})");
        assets.AddConfigText("B", R"({"type": "ConfigVariant", "overrides": [{"config": "EnemyB"}]})");
        assets.AddConfigText("Map", R"({"type": "ABTestConfigMap", "forceDefault": false,
                                        "defaultConfig": {"config": "Default"},
                                        "variants": [{"config": "A"}, {"config": "B"}]})");
        assets.AddConfigText("Installer", R"({"type": "ABTestInstaller", "configMap": {"config": "Map"}})");
        container.BindInstance(prefs);
        container.BindInstance(console);
        container.BindInstance(contexts);
        container.BindInstance(app.scenes());
    }

    void Install() {
        auto installer =
            std::dynamic_pointer_cast<ABTestInstaller>(app.scenes().assets().GetConfig("Installer"));
        ASSERT_NE(installer, nullptr);
        container.BeginInstall();
        container.Install(*installer);
        container.EndInstall();
    }

    Testing::TempDirectory directory;
    Application app;
    PrefsStore prefs{directory.path()};
    Console console;
    Contexts contexts;
    DiContainer container;
};

TEST_F(ABTestInstall, WithoutACohortBindsTheDefaultAndEachOfItsAssetsByType) {
    Install();
    GameConfiguration& config = container.Resolve<GameConfiguration>();
    EXPECT_EQ(config.assetName(), "Default");
    // Comparing addresses shows that without a cohort no merge takes place; a merged copy named
    // Default would pass the name check above.
    EXPECT_EQ(&config, app.scenes().assets().GetConfig("Default").get()) << "the asset itself, not a copy";
    EXPECT_EQ(container.Resolve<InstallEnemyConfig>().speed, 1);
    EXPECT_EQ(container.Resolve<InstallPlayerConfig>().lives, 3);
    EXPECT_EQ(container.Resolve<ABTestConfigMap>().assetName(), "Map");
    EXPECT_FALSE(container.HasBinding<ConfigAsset>()) << "bound by their own types only";
}

TEST_F(ABTestInstall, TheStoredCohortsVariantIsMergedAndItsAssetsAreInjected) {
    // Stored before Install, because the installer chooses the variant while it installs. B
    // overrides Enemy with EnemyB of the same type, so speed becomes 2, and Player comes over from
    // the default with its 3 lives.
    prefs.SetString(SaveKeys::debugCohort, "B");
    Install();
    EXPECT_EQ(container.Resolve<GameConfiguration>().assetName(), "B");
    InstallEnemyConfig& enemy = container.Resolve<InstallEnemyConfig>();
    EXPECT_EQ(enemy.speed, 2);
    EXPECT_EQ(enemy.injections, 1);
    EXPECT_EQ(container.Resolve<InstallPlayerConfig>().lives, 3);
}

TEST_F(ABTestInstall, AnEmptyConfigurationEntryIsAClearError) {
    AssetDatabase& assets = app.scenes().assets();
    // The null stands at index 1, after a good entry, so the expected message has to name
    // configs[1] as well as the configuration it belongs to.
    assets.AddConfigText("Holey", R"({"type": "GameConfiguration", "configs": [{"config": "Enemy"}, null]})");
    assets.AddConfigText("HoleyMap", R"({"type": "ABTestConfigMap", "defaultConfig": {"config": "Holey"}})");
    assets.AddConfigText("HoleyInstaller",
                         R"({"type": "ABTestInstaller", "configMap": {"config": "HoleyMap"}})");
    auto installer = std::dynamic_pointer_cast<ABTestInstaller>(assets.GetConfig("HoleyInstaller"));
    ASSERT_NE(installer, nullptr);
    try {
        installer->InstallBindings(container);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(
            std::string(error.what()).find("GameConfiguration \"Holey\": field \"configs[1]\" is empty"),
            std::string::npos)
            << error.what();
    }
}

class ABTestCommands : public ABTestInstall {
protected:
    // Installing with no cohort stored makes Default the running configuration for every command
    // test. The sink is swapped after that, so log holds only lines written from then on.
    void SetUp() override {
        Install();
        _previousSink = Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed, or
    // later log lines would write into a dead vector.
    void TearDown() override { Log::SetSink(_previousSink); }

    std::vector<std::string> log;

private:
    Log::Sink _previousSink;
};

TEST_F(ABTestCommands, PickStoresTheCohortAndShowsIt) {
    ASSERT_TRUE(console.Execute("PickABTestGroup B"));
    EXPECT_EQ(prefs.GetString(SaveKeys::debugCohort), "B");
    EXPECT_EQ(log, std::vector<std::string>{"B"});
    ASSERT_TRUE(console.Execute("ShowABTestGroup"));
    EXPECT_EQ(log.back(), "B");
}

TEST_F(ABTestCommands, ClearDeletesTheCohort) {
    prefs.SetString(SaveKeys::debugCohort, "B");
    ASSERT_TRUE(console.Execute("ClearABTestGroup"));
    EXPECT_FALSE(prefs.HasKey(SaveKeys::debugCohort));
}

TEST_F(ABTestCommands, TheGroupNamesAreTheVariantsThenTheDefault) {
    EXPECT_EQ(container.Resolve<ABTestConsoleCommands>().GroupNames(),
              (std::vector<std::string>{"A", "B", "Default"}));
    EXPECT_EQ(console.Complete("PickABTestGroup "), (std::vector<std::string>{"A", "B", "Default"}));
}

TEST_F(ABTestCommands, APickedCohortTakesEffectAtTheNextInstall) {
    ASSERT_TRUE(console.Execute("PickABTestGroup B"));
    EXPECT_EQ(container.Resolve<InstallEnemyConfig>().speed, 1) << "the running configuration stays";
    // A second container over the same prefs stands in for the next start: the first keeps speed 1
    // although B is stored, while this one reads the cohort afresh and gets 2.
    DiContainer next;
    next.BindInstance(prefs);
    next.BindInstance(console);
    next.BindInstance(contexts);
    next.BindInstance(app.scenes());
    auto installer = std::dynamic_pointer_cast<ABTestInstaller>(app.scenes().assets().GetConfig("Installer"));
    next.Install(*installer);
    EXPECT_EQ(next.Resolve<InstallEnemyConfig>().speed, 2);
}

TEST(ABTestRestart, UnloadsEverySceneResetsTheContextsAndLoadsBuildSceneZero) {
    Application app;
    AssetDatabase& assets = app.scenes().assets();
    assets.AddSceneText("Boot",
                        R"({"objects": [{"name": "Probe", "components": [{"type": "RestartProbe"}]}]})");
    assets.AddSceneText("Core", R"({"objects": [{"name": "Controller"}]})");
    assets.buildScenes({"Boot", "Core"});
    app.scenes().LoadScene("Boot");
    app.scenes().LoadScene("Core");
    // Loading Boot above can already have awakened a probe, so the count is cleared to leave only
    // the awakenings caused by the restart.
    RestartProbe::awakenings = 0;

    Contexts contexts;
    contexts.meta->CreateEntity();
    contexts.game->CreateEntity();
    Task<> restart = ABTestConsoleCommands::Restart(app.scenes(), contexts);
    // The restart is a task that finishes over frames, so the app is run before its result is
    // read; ten frames are the limit the test allows it.
    app.RunFrames(10);

    ASSERT_TRUE(restart.IsCompletedSuccessfully());
    ASSERT_EQ(app.scenes().sceneCount(), 1);
    EXPECT_EQ(app.scenes().GetSceneAt(0).name(), "Boot");
    EXPECT_EQ(RestartProbe::awakenings, 1) << "the boot scene was loaded anew";
    EXPECT_NE(app.scenes().FindObjectOfType<RestartProbe>(), nullptr);
    EXPECT_EQ(contexts.meta->count(), 0);
    EXPECT_EQ(contexts.game->count(), 0);
}

} // namespace
} // namespace Quillon
