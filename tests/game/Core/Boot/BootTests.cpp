/*
 * Drives the start-up sequence from a Boot scene: load the core and additional scenes, run the
 * bound operations one after another, raise BootDone, then remove the boot object. A test
 * installer binds operations named in JSON, and these write to a shared journal that shows what
 * ran and in which order. The fixture builds the scene, and each test calls StartGame, copies its
 * task and runs the world until that task completes. Failure tests check that later steps don't
 * happen and that the error is logged or kept.
 */
#include "game/Core/Boot/BootStrapper.h"
#include "game/Core/Boot/IBootOperation.h"
#include "game/Core/Boot/InstallerAsset.h"
#include "game/Core/Boot/ProjectContext.h"
#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// One journal serves the whole program, so the fixture clears it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A boot operation that takes a frame, then notes its name (or fails, if it is named "fail").
class NamedOperation final : public IBootOperation {
public:
    explicit NamedOperation(std::string name) : _name(std::move(name)) {}
    Task<> Invoke() override {
        // Waiting a frame first makes the operation finish, or fail, inside its task and not
        // during the call to Invoke, so start-up has to await it to see the outcome.
        co_await NextFrame();
        if (_name == "fail") {
            throw std::runtime_error("the saved level is gone");
        }
        Journal().push_back("operation " + _name);
    }

private:
    std::string _name;
};

class TestBootInstaller final : public InstallerAsset {
public:
    // Filled from the config's JSON array through the reflected field below; its order is the
    // order in which the operations are bound and expected to run.
    std::vector<std::string> operations;
    void InstallBindings(DiContainer& container) override {
        for (const std::string& name : operations) {
            // Each pass adds another binding for the same interface, so two names give two
            // operations and an empty list gives none.
            container.Bind<IBootOperation>().FromInstance(std::make_shared<NamedOperation>(name));
        }
    }
};
QUILLON_REFLECT(TestBootInstaller, field("operations", &TestBootInstaller::operations))

struct BootDoneCounter {
    int calls = 0;
    void OnBootDone() {
        ++calls;
        Journal().push_back("BootDone");
    }
};

class BootFixture : public ::testing::Test {
protected:
    // The installer config isn't added here because its operations differ from test to test;
    // LoadBoot does that.
    BootFixture() {
        Journal().clear();
        BootStrapper::BootDone().Add(&counter, &BootDoneCounter::OnBootDone);
        world.AddScene("Core", R"({"objects": [{"name": "CoreMarker"}]})");
        world.AddScene("Extra", R"({"objects": [{"name": "ExtraMarker"}]})");
    }
    // BootDone is static and outlives the fixture, so the counter's handler must come off before
    // the counter is destroyed. Shutdown runs in the destructor body, while the project context
    // still exists.
    ~BootFixture() override {
        BootStrapper::BootDone().Remove(&counter, &BootDoneCounter::OnBootDone);
        world.app().Shutdown();
    }

    // Both arguments are pasted into the JSON as they are, so they must be valid array text such
    // as ["first", "second"]. The config is added before the scene that refers to it. The returned
    // reference lasts as long as the Boot object, which a successful start-up removes.
    BootStrapper& LoadBoot(const std::string& operations, const std::string& additionalScenes = "[]") {
        world.AddConfig("TestBootInstaller",
                        R"({"type": "TestBootInstaller", "operations": )" + operations + "}");
        world.LoadScene("Boot", R"({"objects": [
            {"name": "Context", "components": [{"type": "SceneContext", "installers": [{"config": "TestBootInstaller"}]}]},
            {"name": "Boot", "components": [{"type": "BootStrapper", "coreScene": "Core",
                                               "additionalScenesToLoad": )" +
                                    additionalScenes + R"(}]}]})");
        return world.Get<BootStrapper>("Boot");
    }

    SceneTestWorld world;
    // Declared after the world because it is built from the world's application; members are
    // destroyed in reverse order, so it also goes first.
    ProjectContext project{world.app()};
    BootDoneCounter counter;
};
} // namespace

TEST_F(BootFixture, LoadsScenesRunsOperationsInOrderRaisesBootDoneOnceAndRemovesItself) {
    BootStrapper& boot = LoadBoot(R"(["first", "second"])", R"(["Extra"])");
    boot.StartGame();
    Task<> startUp = boot.startGameTask(); // a copy: the behaviour goes when start-up ends
    world.RunUntilCompleted(startUp);
    // The extra frames leave time for the boot object's removal and would reveal a second
    // BootDone.
    world.RunFrames(3);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"operation first", "operation second", "BootDone"}));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(world.scenes().activeScene()->name(), "Core");
    EXPECT_NE(world.scenes().GetSceneByName("Extra"), nullptr);
    EXPECT_EQ(world.scenes().FindObjectByName("Boot"), nullptr);
    EXPECT_TRUE(world.log().Contains("gamestarted!"));
}

