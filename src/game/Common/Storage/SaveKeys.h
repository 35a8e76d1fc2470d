#pragma once

namespace Quillon {

// Every key the game stores. Where a key names one of many values, the constant is a prefix and
// the suffix is appended with no separator (resource keys use "{0}.{1}": "qln.resource.Coin").
struct SaveKeys {
    // int, a GameState value; default 1 (MainMenu).
    static constexpr const char* startingGameSate = "qln.startingGameState";
    // int; default 0.
    static constexpr const char* level = "qln.level";
    // int; default 0.
    static constexpr const char* zone = "qln.zone";
    // + skin asset name; bool, default false.
    static constexpr const char* unlockedSkin = "qln.unlockedSkin";
    // string, the skin asset name; absent until a skin is chosen.
    static constexpr const char* currentSkin = "qln.currentSkin";
    // + rarity name (Common, Chest, Epic); int, default 1.
    static constexpr const char* skinPriceMultiplier = "qln.skinPriceMultiplier";
    // + skin asset name; int, default 0.
    static constexpr const char* skinUnlockTokens = "qln.skinUnlockTokens";
    // + rarity name; date, default tick 0.
    static constexpr const char* skinRVDelay = "qln.skinRVDelay";
    // + "." + resource type name; int, default 0.
    static constexpr const char* resource = "qln.resource";
    // bool, true when haptic feedback is switched off; default false.
    static constexpr const char* hapticFeedback = "qln.haptic";
    // + zone "_" level "_" "(x.xxx, y.yyy, z.zzz)"; bool, default false.
    static constexpr const char* collectibleID = "qln.collectible_";
    // string, the forced A/B cohort; written directly in the player-settings store.
    static constexpr const char* debugCohort = "qln.debugCohort";
};

} // namespace Quillon
