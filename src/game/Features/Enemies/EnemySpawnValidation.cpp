/*
 * Validation rules for enemy spawning data, registered when the program starts. The stage rule
 * adds up the limits of a stage's spawn points, checks its big zombie wave, and then compares its
 * kill target with what it can deploy under each enemy configuration in the assets. The
 * configuration rule checks the number fields of one asset. Problems are appended to the caller's
 * list and checking goes on, so one run reports as many as it can.
 */
#include "game/Features/Enemies/EnemySpawnValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpawnPointsComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnCountComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnableEnemiesComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddStageKillTargetComponent.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <sstream>
#include <utility>

namespace Quillon {

namespace {

// A stream prints 0.5 as 0.5, where std::to_string would give 0.500000.
std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Every EnemyConfig asset with its file: any of them may be the one a configuration binds.
std::vector<std::pair<std::string, std::shared_ptr<ConfigAsset>>> EnemyConfigs(AssetDatabase& assets) {
    std::vector<std::pair<std::string, std::shared_ptr<ConfigAsset>>> configs;
    for (const std::string& name : assets.configNames()) {
        try {
            std::shared_ptr<ConfigAsset> config = assets.GetConfig(name);
            // Other configuration types are passed over. The path is kept beside the asset so that
            // a stage's error can name the configuration it fails under.
            if (dynamic_cast<const EnemyConfig*>(config.get()) != nullptr) {
                configs.emplace_back(assets.ConfigPath(name), std::move(config));
            }
        } catch (const std::exception&) {
            // A configuration that does not load is reported by the configuration checks.
        }
    }
    return configs;
}

// The sum of the limits of the stage's spawn points; problems with the list go to `errors`.
int CheckSpawnPoints(const std::string& where, const AddEnemySpawnPointsComponent* spawnPoints,
                     std::vector<std::string>& errors) {
    // Without a usable list the sum is 0, and the caller still goes on to the wave and kill target
    // checks.
    if (spawnPoints == nullptr) {
        errors.push_back(where +
                         "the stage has no AddEnemySpawnPointsComponent, so no enemy can spawn for it");
        return 0;
    }
    const Transform* root = spawnPoints->spawnPointsRoot.get();
    if (root == nullptr) {
        errors.push_back(where +
                         "component \"AddEnemySpawnPointsComponent\": field \"spawnPointsRoot\" is not set");
        return 0;
    }
    // Summed in a wider type because designers' limits can exceed an int together: two of
    // 2000000000 make 4000000000.
    long long sum = 0;
    for (const SceneObjectEntity* binding : ChildBindings(*root, true)) {
        const SceneObject& point = binding->sceneObject();
        const auto* limit = point.GetComponent<AddSpawnCountComponent>();
        if (limit == nullptr) {
            errors.push_back(where + "spawn point " + Quoted(point.path()) +
                             " has no AddSpawnCountComponent; spawning counts on its limit");
        } else if (limit->maxToSpawn < 0) {
            errors.push_back(
                where + "spawn point " + Quoted(point.path()) +
                ": component \"AddSpawnCountComponent\": field \"maxToSpawn\": expected a number of "
                "at least 0, got " +
                std::to_string(limit->maxToSpawn));
        } else {
            // Only valid limits are added. With 5, -3 and 4 the sum is 9, so a faulty point is
            // reported but does not eat into the others.
            sum += limit->maxToSpawn;
        }
    }
    // The cap is applied before the value is narrowed to int, so a huge sum becomes
    // kNoSpawnPointLimit instead of wrapping.
    return static_cast<int>(std::min<long long>(sum, kNoSpawnPointLimit));
}

void CheckWaves(const std::string& where, const SceneObject& stage, std::vector<std::string>& errors) {
    const auto* waves = stage.GetComponent<AddSpawnableEnemiesComponent>();
    // Waves are optional, and the numbers of a wave that is switched off are not looked at.
    if (waves == nullptr || !waves->bigZombie.isSpawnable) {
        return;
    }
    const SpawnData& data = waves->bigZombie;
    // The quote around the field name is left open here; each message below adds the rest of the
    // name and closes it.
    const std::string field = where + "component \"AddSpawnableEnemiesComponent\": field \"bigZombie.";
    // Written as a negated comparison so that NaN is reported too: every comparison with NaN is
    // false, and a plain test for less than 0 would let it through.
    if (!(data.initialSpawnDelay >= 0.0f)) {
        errors.push_back(field + "initialSpawnDelay\": expected a number of at least 0, got " +
                         Format(data.initialSpawnDelay));
    }
    // Equal ends are allowed: [2, 2] is a fixed count and [0, 0] passes, while [3, 2] is reported.
    if (data.countRange.x < 0 || data.countRange.y < data.countRange.x) {
        errors.push_back(field + "countRange\": expected least and most with 0 <= least <= most, got [" +
                         std::to_string(data.countRange.x) + ", " + std::to_string(data.countRange.y) + "]");
    }
    // A wave every fixed step would flood the level.
    if (!(data.intervalRange.x > 0.0f) || !(data.intervalRange.y >= data.intervalRange.x)) {
        // The shortest interval must be above 0, unlike the delay and the count: [5, 5] passes,
        // [0, 5] does not, and a NaN at either end fails as well.
        errors.push_back(
            field + "intervalRange\": expected shortest and longest with 0 < shortest <= longest, got [" +
            Format(data.intervalRange.x) + ", " + Format(data.intervalRange.y) + "]");
    }
}

// Called with configurations of any type; those that are not an EnemyConfig yield no errors.
void CheckEnemyConfigFile(const std::string& file, ConfigAsset& config, AssetDatabase&,
                          std::vector<std::string>& errors) {
    if (const auto* enemyConfig = dynamic_cast<const EnemyConfig*>(&config)) {
        CheckEnemyConfigSpawning(file, *enemyConfig, errors);
    }
}

// This constant exists for its initializer, which runs during static initialization and adds both
// rules, so no other code has to call them by name.
const bool kRegistered = [] {
    AddValidationRule("stages can deploy their kill targets", CheckStageSpawning);
    AddConfigValidationRule("enemy spawning configuration", CheckEnemyConfigFile);
    return true;
}();

} // namespace

void CheckStageSpawning(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    const std::vector<AddStageKillTargetComponent*> stages =
        root.GetComponentsInChildren<AddStageKillTargetComponent>(true);
    // Leaves before the configurations are gathered, since that asks for every configuration asset
    // there is.
    if (stages.empty()) {
        return;
    }
    const auto configs = EnemyConfigs(root.manager().assets());
    for (const AddStageKillTargetComponent* stage : stages) {
        const SceneObject& stageObject = stage->sceneObject();
        const std::string where = file + ": object " + Quoted(stageObject.path()) + ": ";
        const int limitSum =
            CheckSpawnPoints(where, stageObject.GetComponent<AddEnemySpawnPointsComponent>(), errors);
        CheckWaves(where, stageObject, errors);
        // Each configuration is judged separately, so one stage can produce an error for each of
        // them.
        for (const auto& [configFile, asset] : configs) {
            // The cast relies on EnemyConfigs having kept only assets of this type.
            const auto& config = static_cast<const EnemyConfig&>(*asset);
            const float proportion = config.sectorEnemyCountProportion;
            // Spread deployments replace the designer's kill target when play starts.
            const int killTarget = config.isMaxSpawnCountPerSpawnPoint
                                       ? SpreadDeploymentKillTarget(proportion, limitSum)
                                       : stage->killTarget;
            const int deployable = DeployableEnemyCount(proportion, killTarget, limitSum);
            // A target equal to the deployable number passes. A target of 50 with 40 deployable
            // enemies is reported, because the last 10 kills could never be made.
            if (killTarget > deployable) {
                errors.push_back(where + "kill target " + std::to_string(killTarget) + " is more than the " +
                                 std::to_string(deployable) + " enemies the stage can deploy (" +
                                 "sectorEnemyCountProportion " + Format(proportion) + " in " + configFile +
                                 "; its spawn points allow " + std::to_string(limitSum) +
                                 " in all); the stage would end after " + std::to_string(deployable) +
                                 " kills");
            }
        }
    }
}

void CheckEnemyConfigSpawning(const std::string& file, const EnemyConfig& config,
                              std::vector<std::string>& errors) {
    // Zero is accepted for all of these fields; only a negative number is an error.
    const auto atLeastZero = [&](const char* field, int value) {
        if (value < 0) {
            errors.push_back(file + ": field \"" + field + "\": expected a number of at least 0, got " +
                             std::to_string(value));
        }
    };
    // The proportion has its own test because it is a float: NaN is not less than 0 and infinity
    // is not either, so both need the finite check to be caught.
    if (!std::isfinite(config.sectorEnemyCountProportion) || config.sectorEnemyCountProportion < 0.0f) {
        errors.push_back(file +
                         ": field \"sectorEnemyCountProportion\": expected a number of at least 0, got " +
                         Format(config.sectorEnemyCountProportion));
    }
    atLeastZero("maxEnemiesOnScene", config.maxEnemiesOnScene);
    atLeastZero("zombiePrewarmCount", config.zombiePrewarmCount);
    atLeastZero("bigZombiePrewarmCount", config.bigZombiePrewarmCount);
    atLeastZero("enemyCorpsePrewarmCount", config.enemyCorpsePrewarmCount);
}

} // namespace Quillon
