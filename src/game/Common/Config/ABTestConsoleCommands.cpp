/*
 * Registers four console commands around the stored cohort. Picking and clearing change the stored
 * value alone, so the running configuration stays as it is until a restart runs the boot again and
 * the cohort is read anew. The commands are bound to this object, which takes them off the console
 * when it is destroyed.
 */
#include "game/Common/Config/ABTestConsoleCommands.h"

#include "game/Common/Config/ABTestConfigMap.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/async/Log.h"
#include "platform/console/Console.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"

namespace Quillon {

// All five arguments are kept as references, so they must outlive this object.
ABTestConsoleCommands::ABTestConsoleCommands(ABTestConfigMap& configMap, PrefsStore& prefs, Console& console,
                                             Contexts& contexts, SceneManager& scenes)
    : _configMap(configMap), _prefs(prefs), _console(console), _contexts(contexts), _scenes(scenes) {
    _console.Register("PickABTestGroup", *this, &ABTestConsoleCommands::PickABTestGroup)
        .ParamNames({"group"})
        .Suggest(1, [this] { return GroupNames(); })
        .Help("Forces the A/B cohort; RestartGame applies it");
    _console.Register("ShowABTestGroup", *this, &ABTestConsoleCommands::ShowABTestGroup)
        .Help("Writes the forced A/B cohort to the log");
    _console.Register("ClearABTestGroup", *this, &ABTestConsoleCommands::ClearABTestGroup)
        .Help("Forgets the forced A/B cohort");
    _console.Register("RestartGame", *this, &ABTestConsoleCommands::RestartGame)
        .Help("Unloads every scene and runs the boot again");
}

ABTestConsoleCommands::~ABTestConsoleCommands() {
    // The handlers and the suggestion callback hold this pointer; left registered, they would call
    // into a destroyed object.
    _console.Unregister(this);
}

void ABTestConsoleCommands::PickABTestGroup(const std::string& group) {
    // The name is stored without a check against GroupNames; one that matches no variant leads to
    // the default configuration.
    _prefs.SetString(SaveKeys::debugCohort, group);
    ShowABTestGroup();
}

void ABTestConsoleCommands::ShowABTestGroup() {
    Log::Info(ABTestConfigMap::GetCohortName(_prefs));
}

void ABTestConsoleCommands::ClearABTestGroup() {
    _prefs.DeleteKey(SaveKeys::debugCohort);
}

void ABTestConsoleCommands::RestartGame() {
    // Nothing awaits the task, so the command can return before the restart is done.
    Restart(_scenes, _contexts);
}

std::vector<std::string> ABTestConsoleCommands::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& variant : _configMap.variants) {
        if (variant) {
            names.push_back(variant->assetName());
        }
    }
    // Picking this name gives the default, as long as no variant shares it.
    if (_configMap.defaultConfig) {
        names.push_back(_configMap.defaultConfig->assetName());
    }
    return names;
}

Task<> ABTestConsoleCommands::Restart(SceneManager& scenes, Contexts& contexts) {
    // The names are copied before the first unload, because indexes into the scene list don't hold
    // while scenes go away.
    std::vector<std::string> loaded;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        loaded.push_back(scenes.GetSceneAt(i).name());
    }
    // Last loaded first: a level's objects use what the core scene's container made.
    for (auto name = loaded.rbegin(); name != loaded.rend(); ++name) {
        co_await scenes.UnloadSceneAsync(*name);
    }
    // The shared contexts object lives for the process; emptying all three stands for a fresh one.
    for (IContext* context : contexts.allContexts()) {
        // Runs after the unloads, so the listed scenes are gone before their entities are, and
        // before the load, so the boot starts from reset contexts.
        context->Reset();
    }
    co_await scenes.LoadSceneAsync(0);
}

} // namespace Quillon
