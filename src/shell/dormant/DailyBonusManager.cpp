/*
 * Tracks the player's place in a reward cycle, offers the popup and pays the claim. Init loads the
 * reward tables and restores progress from the preferences; after that a new day or the last ready
 * step may open the popup. ClaimToDay pays through the event bus, moves the cycle on and writes it
 * back to the preferences.
 */
#include "shell/dormant/DailyBonusManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "screens/stack/UIManager.h"
#include "services/helpers/Helper.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/states/GameStateLoadingInGame.h"

namespace zorvane {
namespace {

std::string today() {
    return Korvel::Helper::DayToString(Global::Instance->Host->clock.Now());
}

Random& chance() {
    return Game::Instance->GetScene().Chance;
}

GameReward rewardFrom(const DataNode& data) {
    return {data["Source"].Text(), data["Coins"].Int(), RewardType::COIN};
}

}  // namespace

void DailyBonusManager::Init() {
    subscriptions_.Add(gameE_.OnDayPass, [this](DateTime) {
        // Must come before the popup call, which would otherwise still see yesterday's claim and
        // stay shut.
        RefreshClaimStatus();
        ShowDailyBonusPopup();
    });
    subscriptions_.Add(gameE_.OnGameReadyOrder, [this](int order) {
        // Waits for the last order so that handlers of the earlier ones have finished before the
        // popup opens.
        if (order == GameStateLoadingInGame::MAX_ORDER_GAME_READY) ShowDailyBonusPopup();
    });

    // The tables must be loaded before the stored indices are read, since storedIndex checks each
    // against its table's size.
    loadRewards();
    lastReceiveDailyReward_ = prefs_.GetString(KEY_LAST_RECEIVE_DAILY_REWARD, "20180101");
    lastDailyRewardIndex_ = storedIndex(KEY_LAST_DAILY_REWARD_INDEX, rewards_);
    selectedSpecialReward_ = storedIndex(KEY_SELECTED_SPECIAL_REWARD, specialRewards_);
    resetDailyAmount_ = prefs_.GetInt(KEY_RESET_DAILY_AMOUNT, -1);
    // The first week's is an even draw among all but the last.
    if (selectedSpecialReward_ == -1) {
        selectedSpecialReward_ = chance().Range(0, static_cast<int>(specialRewards_.size()) - 1);
    }
    isActiveDailyBonus_ = true;
    RefreshClaimStatus();
}

void DailyBonusManager::loadRewards() {
    const DataNode data = Game::Instance->GetScene().GetAssets().ReadData("data/daily_bonus.json");
    for (const DataNode& reward : data["Rewards"].Items()) rewards_.push_back(rewardFrom(reward));
    for (const DataNode& reward : data["SpecialRewards"].Items()) {
        specialRewards_.push_back(rewardFrom(reward));
        // Weights are added in step with the rewards, so an index drawn from one list is valid in
        // the other.
        specialRate_.push_back(reward["Weight"].Float());
    }
    if (specialRewards_.empty()) data["SpecialRewards"].Fail("is empty");
}

/// -1 when there is none, or when it points outside the table.
int DailyBonusManager::storedIndex(std::string_view key, std::span<const GameReward> table) const {
    const int index = prefs_.GetInt(key, -1);
    return index >= 0 && index < std::ssize(table) ? index : -1;
}

void DailyBonusManager::RefreshClaimStatus() {
    // Compares dates as text, which needs a fixed-width year, month, day form like the default in
    // Init. With "20240310" stored, a clock set back to "20240309" still counts as claimed.
    isClaimedToday_ = today() <= lastReceiveDailyReward_;
}

void DailyBonusManager::ShowDailyBonusPopup() const {
    if (isActiveDailyBonus_ && !isClaimedToday_)
        Global::Instance->UIMgr->PushScene(SceneType::POPUP_DAILYBONUS);
}

void DailyBonusManager::OnFXCompletedPictureCompleted() {
    isActiveDailyBonus_ = true;
    ShowDailyBonusPopup();
}

void DailyBonusManager::ClaimToDay() {
    // Before Init the tables are empty, and the indexing below would run outside them.
    if (isClaimedToday_ || specialRewards_.empty()) return;
    const int day = lastDailyRewardIndex_ + 1;
    if (day == 0) {
        // The count starts at -1, so the first claim of the first cycle makes it 0.
        resetDailyAmount_ = SaturatingAdd(resetDailyAmount_, 1);
        prefs_.SetInt(KEY_RESET_DAILY_AMOUNT, resetDailyAmount_);
    }

    // With six fixed rewards RewardCount is 7: days 0 to 5 index rewards_, and day 6 takes the
    // special one.
    const bool isLastDay = day == RewardCount() - 1;
    // The reference stays on the reward being paid, so the event at the end reports it even after
    // the next special reward has been drawn.
    const GameReward& reward = isLastDay ? specialRewards_[selectedSpecialReward_] : rewards_[day];
    gameE_.RequestIncreaseDiamond.Raise(reward.Amount, ResourceSource::GET_DAILY_BONUS);
    if (isLastDay) {
        selectedSpecialReward_ = drawSpecialReward();
        prefs_.SetInt(KEY_SELECTED_SPECIAL_REWARD, selectedSpecialReward_);
    }

    isClaimedToday_ = true;
    lastReceiveDailyReward_ = today();
    // Storing -1 makes the next claim day 0, which opens a new cycle.
    lastDailyRewardIndex_ = isLastDay ? -1 : day;
    prefs_.SetString(KEY_LAST_RECEIVE_DAILY_REWARD, lastReceiveDailyReward_);
    prefs_.SetInt(KEY_LAST_DAILY_REWARD_INDEX, lastDailyRewardIndex_);
    gameE_.MarkDirtySaveGame.Raise();
    gameE_.OnClaimedDailyBonus.Raise(resetDailyAmount_, day, reward);
}

int DailyBonusManager::drawSpecialReward() const {
    const float drawn = chance().Range(0.0f, 1.0f);
    int index = 0;
    // Walks the running sum of the weights until it reaches the draw. With 0.5, 0.3 and 0.2, a
    // draw of 0.6 passes 0.5 and stops at 0.8, giving index 1. Weights are shares of 1; if they
    // add up to less than the draw, the last entry is taken.
    for (float sum = specialRate_[0]; sum < drawn && index + 1 < std::ssize(specialRate_);) {
        sum += specialRate_[++index];
    }
    return index;
}

}  // namespace zorvane
