#pragma once

namespace zorvane {

/// The cues that a sound request can carry.
enum class SoundID {
    BGM_1,
    BTN_CLICK_NEUTRAL,
    BTN_CLICK_POSITIVE,
    BTN_CLICK_NEGATIVE,
    PIECE_DROP,
    PIECE_WRONG,
    ROW_CLEAR,
    ROW_CLEAR_2,
    ROW_CLEAR_3,
    DROP_WHOOSH,
    UI_ENDING,
    BTN_CLICK_POSITIVE_2,
    CONGRAT,
    HAMMER_CREATE,
    HAMMER_SMASH,
    HEAVY_DESTROY,
    HEAVY_DROP,
    HEAVY_STOMP,
    ROCKET_DESTROY,
    POPUP_OPEN
};

}  // namespace zorvane
