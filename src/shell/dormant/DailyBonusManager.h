#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "shell/Global.h"
#include "shell/save/GameReward.h"

namespace zorvane {

/// A week of rewards for coming back, one claim a calendar day: fixed coins on the first six days, and a
/// drawn reward on the seventh, after which the cycle starts again.
class DailyBonusManager {
public:
    static constexpr std::string_view KEY_LAST_RECEIVE_DAILY_REWARD = "KEY_LAST_RECEIVE_DAILY_REWARD";
    static constexpr std::string_view KEY_LAST_DAILY_REWARD_INDEX = "KEY_LAST_DAILY_REWARD_INDEX";
    static constexpr std::string_view KEY_SELECTED_SPECIAL_REWARD = "KEY_LAST_SPECIAL_REWARD";
    static constexpr std::string_view KEY_RESET_DAILY_AMOUNT = "KEY_RESET_DAILY_AMOUNT";

    void Init();

    bool IsClaimedToday() const { return isClaimedToday_; }
    /// The last day claimed, from 0; -1 at the start of a cycle.
    int LastDailyRewardIndex() const { return lastDailyRewardIndex_; }
    /// The days of a cycle, the special one included.
    int RewardCount() const { return static_cast<int>(rewards_.size()) + 1; }
    std::span<const GameReward> Rewards() const { return rewards_; }
    std::span<const GameReward> SpecialRewards() const { return specialRewards_; }
    int SelectedSpecialReward() const { return selectedSpecialReward_; }
    /// The number of the running cycle, from 0.
    int ResetDailyAmount() const { return resetDailyAmount_; }

    /// Does nothing before `Init`, or when today's reward is taken.
    void ClaimToDay();
    void RefreshClaimStatus();
    void ShowDailyBonusPopup() const;
    void OnFXCompletedPictureCompleted();

private:
    void loadRewards();
    int storedIndex(std::string_view key, std::span<const GameReward> table) const;
    int drawSpecialReward() const;

    GameEvents& gameE_ = *Global::Instance->GameE;
    Preferences& prefs_ = *Global::Instance->Prefs;
    std::vector<GameReward> rewards_;
    std::vector<GameReward> specialRewards_;
    std::vector<float> specialRate_;
    std::string lastReceiveDailyReward_;
    int lastDailyRewardIndex_ = -1;
    int selectedSpecialReward_ = -1;
    int resetDailyAmount_ = -1;
    bool isActiveDailyBonus_ = false;
    bool isClaimedToday_ = false;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
