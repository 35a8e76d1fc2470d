/*
 * Checks that the automatic save writes the store out on pause and on quit, does nothing on resume
 * and stops listening once destroyed. A fake event service lets a test raise a notice by calling
 * Invoke; the write-out is then seen through the Saving event or the prefs' unsaved flag. The last
 * test gets the same wiring from a container.
 */
#include "support/TempDirectory.h"

#include "game/Common/Storage/AutoSaveSystem.h"
#include "game/Common/Storage/IApplicationEventService.h"
#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Common/Storage/StorageInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

class FakeApplicationEvents final : public IApplicationEventService {
public:
    BetterEvent<>& ApplicationQuit() override { return _quit; }
    BetterEvent<bool>& ApplicationPause() override { return _pause; }

private:
    BetterEvent<> _quit{10};
    BetterEvent<bool> _pause{10};
};

// Counts write-outs through the Saving event, which every write-out raises first.
struct SaveCounter {
    int saves = 0;
    void OnSaving() { ++saves; }
};

class AutoSave : public ::testing::Test {
protected:
    void SetUp() override { storage.Saving().Add(&counter, &SaveCounter::OnSaving); }
    // The counter is declared after storage and so is destroyed before it; the event must not keep
    // a pointer to it.
    void TearDown() override { storage.Saving().Remove(&counter, &SaveCounter::OnSaving); }

    // Order matters: prefs needs the path and storage needs prefs, and destruction in reverse
    // removes the directory last.
    Testing::TempDirectory directory;
    PrefsStore prefs{directory.path()};
    PlayerSettingsStorage storage{prefs};
    FakeApplicationEvents events;
    SaveCounter counter;
};

TEST_F(AutoSave, PausingWritesTheStoreOutOnceAndResumingDoesNothing) {
    AutoSaveSystem autoSave(events, storage);
    // Leaves an unsaved change behind, so the cleared flag below proves that the pause wrote it
    // out.
    storage.SetInt("k", 1);
    events.ApplicationPause().Invoke(true);
    EXPECT_EQ(counter.saves, 1);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    events.ApplicationPause().Invoke(false);
    EXPECT_EQ(counter.saves, 1);
}

TEST_F(AutoSave, QuittingWritesTheStoreOut) {
    AutoSaveSystem autoSave(events, storage);
    events.ApplicationQuit().Invoke();
    EXPECT_EQ(counter.saves, 1);
}

TEST_F(AutoSave, ADestroyedAutoSaveNoLongerListens) {
    { AutoSaveSystem autoSave(events, storage); }
    // The inner scope has already destroyed the auto-save while both events live on.
    events.ApplicationQuit().Invoke();
    events.ApplicationPause().Invoke(true);
    EXPECT_EQ(counter.saves, 0);
}

TEST(StorageInstaller, BindsTheStoreAndTheAutomaticWriteMadeAtOnce) {
    Testing::TempDirectory directory;
    PrefsStore prefs(directory.path());
    FakeApplicationEvents events;
    DiContainer container;
    container.BindInstance(prefs);
    container.Bind<IApplicationEventService>().FromInstance(events);
    container.BeginInstall();
    container.Install<StorageInstaller>();
    // Nothing here resolves the auto-save by hand, so EndInstall has to create it or the pause
    // below would reach no listener.
    container.EndInstall();

    // Made when installing ended: a pause already reaches the store.
    prefs.SetInt("k", 1);
    events.ApplicationPause().Invoke(true);
    EXPECT_FALSE(prefs.hasUnsavedChanges());

    IStorageService& storage = container.Resolve<IStorageService>();
    EXPECT_NE(dynamic_cast<PlayerSettingsStorage*>(&storage), nullptr);
    EXPECT_EQ(storage.GetInt("k"), 1);
}

} // namespace
} // namespace Quillon
