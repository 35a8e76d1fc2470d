/*
 * Checks how DiContainer bindings are declared and looked up: by contract type, by concrete type
 * and by identifier. A binding is built as a chain that starts with Bind or BindInstance and ends
 * in a given instance or in AsSingle, and Resolve then returns references whose addresses the
 * tests compare. MemoryStorage counts its constructions in a static counter, which shows when and
 * how often the container creates an object. Failures are DiError exceptions whose text is
 * compared in full.
 */
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quillon;

namespace BindingSample {

class IStorageService {
public:
    virtual ~IStorageService() = default;
    virtual int Read() = 0;
};

class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

// Has two polymorphic bases, so a pointer to the second one generally differs from the pointer to
// the whole object. The container must convert the pointer for each contract rather than reuse one
// raw address.
class MemoryStorage : public IStorageService, public IClearable {
public:
    MemoryStorage() { ++made; }
    int Read() override { return value; }
    void Clear() override { value = 0; }
    int value = 7;
    // Counts constructions over all instances and is never lowered when one is destroyed.
    static inline int made = 0;
};

class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual std::string Name() const = 0;
};

class LevelBootOperation : public IBootOperation {
public:
    std::string Name() const override { return "level"; }
};

class AdsBootOperation : public IBootOperation {
public:
    std::string Name() const override { return "ads"; }
};

struct Contexts {
    int id = 1;
};

namespace {

class BindingTest : public ::testing::Test {
protected:
    // The counter is static and survives from one test to the next, so it is reset before each.
    void SetUp() override { MemoryStorage::made = 0; }
    DiContainer container;
};

} // namespace

TEST_F(BindingTest, AnInstanceBindingHandsOutThatVeryObject) {
    Contexts contexts;
    container.BindInstance(contexts);

    EXPECT_EQ(&container.Resolve<Contexts>(), &contexts);
    EXPECT_EQ(container.TryResolve<Contexts>(), &contexts);
}