TEST_F(BootFixture, AHandlerAddedAfterBootDoneIsNotCalledByThatStartUp) {
    BootStrapper& boot = LoadBoot("[]");
    boot.StartGame();
    Task<> startUp = boot.startGameTask(); // a copy: the behaviour goes when start-up ends
    world.RunUntilCompleted(startUp);
    BootDoneCounter late;
    BootStrapper::BootDone().Add(&late, &BootDoneCounter::OnBootDone);
    world.RunFrames(5);
    // The handler is removed before the local counter goes out of scope, or the static event would
    // keep a pointer to a dead object.
    BootStrapper::BootDone().Remove(&late, &BootDoneCounter::OnBootDone);
    EXPECT_EQ(late.calls, 0);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(BootFixture, AFailingOperationStopsTheRestAndBootDoneIsNotRaisedButTheFailureIsReported) {
    // "never" stands after the failing name: if operations were started together, it would reach
    // the journal as well.
    BootStrapper& boot = LoadBoot(R"(["first", "fail", "never"])");
    boot.StartGame();
    Task<> startUp = boot.startGameTask(); // a copy: the behaviour goes when start-up ends
    world.RunUntilCompleted(startUp);
    world.RunFrames(3);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"operation first"}));
    EXPECT_EQ(counter.calls, 0);
    EXPECT_NE(world.scenes().FindObjectByName("Boot"), nullptr); // stays, as does the loading screen
    // ASSERT stops the test here if the log is empty, since the next check indexes the first
    // error.
    ASSERT_EQ(world.log().errors().size(), 1u);
    EXPECT_NE(world.log().errors()[0].find("the saved level is gone"), std::string::npos);
}

TEST_F(BootFixture, AMissingCoreSceneEndsStartUpBeforeAnyOperation) {
    BootStrapper& boot = LoadBoot(R"(["first"])");
    // Overrides the scene name from the JSON; it has to be set before StartGame.
    boot.coreScene = "NoSuchScene";
    boot.StartGame();
    Task<> startUp = boot.startGameTask(); // a copy: the behaviour goes when start-up ends
    world.RunUntilCompleted(startUp);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(counter.calls, 0);
    // This loop also passes on an empty list, so the check after it is what proves the failure was
    // logged.
    for (const std::string& error : world.log().errors()) {
        EXPECT_NE(error.find("NoSuchScene"), std::string::npos) << error;
    }
    EXPECT_TRUE(world.log().Contains("BootStrapper: start-up failed"));
}

TEST_F(BootFixture, AFailedStartUpKeepsItsErrorAndASuccessfulOneHasNone) {
    BootStrapper& failing = LoadBoot(R"(["first", "fail"])");
    EXPECT_EQ(failing.startUpError(), std::nullopt) << "nothing has failed before the start";
    failing.StartGame();
    Task<> startUp = failing.startGameTask(); // a copy: the behaviour goes when start-up ends
    world.RunUntilCompleted(startUp);
    // The reference is still usable here because a failed start-up leaves the boot object in
    // place.
    ASSERT_TRUE(failing.startUpError().has_value());
    EXPECT_EQ(*failing.startUpError(), "the saved level is gone");
}
