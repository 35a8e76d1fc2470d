/*
 * Checks how a container made with CreateSubContainer relates to the one it came from. The tests
 * bind types into a boot container and a core child, then compare the addresses, ids or names that
 * resolving through either side gives. Lookup goes from child to parent and not back: the child's
 * own binding wins, and a service bound in the parent takes its dependencies from the parent. The
 * parent is declared first, so the child is destroyed before it.
 */
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quillon;

namespace SubContainerSample {

struct FrameTimer {};
struct Contexts {
    int id = 0;
};

class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual std::string Name() const = 0;
};

class LevelOperation : public IBootOperation {
public:
    std::string Name() const override { return "level"; }
};

class CoreOperation : public IBootOperation {
public:
    std::string Name() const override { return "core"; }
};

// Bound in the boot container; must never see what only the core container binds.
class LevelService {
public:
    explicit LevelService(Contexts& contexts) : contexts(&contexts) {}
    Contexts* contexts;
};

class GameController {
public:
    // Keeps the address of the injected timer, so a test can tell one FrameTimer from another
    // although the struct has no data to compare.
    explicit GameController(FrameTimer& timer) : timer(&timer) {}
    FrameTimer* timer;
};

TEST(DiSubContainer, AChildFallsBackToItsParent) {
    DiContainer boot;
    boot.Bind<FrameTimer>().AsSingle();
    std::unique_ptr<DiContainer> core = boot.CreateSubContainer();
    core->Bind<GameController>().AsSingle();

    EXPECT_EQ(core->parent(), &boot);
    // The timer is bound only in boot, so the child's controller must receive boot's single
    // instance and not a new one.
    EXPECT_EQ(core->Resolve<GameController>().timer, &boot.Resolve<FrameTimer>());
    EXPECT_FALSE(boot.HasBinding<GameController>());
    EXPECT_TRUE(core->HasBinding<FrameTimer>());
}

TEST(DiSubContainer, AChildBindingHidesTheParentOne) {
    DiContainer boot;
    Contexts bootContexts{1};
    Contexts coreContexts{2};
    boot.BindInstance(bootContexts);
    std::unique_ptr<DiContainer> core = boot.CreateSubContainer();
    core->BindInstance(coreContexts);

    EXPECT_EQ(core->Resolve<Contexts>().id, 2);
    EXPECT_EQ(boot.Resolve<Contexts>().id, 1);
}

TEST(DiSubContainer, AParentServiceIsBuiltFromTheParentEvenWhenAChildAsksFirst) {
    DiContainer boot;
    boot.Bind<LevelService>().AsSingle();
    std::unique_ptr<DiContainer> core = boot.CreateSubContainer();
    Contexts coreOnly;
    core->BindInstance(coreOnly);

    try {
        // The child could supply Contexts, but LevelService is bound in boot, so its constructor
        // argument is looked up in boot, where nothing binds it.
        core->Resolve<LevelService>();
        FAIL() << "expected a DiError";
    } catch (const DiError& error) {
        EXPECT_STREQ(error.what(), "DiContainer: no binding for SubContainerSample::Contexts (wanted by "
                                   "SubContainerSample::LevelService)");
    }
}

TEST(DiSubContainer, ResolveAllListsTheChildsBindingsThenTheParents) {
    DiContainer boot;
    boot.Bind<IBootOperation>().To<LevelOperation>().AsSingle();
    std::unique_ptr<DiContainer> core = boot.CreateSubContainer();
    core->Bind<IBootOperation>().To<CoreOperation>().AsSingle();

    std::vector<std::string> names;
    for (IBootOperation* operation : core->ResolveAll<IBootOperation>()) {
        names.push_back(operation->Name());
    }

    EXPECT_EQ(names, (std::vector<std::string>{"core", "level"}));
    // The parent's list does not grow with the child's binding: one operation here, two through
    // core.
    EXPECT_EQ(boot.ResolveAll<IBootOperation>().size(), 1u);
}

TEST(DiSubContainer, ChildAndParentEachHoldTheirOwnSingleInstanceOfAType) {
    DiContainer boot;
    boot.Bind<FrameTimer>().AsSingle();
    std::unique_ptr<DiContainer> core = boot.CreateSubContainer();
    core->Bind<FrameTimer>().AsSingle();

    EXPECT_NE(&core->Resolve<FrameTimer>(), &boot.Resolve<FrameTimer>());
}

} // namespace SubContainerSample
