/*
 * Applies the tuning files to the two config objects that the locator already points to. One
 * overload of load serves the game's settings and the other those of the effects; each ties a key
 * to the field that receives it. LoadTuning runs both and then sets the sprites and the material
 * of the effects, which are chosen here in code and not by the data.
 */
#include "app/assembly/Assembly.h"
#include "engine/assets/Assets.h"
#include "shell/Global.h"
#include "shell/tuning/Config.h"
#include "view/effects/FXConfig.h"

namespace zorvane {
namespace {

// Each key is spelled exactly like its field, but the compiler checks only the field. Renaming a
// field leaves the key as it was, and changing a key cuts the setting off from the JSON file. A
// new setting needs a line of its own here, or its value in the file is not applied.
void load(Config& config, const DataNode& data) {
    data.Override("BufferSlot", config.BufferSlot);
    data.Override("SortHighHeighFirst", config.SortHighHeighFirst);
    data.Override("StarterHintTime", config.StarterHintTime);
    data.Override("HintRequireMove", config.HintRequireMove);
    data.Override("FewMoveTapShow", config.FewMoveTapShow);
    data.Override("FewMoveTapHeight", config.FewMoveTapHeight);
    data.Override("ShowHandTime", config.ShowHandTime);
    data.Override("TutorialDelayTime", config.TutorialDelayTime);
    data.Override("TutorialShatterColorTime", config.TutorialShatterColorTime);
    data.Override("ColorSplashRange", config.ColorSplashRange);
    data.Override("GravityWaitingTime", config.GravityWaitingTime);
    data.Override("GravityActiveTime", config.GravityActiveTime);
    data.Override("FreezeRange", config.FreezeRange);
    data.Override("FireIgniteRange", config.FireIgniteRange);
    data.Override("FireTurnRemain", config.FireTurnRemain);
    data.Override("TeleportTime", config.TeleportTime);
    data.Override("WatchAdsCoin", config.WatchAdsCoin);
}

// The type of the first argument selects this overload, so both files can be loaded by calls that
// look alike. The same rule on spelling holds for these keys.
void load(FXConfig& config, const DataNode& data) {
    data.Override("FirstColor", config.FirstColor);
    data.Override("SecondColor", config.SecondColor);
    data.Override("Background", config.Background);
    data.Override("ShatterWhite", config.ShatterWhite);
    data.Override("ChewingGumColor", config.ChewingGumColor);
    data.Override("FreezerBGColor", config.FreezerBGColor);
    data.Override("DestroyColumnColor", config.DestroyColumnColor);
    data.Override("DelayDropPiece", config.DelayDropPiece);
    data.Override("DelayPreDestroyPiece", config.DelayPreDestroyPiece);
    data.Override("DelayShatterPiece", config.DelayShatterPiece);
    data.Override("DelayHammerShatterActive", config.DelayHammerShatterActive);
    data.Override("ShatterWhiteAnimTime", config.ShatterWhiteAnimTime);
    data.Override("ForceDownStrength", config.ForceDownStrength);
    data.Override("MaxScaleDown", config.MaxScaleDown);
    data.Override("MaxBouncingYTime", config.MaxBouncingYTime);
    data.Override("MaxBouncingYStrength", config.MaxBouncingYStrength);
    data.Override("MaxBouncingFrequent", config.MaxBouncingFrequent);
    data.Override("MaxBouncingYMove", config.MaxBouncingYMove);
    data.Override("MaxBouncingXTime", config.MaxBouncingXTime);
    data.Override("DelayBouncingX", config.DelayBouncingX);
    data.Override("MaxBouncingStuckTime", config.MaxBouncingStuckTime);
    data.Override("HintAnimTime", config.HintAnimTime);
    data.Override("WaitHintAnimTime", config.WaitHintAnimTime);
    data.Override("MaxForceDownTime", config.MaxForceDownTime);
    data.Override("MaxForceDownDistance", config.MaxForceDownDistance);
    data.Override("MaxForceDownFrequent", config.MaxForceDownFrequent);
    data.Override("MaxForceDownScale", config.MaxForceDownScale);
    data.Override("MaxForceDownNeighborScale", config.MaxForceDownNeighborScale);
}

}  // namespace

// Needs the locator's config pointers to be set, which App::Shared does before the scene exists.
// App calls this ahead of the other assembly steps, so they all find the tuned values.
void LoadTuning(Assets& assets) {
    // The config is changed in place and never replaced, so pointers to it that were taken earlier
    // stay valid and show the new values.
    load(*Global::Instance->GConfig, assets.ReadData("data/config.json"));

    FXConfig& effects = *Global::Instance->GFXConfig;
    load(effects, assets.ReadData("data/effects.json"));
    // Only the address is kept, so the sprite must stay alive in the assets while the effects use
    // it.
    effects.OuterGumSpr1 = &assets.GetSprite("gum/OuterGumSpr1");
    effects.OuterGumSpr2 = &assets.GetSprite("gum/OuterGumSpr2");
    effects.OuterGumMaskMat = AdditiveMaterial;
    effects.HammerSpr = &assets.GetSprite("fx/hammer");
}

}  // namespace zorvane
