// quillon: the game, and its harness for tests and tools.
#include "game/Common/Localization/SystemLanguage.h"
#include "game/Common/Storage/DateTime.h"
#include "game/Core/Boot/GameHost.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/window/NativeWindow.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {
// The assets beside the build tree, unless QUILLON_ASSETS points elsewhere.
std::filesystem::path DefaultAssetRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* root = std::getenv("QUILLON_ASSETS"); root != nullptr && *root != '\0') {
        return root;
    }
    return QUILLON_DEFAULT_ASSET_ROOT;
}

// A play time is a finite number of seconds, 0 or more; NaN and infinity would never end or
// never start. Text that is no number at all is left to the option's own conversion error.
std::string CheckSeconds(std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The number has to use up the whole text: "12x" stops at the x and is passed on, while "1e3"
    // is read as 1000. An empty result tells the option parser that this check has no objection.
    if (text.empty() || end != text.c_str() + text.size()) {
        return {};
    }
    // strtod accepts "inf" and "nan" as numbers, so they have to be refused here by value.
    if (!std::isfinite(value) || value < 0) {
        return "expected a finite number of seconds, 0 or more; got " + text;
    }
    return {};
}

// A device language the game knows: "de", "pt-BR", "sv" ...
std::string CheckLanguage(std::string& text) {
    if (text.empty() || !Quillon::SystemLanguageFromCode(text)) {
        return "expected a language code such as de, pl, ja, pt-BR or zh-TW (known languages: " +
               Quillon::KnownSystemLanguageCodes() + "); got \"" + text + "\"";
    }
    return {};
}

// Only checks that the text can be parsed; main hands it on to the host as text.
std::string CheckStartTime(std::string& text) {
    if (!Quillon::DateTime::Parse(text)) {
        return "expected a UTC moment yyyy-MM-dd HH:mm:ss (or yyyy-MM-dd, yyyy-MM-ddTHH:mm); got \"" + text +
               "\"";
    }
    return {};
}

} // namespace

// Parses the command line, checks the combinations that single options cannot check for
// themselves, and hands the result to the game host, whose return value becomes the exit status.
// Several values are first read into locals and copied into the options only if they were given,
// so the host can keep its own default otherwise.
int main(int argc, char** argv) {
    CLI::App app{"Quillon: a defence shooter. Without a display it runs headless."};
    Quillon::GameHostOptions options;
    bool headless = false;
    double seconds = 0;
    std::string dataDir;
    std::string assetRoot;
    std::uint32_t seed = 0;
    std::string dump;
    std::string screenshot;

    app.add_flag("--headless", headless, "run without a window, on a simulated clock");
    auto* screenshotOption =
        app.add_option("--screenshot", screenshot,
                       "after the run, write the next frame to this PNG file (works without a display)");
    app.add_flag("--realtime", options.realtime, "pace the run to the wall clock, with real frame times");
    app.add_flag("--console", options.showConsole,
                 "open the developer console window at start (backquote toggles it)");
    auto* secondsOption = app.add_option("--seconds", seconds, "simulated seconds to play after start-up")
                              ->check(CLI::Validator(CheckSeconds, "SECONDS"));
    app.add_option("--exec", options.exec, "a developer-console command, run after start-up (repeatable)");
    app.add_option("--data-dir", dataDir, "folder of the persistent store (default: the user data folder)");
    app.add_option("--assets", assetRoot, "asset folder (default: the source tree's assets)");
    // The option pointer is kept to tell "--seed 0" from no seed at all, which the value alone
    // cannot do. The same goes for the other options whose pointers are kept.
    auto* seedOption = app.add_option("--seed", seed, "seed of the game's random numbers");
    app.add_option("--dump", dump, "write a JSON snapshot of the game at exit to this file");
    app.add_flag("--validate", options.validate,
                 "load every scene, template and configuration; report problems");
    app.add_flag("--autoplay", options.autoplay, "a bot plays through the touch input, level after level");
    int levels = 0;
    // Zero and negative counts are refused while parsing, so a given count is at least 1.
    auto* levelsOption =
        app.add_option("--levels", levels, "with --autoplay: stop after this many level ends")
            ->check(CLI::PositiveNumber);
    std::string language;
    auto* languageOption = app.add_option("--language", language,
                                          "the device's language code (default: the device's; en headless)")
                               ->check(CLI::Validator(CheckLanguage, "CODE"));
    std::string startTime;
    auto* startTimeOption =
        app.add_option(
               "--start-time", startTime,
               "the wall clock's start, UTC yyyy-MM-dd HH:mm:ss (default headless: 2026-01-01 12:00:00)")
            ->check(CLI::Validator(CheckStartTime, "TIME"));
    bool noFire = false;
    app.add_flag("--no-fire", noFire, "with --autoplay: the bot aims but never fires");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception; exit prints the fitting text and
        // returns 0 for help and a nonzero code for real errors.
        return app.exit(error);
    }

    // A machine without a display falls back to headless even if the flag was not given.
    options.headless = headless || !Quillon::NativeWindow::DisplayAvailable();
    // Catches an empty name given explicitly, which would otherwise look the same as not asking
    // for a screenshot.
    if (*screenshotOption && screenshot.empty()) {
        std::cerr << "quillon: --screenshot needs a file name\n";
        return 1;
    }
    options.screenshot = screenshot;
    if (*secondsOption) {
        options.seconds = seconds;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    // These two options mean nothing without the bot, so the run stops with an error instead of
    // silently ignoring them.
    if ((*levelsOption || noFire) && !options.autoplay) {
        std::cerr << "quillon: --levels and --no-fire need --autoplay\n";
        return 1;
    }
    if (*levelsOption) {
        options.levels = levels;
    }
    // The command line names the exception and the option the rule, hence the inversion: without
    // the flag the bot fires.
    options.fire = !noFire;
    if (*languageOption) {
        options.language = language;
    }
    if (*startTimeOption) {
        options.startTime = startTime;
    }
    // An empty folder name, given or by default, selects the standard folder.
    options.dataDir =
        dataDir.empty() ? Quillon::PrefsStore::defaultDirectory() : std::filesystem::path(dataDir);
    // The --assets option wins over QUILLON_ASSETS, which in turn wins over the folder fixed at
    // build time.
    options.assetRoot = assetRoot.empty() ? DefaultAssetRoot() : std::filesystem::path(assetRoot);
    options.dump = dump;
    return Quillon::RunGameHost(options);
}
