#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/Global.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

class Dropdown;
class InputField;
class Text;
struct PieceData;

/// The developer's panel of cheats: score, coins, pieces on request, levels and modes, options, themes,
/// banner ads, the save file and the frame rate. A player's game takes it out of the scene as soon as it
/// is made, so `Instance` is set only where a developer kept it.
class DebugMenuUI : public Component {
public:
    static inline DebugMenuUI* Instance = nullptr;

    struct Parts {
        SceneObject& CheatMenu;
        /// Where the log lines go.
        InputField& LevelTxt;
        Text& AverageTurnTxt;
        Text& FPSTxt;
        Text& LevelCountTxt;
        Text& LeftCount;
        Text& DisableHangingMoveTxt;
        Text& EnableDragThroughTxt;
        Dropdown& PiecesDropdown;
        std::vector<const PieceData*> CheatPieces;
    };

    /// `keep` spares it from removing itself.
    DebugMenuUI(SceneObject& object, Parts parts, bool keep);
    ~DebugMenuUI() override;

    void DebugLog(std::string_view text);
    void ActiveDebugBlock(bool isActive);
    void OnToggle(bool active);

    void IncreaseScore();
    void AddDiamond();
    void OnRequestSpawnNextObj();
    void FixDropdownListLayer();
    void ResetTutorial();
    void ChangeToTheme1();
    void ChangeToTheme2();
    void ClassicModeBtn();
    void PowerUpModeBtn();
    void RestartLevel();
    void ShatterAll();
    void OnAddDifficult();
    void OnDisableMoveHanging();
    void OnEnableDragThrough();
    void ShareThisSave();
    void ShowBannerAds();
    void HideBannerAds();

private:
    void OnCreate() override;
    void Update() override;

    void changeMode(GameMode mode);
    void flipOption(GameOption option, Text& label, std::string_view name);

    static constexpr float FpsRefreshSeconds = 0.5f;

    Parts parts_;
    bool keep_;
    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    std::vector<std::string> spawnPieceOptions_;
    float delayShowFPS_ = 0;
};

}  // namespace zorvane
