/*
 * Exercises the ways in which DiContainer supplies dependencies: through constructor parameters,
 * through an Inject or Init method, through the IInjectable interface, and through Call on a
 * chosen method. The sample classes store the addresses they receive, and the tests compare these
 * with what the container resolves directly. Construction comes before injection, which is why a
 * cycle through constructors is an error while a cycle through Inject works. The raw pointers kept
 * by the samples do not own anything, so the container must outlive their use.
 */
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quillon;

namespace InjectionSample {

class IStorageService {
public:
    virtual ~IStorageService() = default;
};

class PlayerSettingsStorage : public IStorageService {};

class FrameTimer {
public:
    float fixedStep = 0.02f;
};

class IBootOperation {
public:
    virtual ~IBootOperation() = default;
};

class LoadLevelBootOperation : public IBootOperation {};

// Constructor injection of every parameter form.
class ResourceService {
public:
    // The parameter type selects what is supplied: a reference or a pointer gives the single bound
    // object, a vector of pointers gives every binding of that type, and DiContainer gives the
    // container itself.
    ResourceService(IStorageService& storage, const FrameTimer* timer,
                    std::vector<IBootOperation*> operations, DiContainer& container)
        : storage(&storage), timer(timer), operations(std::move(operations)), container(&container) {}

    IStorageService* storage;
    const FrameTimer* timer;
    std::vector<IBootOperation*> operations;
    DiContainer* container;
};

// Field injection.
class SaveLevelSystem {
public:
    void Inject(DiContainer& container) { _storageService = &container.Resolve<IStorageService>(); }
    IStorageService* _storageService = nullptr;
};

// Injection through Init, found without any help.
class GameController {
public:
    void Init(FrameTimer& frameTimer, IStorageService* storage, DiContainer& container) {
        _frameTimer = &frameTimer;
        _storage = storage;
        _container = &container;
        // Lets a test show that one Call leads to exactly one run of Init.
        ++inits;
    }
    FrameTimer* _frameTimer = nullptr;
    IStorageService* _storage = nullptr;
    DiContainer* _container = nullptr;
    int inits = 0;
};

// Known only through a base that is not injectable itself.
class ISystem {
public:
    virtual ~ISystem() = default;
};

// ISystem has no Inject method, so through an ISystem reference the container has to discover
// IInjectable from the object at run time. The virtual destructor of ISystem makes it polymorphic,
// which such a check requires.
class TimerSystem : public ISystem, public IInjectable {
public:
    void Inject(DiContainer& container) override { _frameTimer = &container.Resolve<FrameTimer>(); }
    FrameTimer* _frameTimer = nullptr;
};

// Wants something nobody binds.
class SkinService {
public:
    explicit SkinService(IStorageService& storage) : storage(&storage) {}
    IStorageService* storage;
};

class ShopScreen {
public:
    void Inject(DiContainer& container) { container.Resolve<IStorageService>(); }
};

// Constructor cycle: A -> B -> C -> A.
class CycleC;
class CycleA {
public:
    explicit CycleA(CycleC&) {}
};
class CycleB {
public:
    explicit CycleB(CycleA&) {}
};
class CycleC {
public:
    explicit CycleC(CycleB&) {}
};

// Field-injection cycle: legal, each ends up pointing at the other.
class Pinger;
class Ponger {
public:
    void Inject(DiContainer& container);
    Pinger* _pinger = nullptr;
};
class Pinger {
public:
    // Neither this constructor nor that of Ponger asks for the other class, so both objects can
    // exist before their pointers are filled.
    explicit Pinger(DiContainer&) {}
    void Inject(DiContainer& container) { _ponger = &container.Resolve<Ponger>(); }
    Ponger* _ponger = nullptr;
};
// Defined down here because Pinger has to be a complete type when it is resolved.
inline void Ponger::Inject(DiContainer& container) {
    _pinger = &container.Resolve<Pinger>();
}

class Flaky {
public:
    Flaky() { ++made; }
    void Inject(DiContainer& container) {
        if (failNext) {
            // Cleared before the Resolve that is meant to throw, so that one attempt fails and the
            // next one succeeds.
            failNext = false;
            container.Resolve<IStorageService>();
        }
    }
    static inline int made = 0;
    static inline bool failNext = false;
};

namespace {

// Returns the text of a DiError as a copy, since the exception is gone after the handler. Other
// exception types pass through, and "no error" makes a missing failure readable in the comparison.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DiError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(DiInjection, ConstructorParametersAreResolvedByReferencePointerListAndContainer) {
    DiContainer container;
    container.Bind<IStorageService>().To<PlayerSettingsStorage>().AsSingle();
    container.Bind<FrameTimer>().AsSingle();
    container.Bind<IBootOperation>().To<LoadLevelBootOperation>().AsSingle();
    container.Bind<ResourceService>().AsSingle();

    ResourceService& service = container.Resolve<ResourceService>();

