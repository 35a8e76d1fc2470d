/*
 * Turns the state of a run into one JSON object, in two steps that meet at the "stored" key. The
 * first step reads the meta context for the round's single values and the game context for enemies
 * and buildings, and leaves "stored" as an empty object. The second swaps that object for the
 * contents of the preference store, so it has to run after the first and on the same snapshot.
 * Absent single values are written as null and absent resource maps as empty objects.
 */
#include "game/Core/Boot/GameSnapshot.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "game/Features/Resources/ResourceType.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Quillon {

namespace {
nlohmann::json Resources(const std::map<ResourceType, int>& values) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [type, amount] : values) {
        // A type without a name still gets its amount written, under "?". Two such types would
        // share that key, and the later one in map order stays.
        const char* name = FindName(type);
        out[name != nullptr ? name : "?"] = amount;
    }
    return out;
}

nlohmann::json EnemyKinds(GameContext& game, const EnemyTally* tally) {
    nlohmann::json kinds = nlohmann::json::object();
    for (EnemyType type : EnemyTally::kTypes) {
        // Indexing creates the row, so each kind in kTypes appears with living 0 even when none is
        // on the field. Without a tally the three round counts are left out, not written as 0, so
        // a reader can tell "not counted" from "none".
        nlohmann::json& kind = kinds[EnemyTypeName(type)];
        kind["living"] = 0;
        if (tally != nullptr) {
            const EnemyKindTally& counts = tally->Of(type);
            kind["deployed"] = counts.deployed;
            kind["killed"] = counts.killed;
            kind["recycled"] = counts.recycled;
        }
    }
    for (GameEntity* enemy : game.GetGroup(GameMatcher::Enemy()).GetEntities()) {
        // Dead entities can still be in the group, so they are skipped here. With five enemy
        // entities, one of them dead and one without a kind, the living counts add up to 3 while
        // "entities" in the snapshot says 5.
        if (enemy->hasEnemyKind() && !enemy->isDead()) {
            if (const char* name = EnemyTypeName(enemy->enemyKind().value)) {
                kinds[name]["living"] = kinds[name]["living"].get<int>() + 1;
            }
        }
    }
    return kinds;
}

nlohmann::json Buildings(GameContext& game) {
    nlohmann::json buildings = nlohmann::json::array();
    for (GameEntity* building : game.GetGroup(GameMatcher::Building()).GetEntities()) {
        const SceneObject* object = building->hasSceneObject() ? building->sceneObject().instance : nullptr;
        // Each inner pair starts with a string, so the JSON library builds an object from this
        // list and not an array of arrays. The explicit json(...) in the conditionals gives both
        // branches one type, since a number or string has none in common with nullptr.
        buildings.push_back({
            {"name", object != nullptr ? nlohmann::json(object->name()) : nullptr},
            {"path", object != nullptr ? nlohmann::json(object->path()) : nullptr},
            {"health", building->hasHealth() ? nlohmann::json(building->health().value) : nullptr},
            {"maxHealth", building->hasMaxHealth() ? nlohmann::json(building->maxHealth().value) : nullptr},
            {"dead", building->isDead()},
            {"safe", building->isSafe()},
        });
    }
    return buildings;
}
} // namespace

nlohmann::json WriteGameSnapshot(Contexts& contexts, const EnemyTally* tally) {
    MetaContext& meta = *contexts.meta;
    GameContext& game = *contexts.game;
    nlohmann::json snapshot;

    // "previousGameState" is written only when there is a game state; otherwise the key is missing
    // and not null.
    if (meta.hasGameState()) {
        snapshot["gameState"] = GameStateName(meta.gameState().current);
        snapshot["previousGameState"] = GameStateName(meta.gameState().previous);
    } else {
        snapshot["gameState"] = nullptr;
    }
    snapshot["gameResult"] =
        meta.hasGameResult() ? nlohmann::json(GameResultName(meta.gameResult().value)) : nullptr;
    snapshot["zone"] = meta.hasCurrentZone() ? nlohmann::json(meta.currentZone().number) : nullptr;
    snapshot["level"] = meta.hasCurrentLevel() ? nlohmann::json(meta.currentLevel().number) : nullptr;
    snapshot["levelProgress"] =
        meta.hasLevelProgress() ? nlohmann::json(meta.levelProgress().value) : nullptr;
    snapshot["storedResources"] =
        meta.hasStoredResources() ? Resources(meta.storedResources().values) : nlohmann::json::object();
    snapshot["roundResources"] =
        meta.hasRoundResources() ? Resources(meta.roundResources().values) : nlohmann::json::object();
    // "alive" comes from the game's own counter component, while "entities" is the size of the
    // enemy group, so the two can differ.
    snapshot["enemies"] = {
        {"alive", game.hasAliveEnemiesCount() ? game.aliveEnemiesCount().value : 0},
        {"entities", game.GetGroup(GameMatcher::Enemy()).count()},
        {"kinds", EnemyKinds(game, tally)},
    };
    snapshot["buildings"] = Buildings(game);
    snapshot["stored"] = nlohmann::json::object();
    return snapshot;
}

void AddStoredKeys(nlohmann::json& snapshot, const PrefsStore& prefs) {
    nlohmann::json stored = nlohmann::json::object();
    for (const std::string& key : prefs.keys()) {
        std::optional<PrefsValue> value = prefs.Find(key);
        if (!value) {
            continue;
        }
        // The visitor is compiled once for each type the value can hold, so a number stays a JSON
        // number and a string a JSON string. The type name is stored beside it because JSON alone
        // would not tell all stored types apart.
        std::visit(
            [&](const auto& v) {
                stored[key] = {{"type", PrefsTypeName(TypeOf(*value))}, {"value", v}};
            },
            *value);
    }
    snapshot["stored"] = stored;
}

} // namespace Quillon
