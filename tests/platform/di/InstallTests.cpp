/*
 * Checks the install phase of DiContainer, in which installers add bindings and objects are
 * queued, and EndInstall then injects and creates what was put off. Nearly every sample class
 * writes to a shared Log, so the tests can compare the exact order of construction, injection and
 * destruction. The same operations are also tried with no install in progress, where they take
 * effect at once.
 */
#include "platform/di/DiContainer.h"
#include "platform/di/IInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;

namespace InstallSample {

using Log = std::vector<std::string>;

struct Contexts {};

class LevelService {
public:
    explicit LevelService(Log& log) { log.push_back("LevelService made"); }
};

class LevelConsoleCommands {
public:
    // Asking for LevelService forces it to be built first, which fixes the order of the two log
    // entries.
    LevelConsoleCommands(Log& log, LevelService&) { log.push_back("LevelConsoleCommands made"); }
};

// Does not derive from IInstaller; having a matching InstallBindings method is enough for Install.
class LevelInstaller {
public:
    void InstallBindings(DiContainer& container) {
        container.Bind<LevelService>().AsSingle();
        container.Bind<LevelConsoleCommands>().AsSingle().NonLazy();
    }
};

// An installer built by the container, with what it needs resolved.
class BootInstaller : public IInstaller {
public:
    explicit BootInstaller(Contexts& contexts) : _contexts(&contexts) {}
    void InstallBindings(DiContainer& container) override {
        container.Install<LevelInstaller>();
        // Read after the nested installer has returned, to show that running it did not end the
        // phase of the outer one.
        installing = container.IsInstalling();
    }
    Contexts* _contexts;
    bool installing = false;
};

// A scene object that records when it was injected and whether installing was over.
class Behaviour {
public:
    Behaviour(Log& log, std::string name) : _log(&log), _name(std::move(name)) {}
    void Inject(DiContainer& container) {
        // The suffix appears only if injection happens during the install phase. Expecting plain
        // "first injected" therefore also proves that IsInstalling was already false.
        _log->push_back(_name + " injected" + (container.IsInstalling() ? " while installing" : ""));
    }
    Log* _log;
    std::string _name;
};

// Reads a queued behaviour in its constructor: the behaviour must be injected first.
class NeedsController {
public:
    NeedsController(Log& log, Behaviour& controller) { log.push_back("NeedsController made"); }
};

TEST(DiInstall, InstallersBindIntoTheContainerAndNonLazyIsMadeAtTheEnd) {
    DiContainer container;
    Log log;
    Contexts contexts;
    container.BindInstance(log);
    container.BindInstance(contexts);

    container.BeginInstall();
    EXPECT_TRUE(container.IsInstalling());
    BootInstaller boot(contexts);
    container.Install(boot);
    // Installing has only declared bindings so far; the NonLazy one is still waiting.
    EXPECT_TRUE(log.empty());
    container.EndInstall();

    EXPECT_FALSE(container.IsInstalling());
    EXPECT_TRUE(boot.installing);
    EXPECT_EQ(log, (Log{"LevelService made", "LevelConsoleCommands made"}));
}

TEST(DiInstall, AnInstallerTypeIsBuiltWithItsConstructorResolved) {
    DiContainer container;
    Log log;
    Contexts contexts;
    container.BindInstance(log);
    container.BindInstance(contexts);

    // The container resolves Contexts to build the installer, so that binding must exist before
    // this call.
    container.Install<BootInstaller>();

    EXPECT_TRUE(container.HasBinding<LevelService>());
    EXPECT_EQ(log, (Log{"LevelService made", "LevelConsoleCommands made"}))
        << "not installing: NonLazy is made at once";
}

TEST(DiInstall, QueuedObjectsAreInjectedInQueueOrderWhenInstallingEnds) {
    DiContainer container;
    Log log;
    container.BindInstance(log);
    Behaviour first(log, "first");
    Behaviour second(log, "second");

    container.BeginInstall();
    container.QueueForInject(first);
    container.QueueForInject(second);
    EXPECT_TRUE(log.empty());
    container.EndInstall();

    EXPECT_EQ(log, (Log{"first injected", "second injected"}));
}

TEST(DiInstall, QueueingOutsideInstallingInjectsAtOnce) {
    DiContainer container;
    Log log;
    // The log is not bound here, and need not be, because Behaviour::Inject resolves nothing.
    Behaviour late(log, "late");

    container.QueueForInject(late);

    EXPECT_EQ(log, (Log{"late injected"}));
}

TEST(DiInstall, AQueuedInstanceIsInjectedBeforeItIsHandedOut) {
    DiContainer container;
    Log log;
    container.BindInstance(log);
    Behaviour other(log, "other");
    Behaviour controller(log, "controller");

    container.BeginInstall();
    container.QueueForInject(other);
    // Binding and queueing the same object makes it available to others and due for injection.
    // NonLazy NeedsController asks for it, which pulls its injection ahead of "other", although
    // "other" was queued first. Its turn in the queue must then be skipped, or "controller
    // injected" would be logged twice.
    container.BindInstance(controller);
    container.QueueForInject(controller);
    container.Bind<NeedsController>().AsSingle().NonLazy();
    container.EndInstall();

    EXPECT_EQ(log, (Log{"controller injected", "NeedsController made", "other injected"}))
        << "each object is injected once; the one handed out first, the rest in queue order";
}

class Service {
public:
    Service(Log& log, std::string name) : _log(&log), _name(std::move(name)) {}
    ~Service() { _log->push_back(_name + " destroyed"); }
    Log* _log;
    std::string _name;
};

class Storage : public Service {
public:
    explicit Storage(Log& log) : Service(log, "Storage") {}
};

class Resources : public Service {
public:
    explicit Resources(Log& log, Storage&) : Service(log, "Resources") {}
};

class Shop : public Service {
public:
    explicit Shop(Log& log) : Service(log, "Shop") {}
    // Resources is requested only after the Shop constructor has finished, so this dependency
    // cannot be seen from constructor order.
    void Inject(DiContainer& container) { container.Resolve<Resources>(); }
};

TEST(DiInstall, ServicesAreDestroyedBeforeWhatTheyWereBuiltFrom) {
    // Declared outside the block because the services write to it from their destructors while the
    // container goes away.
    Log log;
    {
        DiContainer container;
        container.BindInstance(log);
        container.Bind<Storage>().AsSingle();
        container.Bind<Resources>().AsSingle();
        container.Bind<Shop>().AsSingle();
        // Shop is constructed first, then its injection creates Storage and Resources. Simply
        // reversing the construction order would destroy Shop last, yet it must go first because
        // it may still use Resources.
        container.Resolve<Shop>();
    }
    EXPECT_EQ(log, (Log{"Shop destroyed", "Resources destroyed", "Storage destroyed"}));
}

TEST(DiInstall, InstallingMarksMustPair) {
    DiContainer container;
    // Ending without a beginning is refused, and so is beginning twice: install phases do not
    // nest.
    EXPECT_THROW(container.EndInstall(), DiError);
    container.BeginInstall();
    EXPECT_THROW(container.BeginInstall(), DiError);
}

} // namespace InstallSample
