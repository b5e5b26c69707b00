#pragma once

namespace zorvane {

/// The rules' tuning. data/config.json overrides these defaults. Times are in seconds.
struct Config {
    int BufferSlot = 2;  ///< Cells that a spawn leaves free in each row.
    bool SortHighHeighFirst = true;

    float StarterHintTime = 2;
    int HintRequireMove = 5;
    int FewMoveTapShow = 3;
    int FewMoveTapHeight = 3;
    float ShowHandTime = 3;
    float TutorialDelayTime = 0.75f;
    float TutorialShatterColorTime = 1.25f;

    int ColorSplashRange = 3;
    int GravityWaitingTime = 4;
    int GravityActiveTime = 6;
    int FreezeRange = 1;
    int FireIgniteRange = 1;
    int FireTurnRemain = 6;
    int TeleportTime = 3;
    int WatchAdsCoin = 30;
};

}  // namespace zorvane
