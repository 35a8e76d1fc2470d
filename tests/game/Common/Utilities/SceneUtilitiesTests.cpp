/*
 * Exercises scene helpers on a real SceneManager stepped by SceneLoop: a single-instance
 * component, transform searches, update dispatch, an installer and a component cache. Objects are
 * built in code, and Frame is called where a result depends on a finished destroy or on the update
 * passes. Registry counts its initializations, Marker is a plain component to look up, and
 * Recorder writes call order into a string. The instance held for Registry is static, so it is
 * shared between tests and has to be cleared by them.
 */
#include "SceneLoop.h"

#include "game/Common/Utilities/ComponentCache.h"
#include "game/Common/Utilities/LateUpdateManager.h"
#include "game/Common/Utilities/Manager.h"
#include "game/Common/Utilities/TransformExtensions.h"
#include "game/Common/Utilities/UpdateManager.h"
#include "game/Common/Utilities/UpdateManagerInstaller.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

class Registry final : public Manager<Registry> {
public:
    // Tells the stored instance, which reaches 1, from a duplicate, which stays at 0.
    int initializations = 0;

protected:
    void Initialize() override { ++initializations; }
};

class Marker final : public Behaviour {};

// Appends its name to a log shared with other recorders, so the text of the log is the order of
// the calls. The log is not owned and must outlive the recorder.
struct Recorder final : IUpdateable {
    Recorder(std::string recorderName, std::string* recorderLog)
        : name(std::move(recorderName)), log(recorderLog) {}
    std::string name;
    std::string* log;
    // When set, the recorder unsubscribes itself from this manager inside its own callback. Null
    // keeps it subscribed.
    UpdateManager* leaveFrom = nullptr;
    void UpdateCallback() override {
        *log += name + " ";
        if (leaveFrom) {
            leaveFrom->UnSubscribe(*this);
        }
    }
};

} // namespace

TEST(Manager, TheFirstInstanceIsStoredAndASecondOneDestroysItsOwnObject) {
    SceneLoop loop;
    SceneObject& first = loop.scenes.CreateObject("First");
    Registry& registry = first.AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &registry);
    EXPECT_EQ(registry.initializations, 1);
    SceneObject& second = loop.scenes.CreateObject("Second");
    Registry& duplicate = second.AddComponent<Registry>();
    // The duplicate is refused before its Initialize runs, so setup done there happens once per
    // stored instance.
    EXPECT_EQ(duplicate.initializations, 0);
    // The lookup by name waits for a full frame, so the test does not demand that the object
    // vanish inside AddComponent.
    loop.Frame();
    EXPECT_EQ(loop.scenes.FindObjectByName("Second"), nullptr);
    EXPECT_EQ(Registry::Instance(), &registry);
    loop.scenes.Destroy(first);
    loop.Frame();
    EXPECT_FALSE(Registry::HasInstance());
    EXPECT_EQ(Registry::Instance(), nullptr);
}

TEST(Manager, WithNothingStoredInstanceLooksInTheLoadedScenes) {
    SceneLoop loop;
    // Start with nothing stored. An instance left by another test would make the component added
    // below count as the duplicate.
    Registry::Instance(nullptr);
    SceneObject& object = loop.scenes.CreateObject("Registry");
    Registry& registry = object.AddComponent<Registry>();
    // This drops the stored pointer but leaves the component in the scene, so the Instance call
    // below has something to find. It also stores what it finds, which is why HasInstance turns
    // true afterwards.
    Registry::Instance(nullptr);
    EXPECT_FALSE(Registry::HasInstance()); // HasInstance never searches
    EXPECT_EQ(Registry::Instance(), &registry);
    EXPECT_TRUE(Registry::HasInstance());
    loop.scenes.NotifyApplicationQuit();
    EXPECT_FALSE(Registry::HasInstance());
}

TEST(TransformExtensions, FindRecursivePrefersDirectChildrenThenSearchesDepthFirst) {
    SceneLoop loop;
    SceneObject& root = loop.scenes.CreateObject("Root");
    SceneObject& a = loop.scenes.CreateObject("A", &root.transform());
    SceneObject& deepTarget = loop.scenes.CreateObject("Target", &a.transform());
    // Created after A, so a plain depth-first walk would meet the Target under A first. Getting
    // this one proves that direct children are compared before the search descends.
    SceneObject& directTarget = loop.scenes.CreateObject("Target", &root.transform());
    SceneObject& deeper = loop.scenes.CreateObject("Deep", &deepTarget.transform());
    EXPECT_EQ(TransformExtensions::FindRecursive(root.transform(), "Target"), &directTarget.transform());
    // Root has no direct child called Deep, so the search has to go down through A and its Target.
    EXPECT_EQ(TransformExtensions::FindRecursive(root.transform(), "Deep"), &deeper.transform());
    EXPECT_EQ(TransformExtensions::FindRecursive(root.transform(), "Missing"), nullptr);
    EXPECT_EQ(TransformExtensions::GetScenePath(deeper.transform()), "/Root/A/Target/Deep");
    EXPECT_EQ(TransformExtensions::GetScenePath(root.transform()), "/Root");
}

