/*
 * Follows pause and quit notices from the application object, through a behaviour in a loaded
 * scene, to plain listeners. The first test runs the whole path: an installer in the scene binds
 * the behaviour as the event service, listeners subscribe to the resolved service, and NotifyPause
 * and Shutdown raise the notices. The other two cover the edges of that wiring, namely a listener
 * that is destroyed after the scene and an installer with no manager set.
 */
#include "game/Common/Storage/AppEventsInstaller.h"
#include "game/Common/Storage/ApplicationEventManager.h"
#include "game/Common/Storage/AutoSaveSystem.h"
#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon {
namespace {

struct NoticeRecorder {
    std::vector<bool> pauses;
    int quits = 0;
    void OnPause(bool paused) { pauses.push_back(paused); }
    void OnQuit() { ++quits; }
};

TEST(ApplicationEvents, TheManagerForwardsTheEnginesPauseAndQuitNotices) {
    Application app;
    app.scenes().assets().AddSceneText("Events", R"({"objects": [{"name": "AppEvents", "id": "events",
        "components": [{"type": "ApplicationEventManager"},
                       {"type": "AppEventsInstaller",
                        "appEventManager": {"ref": "events", "component": "ApplicationEventManager"}}]}]})");
    app.scenes().LoadScene("Events");
    auto* installer = app.scenes().FindObjectOfType<AppEventsInstaller>();
    ASSERT_NE(installer, nullptr);

    DiContainer container;
    installer->InstallBindings(container);
    Behaviour& manager = *app.scenes().FindObjectOfType<ApplicationEventManager>();

    IApplicationEventService& events = container.Resolve<IApplicationEventService>();
    // Casting from the interface to the Behaviour base lets the addresses be compared, which
    // proves the container hands out the scene's own component and not a second one.
    EXPECT_EQ(dynamic_cast<Behaviour*>(&events), &manager);
    NoticeRecorder recorder;
    events.ApplicationPause().Add(&recorder, &NoticeRecorder::OnPause);
    events.ApplicationQuit().Add(&recorder, &NoticeRecorder::OnQuit);

    app.NotifyPause(true);
    app.NotifyPause(false);
    app.Shutdown();
    // Resuming is reported as well, as false, and Shutdown adds a quit but no further pause.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(recorder.quits, 1);
}

// Scenes and containers go away in no set order: the store's automatic write may outlive the
// behaviour whose events it listens to (run under the sanitizers to see a fault here).
TEST(ApplicationEvents, AnAutoSaveOutlivingTheManagersSceneGoesAwayCleanly) {
    Testing::TempDirectory directory;
    PrefsStore prefs(directory.path());
    PlayerSettingsStorage storage(prefs);
    Application app;
    Scene& scene = app.scenes().LoadSceneFromString(
        "Events",
        R"({"objects": [{"name": "AppEvents", "components": [{"type": "ApplicationEventManager"}]}]})");
    auto& manager = *app.scenes().FindObjectOfType<ApplicationEventManager>();
    auto autoSave = std::make_unique<AutoSaveSystem>(manager, storage);
    // Proves the auto-save has subscribed, so the unload below really takes an event source away
    // from a live listener.
    EXPECT_EQ(manager.ApplicationPause().Count(), 1);
    app.scenes().UnloadScene(scene);
    // The destructor runs with the scene already unloaded. Completing without a fault is the
    // check, and manager must not be used after the unload.
    autoSave.reset();
}

TEST(ApplicationEvents, AnInstallerWithoutItsManagerIsAClearError) {
    AppEventsInstaller installer;
    DiContainer container;
    EXPECT_THROW(installer.InstallBindings(container), std::runtime_error);
}

} // namespace
} // namespace Quillon
