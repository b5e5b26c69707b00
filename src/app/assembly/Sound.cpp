/*
 * Lists the sound clips and adds one object that carries both the sound and the haptic helper.
 */
#include "app/assembly/Assembly.h"
#include "view/sound/HapticPlayHelper.h"
#include "view/sound/SoundConfig.h"
#include "view/sound/SoundPlayHelper.h"

namespace zorvane {

void AssembleSound(SceneObject& root) {
    // Clips are told apart by position, which is why "row-clear" fills three neighbouring slots;
    // moving or dropping an entry shifts all that follow.
    Global::Instance->SoundConfig->Clips = {
        "theme",         "button-positive",   "button-positive", "button-negative", "piece-drop",
        "piece-wrong",   "row-clear",         "row-clear",       "row-clear",       "drop-whoosh",
        "ending",        "button-positive-2", "praise-1",        "hammer-create",   "hammer-smash",
        "heavy-destroy", "heavy-drop",        "heavy-stomp",     "rocket-destroy",  "popup-open"};

    SceneObject& sound = root.AddChild("Sound");
    sound.Add<SoundPlayHelper>();
    sound.Add<HapticPlayHelper>();
}

}  // namespace zorvane