TEST_F(BindingTest, ASharedInstanceIsKeptAliveByTheContainerAndReleasedWithIt) {
    auto storage = std::make_shared<MemoryStorage>();
    std::weak_ptr<MemoryStorage> watch = storage;
    {
        DiContainer scoped;
        // The shared_ptr is moved in, which leaves the container as the only owner. The weak_ptr
        // can then tell whether the object lives exactly as long as the container.
        scoped.Bind<IStorageService>().FromInstance(std::move(storage));
        EXPECT_EQ(scoped.Resolve<IStorageService>().Read(), 7);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(BindingTest, AsSingleIsMadeOnFirstUseAndOnlyOnce) {
    container.Bind<IStorageService>().To<MemoryStorage>().AsSingle();
    // Declaring the binding constructs nothing; the first Resolve does.
    EXPECT_EQ(MemoryStorage::made, 0);

    IStorageService& first = container.Resolve<IStorageService>();
    IStorageService& second = container.Resolve<IStorageService>();

    EXPECT_EQ(MemoryStorage::made, 1);
    EXPECT_EQ(&first, &second);
}

TEST_F(BindingTest, BindingsOfOneConcreteTypeShareItsSingleInstance) {
    // The single instance belongs to the concrete type, not to a binding. Three contracts spread
    // over two Bind calls therefore lead to one MemoryStorage, and made ends at 1.
    container.Bind<IStorageService, IClearable>().To<MemoryStorage>().AsSingle();
    container.Bind<MemoryStorage>().AsSingle();

    auto& storage = container.Resolve<MemoryStorage>();
    // The cast moves the pointer to the right base subobject, so that addresses of the same type
    // are compared.
    EXPECT_EQ(&container.Resolve<IStorageService>(), static_cast<IStorageService*>(&storage));
    EXPECT_EQ(&container.Resolve<IClearable>(), static_cast<IClearable*>(&storage));
    EXPECT_EQ(MemoryStorage::made, 1);
}

TEST_F(BindingTest, NonLazyIsMadeWhenInstallingEnds) {
    // Between BeginInstall and EndInstall a NonLazy binding is only noted. Creation waits until
    // the end, when bindings added later in the install are available too.
    container.BeginInstall();
    container.Bind<IStorageService>().To<MemoryStorage>().AsSingle().NonLazy();
    EXPECT_EQ(MemoryStorage::made, 0);

    container.EndInstall();

    EXPECT_EQ(MemoryStorage::made, 1);
    container.Resolve<IStorageService>();
    EXPECT_EQ(MemoryStorage::made, 1);
}

TEST_F(BindingTest, NonLazyOutsideInstallingIsMadeAtOnce) {
    // With no install in progress there is no later moment to wait for, so NonLazy creates the
    // object during this statement.
    container.Bind<MemoryStorage>().AsSingle().NonLazy();
    EXPECT_EQ(MemoryStorage::made, 1);
}

TEST_F(BindingTest, IdentifiersSeparateBindingsOfOneType) {
    Contexts boot{1};
    Contexts core{2};
    // The identifier may be given after the instance or, as on the next line, before it.
    container.BindInstance(boot).WithId("boot");
    container.Bind<Contexts>().WithId("core").FromInstance(core);

    EXPECT_EQ(container.Resolve<Contexts>("boot").id, 1);
    EXPECT_EQ(container.Resolve<Contexts>("core").id, 2);
    // Bindings that carry an identifier are invisible to a lookup without one, so the plain type
    // counts as unbound.
    EXPECT_FALSE(container.HasBinding<Contexts>());
    EXPECT_THROW(container.Resolve<Contexts>(), DiError);
}

TEST_F(BindingTest, ResolveAllReturnsEveryBindingInBindingOrder) {
    container.Bind<IBootOperation>().To<LevelBootOperation>().AsSingle();
    container.Bind<IBootOperation>().To<AdsBootOperation>().AsSingle();

    std::vector<std::string> names;
    for (IBootOperation* operation : container.ResolveAll<IBootOperation>()) {
        names.push_back(operation->Name());
    }

    EXPECT_EQ(names, (std::vector<std::string>{"level", "ads"}));
    // A type without bindings gives an empty list here, whereas Resolve would throw.
    EXPECT_TRUE(container.ResolveAll<IClearable>().empty());
}

TEST_F(BindingTest, ResolvingOneOfSeveralBindingsIsAnError) {
    container.Bind<IBootOperation>().To<LevelBootOperation>().AsSingle();
    container.Bind<IBootOperation>().To<AdsBootOperation>().AsSingle();

    try {
        container.Resolve<IBootOperation>();
        FAIL() << "expected a DiError";
    } catch (const DiError& error) {
        EXPECT_STREQ(error.what(),
                     "DiContainer: 2 bindings for BindingSample::IBootOperation where one was wanted; use "
                     "ResolveAll for several");
    }
}

TEST_F(BindingTest, AMissingBindingNamesTheTypeAndId) {
    struct Case {
        std::string id;
        std::string expected;
    };
    for (const auto& [id, expected] :
         {Case{"", "DiContainer: no binding for BindingSample::IStorageService"},
          Case{"cloud", "DiContainer: no binding for BindingSample::IStorageService with id \"cloud\""}}) {
        try {
            container.Resolve<IStorageService>(id);
            ADD_FAILURE() << "expected a DiError for id " << id;
        } catch (const DiError& error) {
            EXPECT_EQ(error.what(), expected);
        }
        // TryResolve reports the same missing binding as a null pointer instead of an exception.
        EXPECT_EQ(container.TryResolve<IStorageService>(id), nullptr);
    }
}

TEST_F(BindingTest, AnUnfinishedBindingFailsWhenInstallingEnds) {
    container.BeginInstall();
    // Neither AsSingle nor FromInstance follows. The chain could still be continued at this point,
    // so the error is raised by EndInstall.
    container.Bind<IStorageService>().To<MemoryStorage>();

    try {
        container.EndInstall();
        FAIL() << "expected a DiError";
    } catch (const DiError& error) {
        EXPECT_STREQ(error.what(),
                     "DiContainer: the binding of BindingSample::IStorageService is incomplete; finish it "
                     "with AsSingle() or FromInstance()");
    }
}

TEST_F(BindingTest, AnObjectKnownByItsBaseCanBeBoundAsItsOwnType) {
    LevelBootOperation level;
    IBootOperation& asBase = level;
    // The binding is filed under the run-time type of the object, LevelBootOperation, and not
    // under the base type through which it is passed.
    container.BindInstanceAsDynamicType(asBase);

    EXPECT_EQ(&container.Resolve<LevelBootOperation>(), &level);
    EXPECT_FALSE(container.HasBinding<IBootOperation>());
}

TEST_F(BindingTest, AnAbstractContractCannotBeMadeAsSingleByItself) {
    try {
        // An abstract class cannot be constructed, so AsSingle refuses it while binding and does
        // not wait for a Resolve.
        container.Bind<IStorageService>().AsSingle();
        FAIL() << "expected a DiError";
    } catch (const DiError& error) {
        EXPECT_STREQ(error.what(),
                     "DiContainer: BindingSample::IStorageService cannot be made AsSingle by itself; "
                     "bind it To<Concrete>() first");
    }
}

// No binding is made for the container itself; it is available from the start.
TEST_F(BindingTest, TheContainerResolvesItself) {
    EXPECT_EQ(&container.Resolve<DiContainer>(), &container);
}

} // namespace BindingSample
