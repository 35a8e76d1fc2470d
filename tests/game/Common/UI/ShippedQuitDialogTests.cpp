/*
 * Runs the whole game without a display on its shipped assets, presses the back key in the main
 * menu, answers YES and checks what the run leaves behind. RunGameHost() blocks until the run
 * ends, so the key presses and the look at the dialog happen inside it, from an end-of-frame hook.
 * The checks after it read the dump and the store from a temporary data directory.
 */
#include "game/Common/UI/MainMenuHardwareButton.h"
#include "game/Common/UI/ModalWindow.h"
#include "game/Core/Boot/GameHost.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Quillon {
namespace {

// One run per test: a second run in the same process does not reach the main menu.
GameHostOptions MainMenuRun(const Testing::TempDirectory& data, double seconds) {
    GameHostOptions options;
    options.headless = true;
    options.seed = 3;
    options.seconds = seconds;
    options.assetRoot = QUILLON_SOURCE_DIR "/assets";
    options.dataDir = data.path();
    options.dump = data.path() / "dump.json";
    return options;
}

// Presses the back key once the main menu's back key listens; `then` runs a few frames later.
void PressBackKeyThen(Application& application, std::function<void(Application&)> then) {
    // The hook outlives this function and may be copied, so the counter is shared on the heap. It
    // stays at -1 until the main menu's key component exists.
    auto frame = std::make_shared<int>(-1);
    application.AddHook(LoopPhase::EndOfFrame, "test back key", [frame, then, &application] {
        if (*frame < 0) {
            if (application.scenes().FindObjectOfType<MainMenuHardwareButton>() == nullptr) {
                return;
            }
            *frame = 0;
        }
        // The frame that finds the component already counts as 1 and feeds the press. Frame 2
        // releases the key, and `then` runs on frame 6, four frames later, when the dialog has had
        // time to appear. Beyond 6 nothing matches, so the sequence happens once.
        ++*frame;
        if (*frame == 1) {
            Input::FeedKey(KeyCode::Escape, true);
        } else if (*frame == 2) {
            Input::FeedKey(KeyCode::Escape, false);
        } else if (*frame == 6 && then) {
            then(application);
        }
    });
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

TEST(TheShippedGame, AsksBeforeQuittingOnTheBackKeyAndQuitsOnYesWithTheStoreWritten) {
    Testing::TempDirectory data;
    Testing::LogCapture log;
    GameHostOptions options = MainMenuRun(data, 30.0);
    // Stays negative unless the callback reaches its last line. A failed ASSERT inside a lambda
    // leaves only that lambda and the run goes on, so the check after the run catches this case.
    double quitAt = -1.0;
    options.onStarted = [&quitAt](Application& application) {
        PressBackKeyThen(application, [&quitAt](Application& app) {
            auto* dialog = app.scenes().FindObjectOfType<ModalWindow>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->IsVisible());
            EXPECT_EQ(dialog->headerText->text(), "QUIT?");
            ASSERT_EQ(dialog->buttons().size(), 2u);
            dialog->buttons()[1].button->Press(); // "YES"
            quitAt = app.unscaledTime();
        });
    };
    ASSERT_EQ(RunGameHost(options), 0);
    ASSERT_GE(quitAt, 0.0);
    const nlohmann::json dump = ReadJson(data.path() / "dump.json");
    EXPECT_FALSE(dump.at("ui").at("dialogShowing").get<bool>());
    EXPECT_TRUE(dump.at("ui").at("modalStack").empty());
    // The run ended at the quit, long before its 30 seconds, with the store on disk.
    bool storeWritten = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        // The dump is written to the same directory and is also JSON, so it has to be left out by
        // name.
        if (entry.path().filename() != "dump.json" && entry.path().extension() == ".json") {
            storeWritten = std::filesystem::file_size(entry.path()) > 0;
        }
    }
    EXPECT_TRUE(storeWritten);
}

} // namespace
} // namespace Quillon
