/*
 * Checks what survives from one process to the next by running two stores in turn over one
 * directory. The inner block writes and is destroyed, then a second PrefsStore on the same path
 * reads what reached the disk. Only the state at the last Save comes back, which applies to
 * removals by Clear as well as to new values.
 */
#include "support/TempDirectory.h"

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon {
namespace {

TEST(StorageRoundTrip, PlainValuesSurviveAWriteOutAndANewProcess) {
    // Declared outside the block so that the files outlive the first store.
    Testing::TempDirectory directory;
    const DateTime date = DateTime::FromCivil(2031, 12, 31, 23, 59, 59);
    const std::vector<std::string> list = {"a", "b\"c", "\xC3\xA9", ""};
    {
        PrefsStore prefs(directory.path());
        PlayerSettingsStorage storage(prefs);
        storage.SetBool("bool", true);
        storage.SetInt("int", -7);
        storage.SetFloat("float", 0.25f);
        storage.SetString("string", "x\ny");
        storage.SetLong("long", -42);
        storage.SetDate("date", date);
        storage.SetStringList("list", list);
        storage.Save();
    }
    PrefsStore prefs(directory.path());
    PlayerSettingsStorage storage(prefs);
    EXPECT_TRUE(storage.GetBool("bool"));
    EXPECT_EQ(storage.GetInt("int"), -7);
    EXPECT_EQ(storage.GetFloat("float"), 0.25f);
    EXPECT_EQ(storage.GetString("string"), "x\ny");
    // The default 7 differs from the saved value, so a lost entry would show.
    EXPECT_EQ(storage.GetLong("long", 7), -42);
    EXPECT_EQ(storage.GetDate("date"), date);
    EXPECT_EQ(storage.GetStringList("list"), list);
    EXPECT_EQ(storage.GetStringList("absent"), std::nullopt);
}

TEST(StorageRoundTrip, ValuesSetButNeverWrittenOutAreGoneInANewProcess) {
    Testing::TempDirectory directory;
    {
        PrefsStore prefs(directory.path());
        PlayerSettingsStorage storage(prefs);
        storage.SetInt("saved", 1);
        storage.Save();
        // Set after the last Save; destroying the store does not write it out.
        storage.SetInt("unsaved", 2);
    }
    PrefsStore prefs(directory.path());
    PlayerSettingsStorage storage(prefs);
    EXPECT_EQ(storage.GetInt("saved"), 1);
    EXPECT_FALSE(storage.HasKey("unsaved"));
}

TEST(StorageRoundTrip, ClearReachesTheDiskAtTheNextWriteOut) {
    Testing::TempDirectory directory;
    {
        PrefsStore prefs(directory.path());
        PlayerSettingsStorage storage(prefs);
        storage.SetInt("k", 1);
        prefs.SetString("qln.debugCohort", "B");
        // Puts both keys on disk first; without this, their absence at the end would prove nothing
        // about Clear.
        storage.Save();
        storage.Clear();
        storage.Save();
    }
    PrefsStore prefs(directory.path());
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_FALSE(prefs.HasKey("qln.debugCohort"));
}

} // namespace
} // namespace Quillon