    EXPECT_EQ(service.storage, &container.Resolve<IStorageService>());
    EXPECT_EQ(service.timer, &container.Resolve<FrameTimer>());
    // Compares the pointers themselves, so both the objects and their order must agree.
    EXPECT_EQ(service.operations, container.ResolveAll<IBootOperation>());
    EXPECT_EQ(service.operations.size(), 1u);
    EXPECT_EQ(service.container, &container);
}

TEST(DiInjection, InjectFillsFieldsThroughInjectInitOrTheInjectableInterface) {
    DiContainer container;
    container.Bind<IStorageService>().To<PlayerSettingsStorage>().AsSingle();
    container.Bind<FrameTimer>().AsSingle();

    SaveLevelSystem save;
    GameController controller;
    TimerSystem timer;
    ISystem& timerAsSystem = timer;
    container.Inject(save);
    container.Inject(controller);
    // Called with the base reference on purpose; passing timer directly would reveal its Inject
    // method at compile time.
    container.Inject(timerAsSystem);

    EXPECT_EQ(save._storageService, &container.Resolve<IStorageService>());
    EXPECT_EQ(controller._frameTimer, &container.Resolve<FrameTimer>());
    EXPECT_EQ(controller._storage, &container.Resolve<IStorageService>());
    EXPECT_EQ(controller._container, &container);
    EXPECT_EQ(timer._frameTimer, &container.Resolve<FrameTimer>());
}

TEST(DiInjection, CallResolvesEveryParameterOfAMethod) {
    DiContainer container;
    container.Bind<IStorageService>().To<PlayerSettingsStorage>().AsSingle();
    container.Bind<FrameTimer>().AsSingle();
    GameController controller;

    // Init is named explicitly, and its reference, pointer and container parameters are each
    // resolved by type.
    container.Call(&GameController::Init, controller);

    EXPECT_EQ(controller.inits, 1);
    EXPECT_EQ(controller._frameTimer, &container.Resolve<FrameTimer>());
}

TEST(DiInjection, AMissingDependencyNamesWhoWantedIt) {
    DiContainer container;
    container.Bind<SkinService>().AsSingle();
    ShopScreen shop;

    // The dependency is missing from a constructor here and from an Inject method below. The
    // message names the class that asked in both cases, even though ShopScreen itself is not
    // bound.
    EXPECT_EQ(ErrorOf([&] { container.Resolve<SkinService>(); }),
              "DiContainer: no binding for InjectionSample::IStorageService (wanted by "
              "InjectionSample::SkinService)");
    EXPECT_EQ(ErrorOf([&] { container.Inject(shop); }),
              "DiContainer: no binding for InjectionSample::IStorageService (wanted by "
              "InjectionSample::ShopScreen)");
}

TEST(DiInjection, AConstructorCycleIsReportedWithTheWholeChain) {
    DiContainer container;
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    container.Bind<CycleC>().AsSingle();

    // The chain follows the constructor parameters: CycleA asks for CycleC, which asks for CycleB,
    // which asks for CycleA again. The type that closes the circle is listed at both ends.
    EXPECT_EQ(ErrorOf([&] { container.Resolve<CycleA>(); }),
              "DiContainer: circular dependency: InjectionSample::CycleA -> InjectionSample::CycleC -> "
              "InjectionSample::CycleB -> "
              "InjectionSample::CycleA");
}

TEST(DiInjection, FieldsMayPointAtEachOtherAcrossSingletons) {
    DiContainer container;
    container.Bind<Pinger>().AsSingle();
    container.Bind<Ponger>().AsSingle();

    // Pinger is constructed and then injected, which creates Ponger, whose own Inject asks for
    // Pinger. That request must find the Pinger already constructed; treating it as a new request
    // would report a cycle or build a second object.
    Pinger& pinger = container.Resolve<Pinger>();

    EXPECT_EQ(pinger._ponger, &container.Resolve<Ponger>());
    EXPECT_EQ(pinger._ponger->_pinger, &pinger);
}

TEST(DiInjection, ASingletonWhoseInjectionFailedIsBuiltAgainNotHandedOutHalfDone) {
    DiContainer container;
    container.Bind<Flaky>().AsSingle();
    // There is no fixture to reset the static members, so the test sets both itself.
    Flaky::made = 0;
    Flaky::failNext = true;

    // IStorageService is not bound, so Inject throws after the constructor has already raised made
    // to 1. The container must discard that object, and the next Resolve builds a second one,
    // which brings made to 2.
    EXPECT_THROW(container.Resolve<Flaky>(), DiError);
    container.Resolve<Flaky>();

    EXPECT_EQ(Flaky::made, 2);
}

TEST(DiInjection, InstantiateBuildsAndInjectsAnUnboundObject) {
    DiContainer container;
    container.Bind<IStorageService>().To<PlayerSettingsStorage>().AsSingle();

    // The caller owns the result through the unique_ptr. SkinService needs no binding of its own,
    // but its constructor parameter does.
    std::unique_ptr<SkinService> skins = container.Instantiate<SkinService>();

    EXPECT_EQ(skins->storage, &container.Resolve<IStorageService>());
}

} // namespace InjectionSample
