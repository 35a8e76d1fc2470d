/*
 * Covers the loop that drives the systems: injection through nested features, the step kept by the
 * frame timer, and the controller that runs a fixed and a per-frame tree. Small systems write each
 * pass with their name into a journal, so order is checked by comparing lists of strings. The
 * controller receives its trees, timer and container in Init, the tests then call its two update
 * methods directly, and destroying its scene object leads to teardown. The trees are locals of the
 * test, so that object has to go before they do.
 */
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "platform/di/DiContainer.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
using Journal = std::vector<std::string>;

struct Service {
    int id = 7;
};

// Records each injection and each pass into a shared journal.
class JournalSystem : public IInitializeSystem,
                      public IExecuteSystem,
                      public ICleanupSystem,
                      public ITearDownSystem,
                      public IInjectable {
public:
    JournalSystem(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    // Can be called many times on one system, once for each path through the role lists, so it
    // must be harmless to repeat: it overwrites the pointer and raises the count.
    void Inject(DiContainer& container) override {
        _service = &container.Resolve<Service>();
        ++injections;
    }
    void Initialize() override { _journal.push_back("initialize " + _name); }
    void Execute() override { _journal.push_back("execute " + _name); }
    void Cleanup() override { _journal.push_back("cleanup " + _name); }
    void TearDown() override { _journal.push_back("teardown " + _name); }
    Service* _service = nullptr;
    int injections = 0;

private:
    Journal& _journal;
    std::string _name;
};

// Has a single pass role, so it sits in one list of its feature, in contrast to the four of
// JournalSystem.
class ExecuteOnlySystem : public IExecuteSystem, public IInjectable {
public:
    void Inject(DiContainer&) override { ++injections; }
    void Execute() override {
        // Throws before the count is raised, so passes holds only the passes that ran to their
        // end.
        if (fail) {
            throw std::runtime_error("out of ammunition");
        }
        ++passes;
    }
    int injections = 0;
    int passes = 0;
    bool fail = false;
};

class Tree : public InjectableFeature {
public:
    explicit Tree(std::string name) : InjectableFeature(std::move(name)) {}
};
} // namespace

TEST(InjectableFeature, InjectsNestedFeaturesAndReachesASystemOncePerRoleList) {
    Journal journal;
    DiContainer container;
    container.Bind<Service>().AsSingle();
    Tree root("root");
    auto& outer = root.Add<JournalSystem>(journal, "outer");
    auto& nested = root.Add<Tree>("nested");
    auto& inner = nested.Add<JournalSystem>(journal, "inner");
    auto& executeOnly = nested.Add<ExecuteOnlySystem>();

    root.IncjectSelfAndChildren(container);

    EXPECT_EQ(inner._service, &container.Resolve<Service>());
    EXPECT_EQ(outer.injections, 4);       // cleanup, execute, initialize and teardown lists
    EXPECT_EQ(inner.injections, 4 * 4);   // and its feature is itself in the four lists of the root
    EXPECT_EQ(executeOnly.injections, 4); // once per list of the root that holds the nested feature
}

TEST(InjectableFeature, WhileTheContainerInstallsSystemsWaitForTheEndOfInstalling) {
    Journal journal;
    DiContainer container;
    Tree root("root");
    auto& system = root.Add<JournalSystem>(journal, "a");
    container.BeginInstall();
    // Asked for before Service is bound. Injection is put off until EndInstall, so within an
    // install the binding may come after the request, and until then the pointer stays null.
    root.IncjectSelfAndChildren(container);
    EXPECT_EQ(system._service, nullptr);
    container.Bind<Service>().AsSingle();
    container.EndInstall();
    EXPECT_NE(system._service, nullptr);
}

TEST(FrameTimer, KeepsTheFixedStepReadAtConstruction) {
    SceneTestWorld world;
    FrameTimer timer(world.app());
    const float atConstruction = timer.FixedStep();
    // The application's step changes after the timer was built. Running frames and calling Update
    // give the timer occasion to pick up the new value, yet it must keep 0.02.
    world.app().fixedDeltaTime(0.05f);
    world.RunFrames(3);
    timer.Update();
    EXPECT_FLOAT_EQ(atConstruction, 0.02f);
    EXPECT_FLOAT_EQ(timer.FixedStep(), 0.02f);
    EXPECT_EQ(world.app().targetFrameRate(), 60);
}

TEST(GameController, InitialisesPerFrameTreeFirstRunsPassesAndTearsDownFixedTreeFirst) {
    SceneTestWorld world;
    Journal journal;
    DiContainer container;
    container.Bind<Service>().AsSingle();
    FrameTimer timer(world.app());
    Tree variable("variable");
    variable.Add<JournalSystem>(journal, "frame");
    Tree fixed("fixed");
    fixed.Add<JournalSystem>(journal, "step");

    // The comma operator runs EmptyScene first and then yields the created object, to which the
    // reference is bound.
    SceneObject& object = (world.EmptyScene(), world.scenes().CreateObject("Controller"));
    auto& controller = object.AddComponent<GameController>();
    // Init itself runs the Initialize pass of both trees, so no update is needed before the
    // journal is filled.
    controller.Init(variable, fixed, timer, container);
    EXPECT_EQ(journal, (Journal{"initialize frame", "initialize step"}));

    journal.clear();
    // Each update call runs one tree: the execute pass first, then the cleanup pass of the same
    // tree.
    controller.FixedStepUpdate();
    controller.VariableStepUpdate();
    EXPECT_EQ(journal, (Journal{"execute step", "cleanup step", "execute frame", "cleanup frame"}));

    journal.clear();
    world.scenes().Destroy(object);
    world.RunFrame();
    // Teardown takes the trees in the opposite order to initialisation, the fixed one first.
    EXPECT_EQ(journal, (Journal{"teardown step", "teardown frame"}));
}

TEST(GameController, AThrowingSystemEndsItsPassIsReportedWithItsNameAndTheNextPassStartsAgain) {
    SceneTestWorld world;
    Journal journal;
    DiContainer container;
    container.Bind<Service>().AsSingle();
    FrameTimer timer(world.app());
    Tree variable("variable");
    Tree fixed("fixed");
    // Added ahead of the journal system, so that its exception has something to cut off.
    auto& failing = fixed.Add<ExecuteOnlySystem>();
    fixed.Add<JournalSystem>(journal, "after");

    SceneObject& object = (world.EmptyScene(), world.scenes().CreateObject("Controller"));
    auto& controller = object.AddComponent<GameController>();
    controller.Init(variable, fixed, timer, container);
    // Drops the line written during Init, so that an empty journal below speaks for the failed
    // pass alone.
    journal.clear();

    failing.fail = true;
    // The exception does not leave the controller: the call returns normally and the failure ends
    // up as one entry in the error log.
    controller.FixedStepUpdate();
    EXPECT_TRUE(journal.empty()); // neither the rest of the pass nor its cleanup ran
    ASSERT_EQ(world.log().errors().size(), 1u);
    // The entry joins the name of the pass, the type of the failing system and the text of the
    // exception.
    EXPECT_EQ(world.log().errors()[0],
              "FixedStepSystems: (anonymous namespace)::ExecuteOnlySystem: out of ammunition");

    failing.fail = false;
    // The system that failed stays in the tree and runs again. The count is 1 because the failed
    // pass was not counted.
    controller.FixedStepUpdate();
    EXPECT_EQ(failing.passes, 1);
    EXPECT_EQ(journal, (Journal{"execute after", "cleanup after"}));
    world.scenes().Destroy(object); // tear down while the trees still live
    world.RunFrame();
}
