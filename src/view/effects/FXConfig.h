#pragma once

#include "board/cells/LayerTypes.h"
#include "engine/render/Material.h"

namespace zorvane {

struct Sprite;

/// The tuning of everything that moves. data/effects.json overrides these defaults. Times are in seconds.
struct FXConfig {
    Color FirstColor = Color::Rgb(0x726A95);
    Color SecondColor = Color::Rgb(0xF4EBC1);
    Color Background = Color::Rgb(0xA0C1B8);
    Color ShatterWhite = Color::Rgb(0xC4A0E6);
    Color ChewingGumColor = Color::Rgb(0x742CCD);
    Color FreezerBGColor = Color::Rgb(0x7BBCAA);
    Color DestroyColumnColor = Color::Rgb(0xFFEB04);

    // The pace of a turn.
    float DelayDropPiece = 0.5f;
    float DelayPreDestroyPiece = 0.25f;
    float DelayShatterPiece = 0.35f;
    float DelayHammerShatterActive = 0.35f;
    float ShatterWhiteAnimTime = 1;

    // Jelly: falling and landing.
    float ForceDownStrength = 0.15f;
    float MaxScaleDown = 0.2f;
    float MaxBouncingYTime = 0.55f;
    float MaxBouncingYStrength = 0.2f;
    float MaxBouncingFrequent = 1.5f;
    float MaxBouncingYMove = 0.1f;

    // Jelly: sliding, stuck and hinting.
    float MaxBouncingXTime = 0.55f;
    float DelayBouncingX = 0.1f;
    float MaxBouncingStuckTime = 0.55f;
    float HintAnimTime = 0.5f;
    float WaitHintAnimTime = 0.75f;

    // Jelly: being landed on.
    float MaxForceDownTime = 0.5f;
    float MaxForceDownDistance = 3;
    float MaxForceDownFrequent = 1.5f;
    float MaxForceDownScale = 0.25f;
    float MaxForceDownNeighborScale = 0.3f;

    const Sprite* OuterGumSpr1 = nullptr;
    const Sprite* OuterGumSpr2 = nullptr;
    Material OuterGumMaskMat;
    const Sprite* HammerSpr = nullptr;

    /// Magenta for a colour that has none, so that the mistake is seen.
    Color GetCellLayerColor(CellLayerColor color) const {
        switch (color) {
            case CellLayerColor::NONE: return White;
            case CellLayerColor::COLOR1: return FirstColor;
            case CellLayerColor::COLOR2: return SecondColor;
            case CellLayerColor::WHITE: return ShatterWhite;
            case CellLayerColor::BACKGROUND: return Background;
            case CellLayerColor::CHEWINGGUM: return ChewingGumColor;
            case CellLayerColor::DESTROYCOLUMN: return DestroyColumnColor;
            case CellLayerColor::RED: return Color::Rgb(0xFF0000);
        }
        return Color::Rgb(0xFF00FF);
    }
};

}  // namespace zorvane
