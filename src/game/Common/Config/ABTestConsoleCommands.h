#pragma once

#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Quillon {

class ABTestConfigMap;
class Console;
class Contexts;
class PrefsStore;
class SceneManager;

// Developer-console commands to show, force and clear the A/B cohort, and to restart the game so
// a new cohort takes effect.
class ABTestConsoleCommands {
public:
    ABTestConsoleCommands(ABTestConfigMap& configMap, PrefsStore& prefs, Console& console, Contexts& contexts,
                          SceneManager& scenes);
    ~ABTestConsoleCommands();
    ABTestConsoleCommands(const ABTestConsoleCommands&) = delete;
    ABTestConsoleCommands& operator=(const ABTestConsoleCommands&) = delete;

    void PickABTestGroup(const std::string& group);
    void ShowABTestGroup();
    void ClearABTestGroup();
    // Unloads every loaded scene, one after the other, resets the entity contexts and loads build
    // scene 0, which runs the boot sequence again. Runs over several frames.
    void RestartGame();

    // The variants' names in list order, then the default configuration's name.
    std::vector<std::string> GroupNames() const;

    // The restart itself; it needs nothing of this object, which is destroyed on the way.
    static Task<> Restart(SceneManager& scenes, Contexts& contexts);

private:
    ABTestConfigMap& _configMap;
    PrefsStore& _prefs;
    Console& _console;
    Contexts& _contexts;
    SceneManager& _scenes;
};

} // namespace Quillon
