#include "game/Core/Boot/GameHost.h"

#include "game/Common/Logging/QlnLogger.h"
#include "game/Common/UI/ModalService.h"
#include "game/Common/UI/UiSnapshot.h"
#include "game/Core/Boot/BootStrapper.h"
#include "game/Core/Boot/GameSnapshot.h"
#include "game/Core/Boot/HostDevice.h"
#include "game/Core/Boot/ProjectContext.h"
#include "game/Core/Boot/RoundReport.h"
#include "game/Core/Boot/SceneContext.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/GameController.h"
#include "game/Features/Autoplay/AutoplayBot.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/Level/LevelService.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/async/Log.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/imgui/DeveloperLayers.h"
#include "platform/imgui/InterfaceFontMetrics.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/FramePacer.h"
#include "platform/window/WindowFront.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

namespace Quillon {

namespace {
constexpr double kBootTimeLimitSeconds = 120.0;
constexpr double kSettleTimeLimitSeconds = 120.0;

int Validate(const std::filesystem::path& assetRoot) {
    std::vector<std::string> errors = ValidateAssets(assetRoot.string());
    for (const std::string& error : errors) {
        std::cerr << error << "\n";
    }
    if (!errors.empty()) {
        std::cerr << "quillon: " << errors.size() << " problem(s) in " << assetRoot.string() << "\n";
        return 1;
    }
    std::cout << "quillon: every scene, template and configuration under " << assetRoot.string()
              << " loads\n";
    return 0;
}

// A failed start-up never raises BootDone and leaves its BootStrapper: stop at once rather than
// wait for a time limit.
void ThrowIfStartUpFailed(Application& application) {
    const auto* bootStrapper = application.scenes().FindObjectOfType<BootStrapper>(true);
    if (bootStrapper != nullptr && bootStrapper->startUpError()) {
        throw std::runtime_error("start-up failed: " + *bootStrapper->startUpError());
    }
}

// The container of the running core scene, made again by every restart; null while there is none.
DiContainer* FindCoreContainer(Application& application, ProjectContext& project) {
    const auto* controller = application.scenes().FindObjectOfType<GameController>(true);
    const Scene* scene = controller != nullptr ? controller->sceneObject().scene() : nullptr;
    SceneContext* context = scene != nullptr ? project.Find(*scene) : nullptr;
    return context != nullptr ? &context->container() : nullptr;
}

// The round counts live in the core scene's container.
EnemyTally* FindEnemyTally(Application& application, ProjectContext& project) {
    DiContainer* container = FindCoreContainer(application, project);
    return container != nullptr ? container->TryResolve<EnemyTally>() : nullptr;
}

// Console commands may start level loads or a restart; give them the frames they need
// before going on.
void Settle(Application& application, Contexts& contexts) {
    const double limit = application.unscaledTime() + kSettleTimeLimitSeconds;
    auto busy = [&] {
        SceneManager& scenes = application.scenes();
        return contexts.meta->hasLevelLoading() || scenes.FindObjectOfType<BootStrapper>(true) != nullptr ||
               scenes.FindObjectOfType<GameController>(true) == nullptr;
    };
    application.RunFrames(2);
    while (busy() && application.unscaledTime() < limit && !application.isQuitting()) {
        application.RunFrame();
        ThrowIfStartUpFailed(application); // a restart is a start-up too
    }
    application.RunFrames(2);
}
} // namespace

int RunGameHost(const GameHostOptions& options) {
    if (options.validate) {
        return Validate(options.assetRoot);
    }

    // The data folder is this instance's alone, and a store that cannot be read stops the start
    // before anything could overwrite it.
    std::optional<DataFolderLock> folderLock;
    std::optional<PrefsStore> store;
    try {
        folderLock.emplace(options.dataDir);
        store.emplace(options.dataDir, [](const std::string& warning) { std::cerr << warning << "\n"; });
    } catch (...) {
        std::cerr << "quillon: " << DescribeException(std::current_exception()) << "\n";
        return 2;
    }
    PrefsStore& prefs = *store;

    // A window for play, or an offscreen context only when pixels were asked for: the plain
    // headless path never touches the video system.
    const bool wantsScreenshot = !options.screenshot.empty();
    const bool windowed = !options.headless;
    ApplicationSettings settings;
    settings.assetRoot = options.assetRoot.string();
    settings.headless = !windowed;
    Application application(settings);
    // Text measures with the drawn font's advances in every mode: headless layout and
    // hit-testing agree with what a window shows.
    InstallInterfaceFontMetrics();

    const bool interactive = windowed && !options.seconds && !options.levels && !options.autoplay;
    std::unique_ptr<WindowFront> front;
    auto makeFront = [&](bool window) {
        WindowFrontOptions frontOptions;
        frontOptions.window.offscreen = !window;
        frontOptions.drawEveryFrame = window;
        frontOptions.pace = window && (interactive || options.realtime);
        front = std::make_unique<WindowFront>(application, frontOptions);
    };
    if (windowed) {
        try {
            makeFront(true);
        } catch (...) {
            std::cerr << "quillon: cannot open a window (" << DescribeException(std::current_exception())
                      << "); running headless\n";
        }
    }
    if (!front && wantsScreenshot) {
        try {
            makeFront(false);
        } catch (...) {
            std::cerr << "quillon: cannot take a screenshot: " << DescribeException(std::current_exception())
                      << "\n";
            return 2;
        }
    }
    const bool shownInWindow = front && windowed && !front->window().offscreen();
    std::optional<HostDevice> device;
    try {
        device.emplace(application, !shownInWindow, options.language, options.startTime);
    } catch (...) {
        std::cerr << "quillon: " << DescribeException(std::current_exception()) << "\n";
        return 2;
    }

    QlnLogger::PersistentDataPath(options.dataDir);
    Console console;
    console.SetOutputSink([](std::string_view line) { std::cout << line << "\n"; });

    ProjectContext project(application);
    project.container().BindInstance(prefs);
    project.container().BindInstance(console);

    Random::InitState(options.seed.value_or(std::random_device{}()));

    // The window's layers (interface drawing, input backends) are made here, once the console and
    // the project exist, and live until the run ends; the caller's hook comes after them. ImGui
    // (the interface's drawing, the console window) sees events before the game's input.
    std::optional<DeveloperLayers> developer;
    if (front) {
        developer.emplace(MakeDeveloperLayers(front->sdlWindow(), front->glContext(), console));
        for (IWindowLayer* layer : developer->layers()) {
            front->AddLayer(*layer);
        }
    }
    if (developer && developer->console) {
        ConsoleModel& consoleModel = developer->console->model();
        console.SetOutputSink([&consoleModel](std::string_view line) {
            std::cout << line << "\n";
            consoleModel.Print(line);
        });
        consoleModel.visible(options.showConsole);
    }
    if (front && options.onWindow) {
        options.onWindow(*front, application);
    }
    // Realtime frames measure the wall clock; headless nothing else paces them, so this does.
    FramePacer pacer(application.targetFrameRate());
    const bool hostPaces = options.realtime && !shownInWindow;
    auto runFrame = [&] {
        if (options.realtime) {
            application.RunFrame(pacer.TakeElapsedSeconds());
        } else {
            application.RunFrame();
        }
        if (hostPaces) {
            pacer.Wait();
        }
    };

    RoundReport roundReport(
        Contexts::sharedInstance(), [&application] { return application.time(); },
        [&application, &project] {
            const EnemyTally* tally = FindEnemyTally(application, project);
            return tally != nullptr ? tally->TotalKilled() : 0;
        },
        [] {
            const Contexts& contexts = Contexts::sharedInstance();
            return LevelLeftovers{contexts.game->count() + contexts.meta->count() + contexts.input->count(),
                                  ResidentMemoryKb()};
        },
        [](const std::string& line) { std::cout << line << std::endl; });
    LevelService::LevelUnloaded().Add(&roundReport, &RoundReport::OnLevelUnloaded);
    const Application::HookId reportHook =
        application.AddHook(LoopPhase::EndOfFrame, "RoundReport", [&roundReport] { roundReport.Flush(); });

    bool bootDone = false;
    struct BootWatch {
        bool* done;
        void Done() { *done = true; }
    } watch{&bootDone};
    BootStrapper::BootDone().Add(&watch, &BootWatch::Done);

    int exitCode = 0;
    try {
        Task<> boot = application.scenes().LoadSceneAsync(0);
        while (!bootDone && application.unscaledTime() < kBootTimeLimitSeconds && !application.isQuitting()) {
            application.RunFrame();
            if (boot.IsFaulted()) {
                std::rethrow_exception(boot.Exception());
            }
            ThrowIfStartUpFailed(application);
        }
        BootStrapper::BootDone().Remove(&watch, &BootWatch::Done);
        if (!bootDone && application.isQuitting()) {
            // The window was closed while loading: a normal end, nothing more to play.
        } else if (!bootDone) {
            std::cerr << "quillon: start-up did not finish within " << kBootTimeLimitSeconds
                      << " simulated seconds (see the log above)\n";
            exitCode = 2;
        } else {
            Contexts& contexts = Contexts::sharedInstance();
            // What start-up set in motion (the saved level's first passes) lands before any command.
            Settle(application, contexts);
            if (options.onStarted) {
                options.onStarted(application);
            }
            for (const std::string& line : options.exec) {
                ConsoleResult result = console.Execute(line);
                if (!result.output.empty()) {
                    std::cout << result.output << (result.output.back() == '\n' ? "" : "\n");
                }
                if (!result.ok) {
                    std::cerr << result.error << "\n";
                    exitCode = 1;
                }
                Settle(application, contexts);
            }
            std::optional<AutoplayBot> bot;
            if (options.autoplay) {
                bot.emplace(
                    application, contexts,
                    [&application, &project] { return FindCoreContainer(application, project); },
                    AutoplayOptions{options.fire});
            }
            if (options.autoplay && options.levels) {
                // A level ends when its line is printed, once the bot has moved on and the level is gone.
                const double limit = options.seconds ? application.unscaledTime() + *options.seconds
                                                     : std::numeric_limits<double>::max();
                while (roundReport.roundsReported() < *options.levels && application.unscaledTime() < limit &&
                       !application.isQuitting()) {
                    runFrame();
                }
                // The next level's load, which stores the position reached, finishes before the run ends.
                if (roundReport.roundsReported() >= *options.levels) {
                    Settle(application, contexts);
                }
            } else if (options.seconds && *options.seconds > 0) {
                if (options.realtime) {
                    const double end = application.unscaledTime() + *options.seconds;
                    while (application.unscaledTime() < end && !application.isQuitting()) {
                        runFrame();
                    }
                } else {
                    application.RunFor(*options.seconds);
                }
            } else if (options.autoplay || (shownInWindow && interactive)) {
                // Until quit: the window closed, or a console command.
                if (shownInWindow && interactive && !options.realtime) {
                    front->RunUntilQuit();
                } else {
                    while (!application.isQuitting()) {
                        runFrame();
                    }
                }
            }
            if (front && wantsScreenshot) {
                front->RequestScreenshot(options.screenshot);
                application.RunFrame();
                if (front->screenshotError()) {
                    std::cerr << "quillon: " << *front->screenshotError() << "\n";
                    exitCode = exitCode == 0 ? 1 : exitCode;
                }
            }
        }
    } catch (...) {
        BootStrapper::BootDone().Remove(&watch, &BootWatch::Done);
        std::cerr << "quillon: " << DescribeException(std::current_exception()) << "\n";
        exitCode = 2;
    }

    roundReport.Flush(true);
    LevelService::LevelUnloaded().Remove(&roundReport, &RoundReport::OnLevelUnloaded);
    application.RemoveHook(reportHook);
    // The level's entities go with the scenes: the snapshot of the game is taken before.
    nlohmann::json snapshot;
    if (!options.dump.empty()) {
        try {
            snapshot = WriteGameSnapshot(Contexts::sharedInstance(), FindEnemyTally(application, project));
            snapshot["openedUrls"] = device->openedUrls();
            DiContainer* core = FindCoreContainer(application, project);
            snapshot["ui"] = WriteUiSnapshot(application.scenes(),
                                             core != nullptr ? core->TryResolve<ModalService>() : nullptr);
            if (front) {
                snapshot["render"] = {{"framesDrawn", front->framesDrawn()},
                                      {"drawCalls", front->drawCalls()}};
            }
        } catch (...) {
            std::cerr << "quillon: cannot take the snapshot: " << DescribeException(std::current_exception())
                      << "\n";
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
    }
    application.Shutdown();
    if (developer) {
        for (IWindowLayer* layer : developer->layers()) {
            front->RemoveLayer(*layer);
        }
        developer.reset(); // while the GL context still exists
    }
    front.reset();
    project.ReleaseRetiredContainers();
    try {
        prefs.Save();
    } catch (...) {
        std::cerr << "quillon: " << DescribeException(std::current_exception()) << "\n";
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    if (!options.dump.empty()) {
        AddStoredKeys(snapshot, prefs);
        std::ofstream out(options.dump);
        out << snapshot.dump(2) << "\n";
        if (!out) {
            std::cerr << "quillon: cannot write the snapshot to " << options.dump.string() << "\n";
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
    }
    return exitCode;
}

} // namespace Quillon
