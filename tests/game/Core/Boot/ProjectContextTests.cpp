/*
 * Checks how a project context supplies the containers that scene behaviours are injected from,
 * and in what order things end. A scene's installer binds a probe service; a probe behaviour
 * resolves it along with the application and scene manager, and both note their end in a journal.
 * The tests compare addresses to tell containers apart and journal entries to prove that a service
 * outlives the behaviour using it.
 */
#include "game/Core/Boot/InstallerAsset.h"
#include "game/Core/Boot/ProjectContext.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/reflect/Reflect.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {

// Shared by the tests in this program, so those that compare its contents clear it first.
std::vector<std::string>& ProjectJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// A service a scene's installer binds; it notes when it goes.
class ProjectProbeService {
public:
    // The entry marks the end of the container too, since the container holds the single instance.
    ~ProjectProbeService() { ProjectJournal().push_back("service gone"); }
};

class ProjectProbeInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<ProjectProbeService>().AsSingle();
    }
};

// Notes what its scene's container handed it, and uses its service until it goes.
class ProjectProbe final : public Behaviour, public IInjectable {
public:
    // Keeps plain addresses, which own nothing: the container must outlive the probe for the
    // service pointer to stay valid in OnDestroy.
    void Inject(DiContainer& container) override {
        application = &container.Resolve<Application>();
        scenes = &container.Resolve<SceneManager>();
        service = &container.Resolve<ProjectProbeService>();
    }
    // A probe that was never given a service writes "?", which fails the journal comparisons.
    void OnDestroy() override { ProjectJournal().push_back(service != nullptr ? "probe gone" : "?"); }

    Application* application = nullptr;
    SceneManager* scenes = nullptr;
    ProjectProbeService* service = nullptr;
};

// Registration lets the JSON name these classes as component and config types.
QUILLON_REFLECT(ProjectProbeInstaller)
QUILLON_REFLECT(ProjectProbe)

namespace {

constexpr const char* kProbeScene = R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext", "installers": [{"config": "ProbeInstaller"}]}]},
    {"name": "Probe", "components": [{"type": "ProjectProbe"}]}]})";

void AddProbeInstaller(Testing::SceneTestWorld& world) {
    world.AddConfig("ProbeInstaller", R"({"type": "ProjectProbeInstaller"})");
}

// Both applications live at the same time, so a container shared between them would hand at least
// one probe the wrong addresses.
TEST(ProjectContext, EachApplicationsScenesAreInjectedFromItsOwnProjectContainer) {
    Testing::SceneTestWorld first;
    ProjectContext firstProject{first.app()};
    Testing::SceneTestWorld second;
    ProjectContext secondProject{second.app()};
    AddProbeInstaller(first);
    AddProbeInstaller(second);
    first.LoadScene("Level", kProbeScene);
    second.LoadScene("Level", kProbeScene);

    const ProjectProbe& firstProbe = first.Get<ProjectProbe>("Probe");
    const ProjectProbe& secondProbe = second.Get<ProjectProbe>("Probe");
    EXPECT_EQ(firstProbe.application, &first.app());
    EXPECT_EQ(firstProbe.scenes, &first.scenes());
    EXPECT_EQ(secondProbe.application, &second.app());
    EXPECT_EQ(secondProbe.scenes, &second.scenes());
}

TEST(ProjectContext, AnUnloadedScenesContainerGoesAtTheEndOfTheFrameAfterItsBehaviours) {
    ProjectJournal().clear();
    Testing::SceneTestWorld world;
    ProjectContext project{world.app()};
    AddProbeInstaller(world);
    Scene& level = world.LoadScene("Level", kProbeScene);
    world.scenes().UnloadScene(level);
    // Unloading destroys the behaviours at once, but the service waits for the end of the frame,
    // so it is absent from the journal until RunFrame.
    EXPECT_EQ(ProjectJournal(), std::vector<std::string>{"probe gone"});
    world.RunFrame();
    EXPECT_EQ(ProjectJournal(), (std::vector<std::string>{"probe gone", "service gone"}));
}

TEST(ProjectContext, WhenItEndsTheScenesGoFirstThenTheContainersTheyWereInjectedFrom) {
    ProjectJournal().clear();
    Testing::SceneTestWorld world;
    {
        // The inner block ends the project while the world lives on. No frame runs in between, so
        // the context itself must unload the scene and then release its container, in that order.
        ProjectContext project{world.app()};
        AddProbeInstaller(world);
        world.LoadScene("Level", kProbeScene);
    }
    EXPECT_EQ(ProjectJournal(), (std::vector<std::string>{"probe gone", "service gone"}));
    EXPECT_EQ(world.scenes().sceneCount(), 0);
}

TEST(ProjectContext, ASceneContextWithoutOneSaysSo) {
    Testing::SceneTestWorld world;
    world.LoadScene("Level",
                    R"({"objects": [{"name": "Context", "components": [{"type": "SceneContext"}]}]})");
    // Loading doesn't throw without a project context; the scene context logs one error, and
    // ASSERT guards the index below.
    ASSERT_EQ(world.log().errors().size(), 1u);
    EXPECT_NE(world.log().errors()[0].find("SceneContext: no project context"), std::string::npos)
        << world.log().errors()[0];
}

} // namespace
} // namespace Quillon
