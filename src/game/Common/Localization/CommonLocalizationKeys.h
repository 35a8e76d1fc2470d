/*
 * Gives shared screen texts compile-time names, so a mistyped constant fails to compile where a
 * mistyped string would not. The array at the end repeats the constants so that code can loop over
 * them. A new constant needs its own entry there and a larger array size: one entry too many fails
 * to compile, while a size set too high leaves null pointers at the end.
 */
#pragma once

#include <array>

namespace Quillon {

// Codes of the texts the framework's screens share (the localization table carries them).
// "or" is a C++ keyword, so its constant is or_.
struct CommonLocalizationKeys {
    // These are const char pointers, so == between two of them compares addresses; wrap one in
    // std::string_view to compare the text.
    static constexpr const char* add = "Add";
    static constexpr const char* bestScore = "Result_Best_Score";
    static constexpr const char* cancel = "Cancel";
    static constexpr const char* syncDevice = "SyncDevice";
    // The one code here with a dot in it; the others use underscores or run their words together.
    static constexpr const char* isSynced = "sync.isSynced";
    // The code puts btn before cloud, the reverse of the constant, so a search for one won't turn
    // up the other.
    static constexpr const char* cloudSyncBtn = "CloudSync_btn_cloud";
    static constexpr const char* localSyncBtn = "CloudSync_btn_local";
    // The spelling Sycn belongs to the two C++ names alone. Renaming them touches code that uses
    // them, while changing the strings would change which text is looked up.
    static constexpr const char* cloudSycnWarning = "CloudSync_cloud_warning";
    static constexpr const char* localSycnWarning = "CloudSync_local_warning";
    // This code ends in hdr and syncHeader's in header, so neither can be derived from the other.
    static constexpr const char* syncWarningHeader = "CloudSync_warning_hdr";
    static constexpr const char* syncHeader = "CloudSync_header";
    static constexpr const char* syncMessage = "CloudSync_msg";
    // Not the same text as coinAward: the two constants differ by a few letters but carry
    // unrelated codes.
    static constexpr const char* coinReward = "COIN_REW_TEXT";
    static constexpr const char* coinAward = "CoinsAward";
    static constexpr const char* coinAwardDsc = "CoinsAward_description";
    static constexpr const char* commercialBreak = "commercial_break";
    static constexpr const char* confirmBuy = "Confirm_Buy";
    static constexpr const char* credits = "Credits";
    static constexpr const char* getNow = "get_now";
    // This code and the next start with Ios, which the constants' names don't show.
    static constexpr const char* inappErrorHeader = "Ios_Iap_Err_Header";
    static constexpr const char* inappErrorMsg = "Ios_Iap_Err_Msg";
    // Written in lower case with an underscore, while levelUpAward's code runs its words together
    // with capitals.
    static constexpr const char* levelUp = "level_up";
    static constexpr const char* levelUpAward = "LevelUpAward";
    // The three short answers differ in casing: NO and YES are all capitals, Ok is not.
    static constexpr const char* no = "NO";
    static constexpr const char* ok = "Ok";
    static constexpr const char* yes = "YES";
    // Has its own code, apart from the general nextIn further down.
    static constexpr const char* nextQuestIn = "Quest_next_in";
    static constexpr const char* questResetContent = "Quest_reset_content";
    static constexpr const char* questResetHeader = "Quest_reset_header";
    static constexpr const char* settings = "Settings";
    static constexpr const char* shop = "Shop";
    static constexpr const char* coinsStoreHeader = "store_coins_header";
    static constexpr const char* noCoins = "store_no_coins";
    // This code and the next follow different styles, tap_to_continue against TapToStart, so take
    // codes from here and don't build them from a pattern.
    static constexpr const char* tapToContinue = "tap_to_continue";
    static constexpr const char* tapToStart = "TapToStart";
    static constexpr const char* version = "Version";
    static constexpr const char* pleaseWait = "please_wait";
    static constexpr const char* privacyPolicy = "Privacy_policy";
    static constexpr const char* options = "Options";
    // The constant lacks an e that its code has; code using it must follow the constant's
    // spelling.
    static constexpr const char* achivements = "Achievements";
    static constexpr const char* confirmExitHeader = "Confirm_Exit_header";
    static constexpr const char* confirmExitContent = "Confirm_Exit_content";
    static constexpr const char* or_ = "Or_Label";
    static constexpr const char* newQuest = "new_quest";
    // Carries a header code despite its short name; confirmExitHeader and confirmBuy are separate
    // texts.
    static constexpr const char* confirm = "confirm_header";
    static constexpr const char* music = "Music";
    static constexpr const char* playerId = "player_id";
    static constexpr const char* notifications = "Notifications";
    static constexpr const char* attentionHdr = "attention_header";
    // The word double is reserved in C++, as is continue, so both constants end in Text.
    static constexpr const char* doubleText = "Double";
    static constexpr const char* operationCanceled = "operation_canceled";
    static constexpr const char* level = "level";
    // The code has a suffix the constant drops, as with total and highscore below.
    static constexpr const char* score = "score_header";
    static constexpr const char* total = "total_label";
    static constexpr const char* highscore = "highscore_label";
    static constexpr const char* sfx = "sound_effects";
    // The rate texts come under two prefixes: Rate_ for this pair and RATE_US_POPUP_ for the three
    // popup constants near the end.
    static constexpr const char* rateContent = "Rate_Content";
    static constexpr const char* rateHdr = "Rate_Header";
    static constexpr const char* claim = "TEXT_CLAIM";
    // Separate from removeAdsContent, which has its own code.
    static constexpr const char* disableAds = "disable_ads_description";
    static constexpr const char* continueText = "CONTINUE";
    static constexpr const char* buyOfferContent = "buy_offer_content";
    static constexpr const char* play = "play";
    static constexpr const char* nextIn = "next_in";
    // H, MIN and SEC are codes to look up like the rest, although they read like finished unit
    // labels.
    static constexpr const char* timeH = "H";
    static constexpr const char* timeMin = "MIN";
    static constexpr const char* timeSec = "SEC";
    static constexpr const char* reviveAdInfo = "revive_ad_info";
    static constexpr const char* maxLevel = "max_level";
    static constexpr const char* xpTooltip = "xp_tooltip_descr";
    static constexpr const char* initialOfferHdr = "INITIAL_OFFER_HEADER";
    // Differs from getNow in both wording and casing.
    static constexpr const char* getIt = "GET_IT";
    static constexpr const char* switchToShop = "switch_to_shop";
    static constexpr const char* sponsor = "sponsor";
    static constexpr const char* removeAdsContent = "remove_ads_content";
    static constexpr const char* popupRate = "RATE_US_POPUP_RATE";
    static constexpr const char* popupLater = "RATE_US_POPUP_LATER";
    static constexpr const char* popupDecline = "RATE_US_POPUP_DECLINE";
    // The code speaks of a coin revive button, which the constant's name doesn't hint at.
    static constexpr const char* payCurrency = "coin_revive_button_text";
    static constexpr const char* gameOverCoins = "GAMEOVER_COINS_COLLECTED";