TEST(TransformExtensions, SiblingsSetActiveLeavesTheTransformItself) {
    SceneLoop loop;
    SceneObject& parent = loop.scenes.CreateObject("Tabs");
    SceneObject& first = loop.scenes.CreateObject("First", &parent.transform());
    SceneObject& chosen = loop.scenes.CreateObject("Chosen", &parent.transform());
    SceneObject& last = loop.scenes.CreateObject("Last", &parent.transform());
    // The call acts on the other children of the parent of the given transform, so First and Last
    // go inactive while Chosen keeps its state.
    TransformExtensions::SiblingsSetAcitve(chosen.transform(), false);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(chosen.activeSelf());
    EXPECT_FALSE(last.activeSelf());
    TransformExtensions::SiblingsSetAcitve(parent.transform(), false); // a root has no siblings here
    EXPECT_TRUE(parent.activeSelf());
}

TEST(UpdateManager, CallsListenersFromTheLastSubscribedToTheFirstEveryFrame) {
    SceneLoop loop;
    SceneObject& object = loop.scenes.CreateObject("Updates");
    UpdateManager& updates = object.AddComponent<UpdateManager>();
    LateUpdateManager& lateUpdates = object.AddComponent<LateUpdateManager>();
    std::string log;
    Recorder a{"a", &log}, b{"b", &log}, c{"c", &log}, late{"late", &log};
    updates.Subscribe(a);
    updates.Subscribe(b);
    updates.Subscribe(c);
    lateUpdates.Subscribe(late);
    // The calls run c, b, a. When b removes itself in the middle, a must still get its call in the
    // same frame.
    b.leaveFrom = &updates; // leaves while it is called
    loop.Frame();
    EXPECT_EQ(log, "c b a late ");
    log.clear();
    // With b gone since the first frame and a removed here, c is the last listener of the update
    // manager. The late recorder belongs to the other manager, which runs in the late pass, so its
    // name comes last.
    updates.UnSubscribe(a);
    loop.Frame();
    EXPECT_EQ(log, "c late ");
}

TEST(UpdateManagerInstaller, BindsTheSceneUpdateManagersAndNamesAMissingOne) {
    SceneLoop loop;
    SceneObject& object = loop.scenes.CreateObject("Installer");
    UpdateManager& updates = object.AddComponent<UpdateManager>();
    LateUpdateManager& lateUpdates = object.AddComponent<LateUpdateManager>();
    UpdateManagerInstaller& installer = object.AddComponent<UpdateManagerInstaller>();
    DiContainer container;
    try {
        installer.InstallBindings(container);
        // Without this, an installer that accepted the unset fields would pass the test unnoticed.
        FAIL() << "expected an error for the unset field";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"updateManager\" is not set"), std::string::npos)
            << error.what();
    }
    installer.updateManager = &updates;
    installer.lateUpdateManager = &lateUpdates;
    // A new container, so nothing from the failed attempt can affect the bindings checked below.
    DiContainer filled;
    installer.InstallBindings(filled);
    EXPECT_EQ(&filled.Resolve<UpdateManager>(), &updates);
    EXPECT_EQ(&filled.Resolve<LateUpdateManager>(), &lateUpdates);
}

TEST(ComponentCache, RemembersAnswersIncludingNoneAndAsksAgainForADestroyedComponent) {
    SceneLoop loop;
    ComponentCache cache;
    SceneObject& object = loop.scenes.CreateObject("Pooled");
    EXPECT_EQ(cache.GetComponent<Marker>(object), nullptr);
    Marker& added = object.AddComponent<Marker>();
    EXPECT_EQ(cache.GetComponent<Marker>(object), nullptr); // "none" was cached
    // This asks the object again and replaces the cached "none", so the plain lookup that follows
    // sees the marker too.
    EXPECT_EQ(cache.GetAndCacheComponent<Marker>(object), &added);
    EXPECT_EQ(cache.GetComponent<Marker>(object), &added);
    EXPECT_EQ(cache.GetComponent<Transform>(object), &object.transform());

    // The cache still has an entry for this marker when it is destroyed. After the frame, a lookup
    // must notice that and query the object again instead of returning the old pointer.
    loop.scenes.Destroy(added);
    loop.Frame();
    Marker& replacement = object.AddComponent<Marker>();
    EXPECT_EQ(cache.GetComponent<Marker>(object), &replacement);

    SceneObject& other = loop.scenes.CreateObject("Other");
    // The given answer is stored as it is: the replacement sits on the first object, yet the
    // lookup on the other one returns it.
    cache.CacheComponent<Marker>(other, &replacement);
    EXPECT_EQ(cache.GetComponent<Marker>(other), &replacement);
}
