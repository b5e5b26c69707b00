/*
 * Turns sound requests raised on the game's event bus into named events for the audio platform.
 * Init loads the saved switches through the base class, sets both bus volumes and then subscribes;
 * each handler looks its id up in a fixed table and posts the matching name. The switches never
 * filter requests, they only move a bus between 0 and 100.
 */
#include "view/sound/EventSoundManager.h"

#include <algorithm>

#include "platform/Audio.h"
#include "shell/GameEvents.h"
#include "view/sound/SoundConfig.h"
#include "view/sound/SoundID.h"

namespace zorvane {
namespace {

struct Cue {
    SoundID Id;
    std::string_view Event;
};

constexpr Cue PlayEvents[] = {
    {SoundID::BGM_1, "Play_BGM"},
    {SoundID::PIECE_DROP, "Play_PieceDrop"},
    {SoundID::PIECE_WRONG, "Play_PieceWrong"},
    {SoundID::ROW_CLEAR, "Play_RowClear"},
    {SoundID::DROP_WHOOSH, "Play_Drop_Whoosh"},
    {SoundID::UI_ENDING, "Play_Ending"},
    {SoundID::BTN_CLICK_POSITIVE, "Play_Btn_Positive"},
    {SoundID::BTN_CLICK_NEGATIVE, "Play_Btn_Negative"},
    {SoundID::BTN_CLICK_POSITIVE_2, "Play_Btn_Positive_2"},
    {SoundID::CONGRAT, "Play_Congrat"},
    {SoundID::HAMMER_CREATE, "Play_Hammer_Create"},
    {SoundID::HAMMER_SMASH, "Play_Hammer_Smash"},
    {SoundID::HEAVY_DESTROY, "Play_Heavy_Destroy"},
    {SoundID::HEAVY_DROP, "Play_Heavy_Drop"},
    {SoundID::HEAVY_STOMP, "Play_Heavy_Stomp"},
    {SoundID::ROCKET_DESTROY, "Play_Rocket_Destroy"},
    {SoundID::POPUP_OPEN, "Play_Popup_Open"},
};

constexpr Cue StopEvents[] = {{SoundID::BGM_1, "Stop_BGM"}};

// An id without a row is dropped in silence. BTN_CLICK_NEUTRAL, ROW_CLEAR_2 and ROW_CLEAR_3 have
// none in PlayEvents, and a stop request posts something only for BGM_1.
void post(Audio& audio, std::span<const Cue> events, SoundID id) {
    const auto cue = std::ranges::find(events, id, &Cue::Id);
    if (cue != events.end()) audio.PostEvent(cue->Event);
}

}  // namespace

void EventSoundManager::Init() {
    SoundManagerBase::Init();
    applyVolumes();

    GameEvents& gameE = *Global::Instance->GameE;
    const auto play = [this](SoundID id) { post(audio_, PlayEvents, id); };
    // Pitch and volume are discarded, so this request sounds the same as a plain one.
    subscriptions_.Add(gameE.RequestExPlaySFX,
                       [play](SoundID id, float /*pitch*/, float /*volume*/) { play(id); });
    subscriptions_.Add(gameE.RequestPlaySFX, play);
    subscriptions_.Add(gameE.RequestPlayBGM, play);
    subscriptions_.Add(gameE.RequestStopSFX, [this](SoundID id) { post(audio_, StopEvents, id); });
}

void EventSoundManager::SetBGM(bool on) {
    // The base class must store the switch first, because applyVolumes reads it back through
    // IsBGM.
    SoundManagerBase::SetBGM(on);
    applyVolumes();
}

void EventSoundManager::SetSFX(bool on) {
    SoundManagerBase::SetSFX(on);
    applyVolumes();
}

void EventSoundManager::applyVolumes() {
    constexpr float fullVolume = 100;
    audio_.SetParameter(soundConfig().BGMBus, IsBGM() ? fullVolume : 0);
    audio_.SetParameter(soundConfig().SFXBus, IsSFX() ? fullVolume : 0);
}

}  // namespace zorvane