    // Every code above, in the order listed.
    static constexpr std::array<const char*, 80> all{
        add,
        bestScore,
        cancel,
        syncDevice,
        isSynced,
        cloudSyncBtn,
        localSyncBtn,
        cloudSycnWarning,
        localSycnWarning,
        syncWarningHeader,
        syncHeader,
        syncMessage,
        coinReward,
        coinAward,
        coinAwardDsc,
        commercialBreak,
        confirmBuy,
        credits,
        getNow,
        inappErrorHeader,
        inappErrorMsg,
        levelUp,
        levelUpAward,
        no,
        ok,
        yes,
        nextQuestIn,
        questResetContent,
        questResetHeader,
        settings,
        shop,
        coinsStoreHeader,
        noCoins,
        tapToContinue,
        tapToStart,
        version,
        pleaseWait,
        privacyPolicy,
        options,
        achivements,
        confirmExitHeader,
        confirmExitContent,
        or_,
        newQuest,
        confirm,
        music,
        playerId,
        notifications,
        attentionHdr,
        doubleText,
        operationCanceled,
        level,
        score,
        total,
        highscore,
        sfx,
        rateContent,
        rateHdr,
        claim,
        disableAds,
        continueText,
        buyOfferContent,
        play,
        nextIn,
        timeH,
        timeMin,
        timeSec,
        reviveAdInfo,
        maxLevel,
        xpTooltip,
        initialOfferHdr,
        getIt,
        switchToShop,
        sponsor,
        removeAdsContent,
        popupRate,
        popupLater,
        popupDecline,
        payCurrency,
        gameOverCoins,
    };
};

} // namespace Quillon
