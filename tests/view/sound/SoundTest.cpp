/*
 * Checks what the game sends to the platform when its events ask for sound or vibration. Most
 * tests raise an event or flip a switch, let time pass and then read the names in the outbox;
 * reading empties it, so each expectation covers only what came since the last one. The last test
 * puts the clip-based manager in place of the event-based one and compares whole messages.
 */
#include "board/BoardManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "view/dormant/SoundManager.h"
#include "view/sound/EnableSound.h"
#include "view/sound/EventSoundManager.h"
#include "view/sound/SoundConfig.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Sound : public GameTest {
protected:
    void SetUp() override {
        Start();
        // Starting the game may send sounds of its own, which must not count in the tests.
        game->platform.outbox.Take();
    }

    /// The names of what was sent since the last call.
    std::vector<std::string> Sent(OutboxKind kind = OutboxKind::Sound) {
        std::vector<std::string> names;
        // This takes items of every kind, so those of another kind are dropped here and a later
        // call will not see them.
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            if (item.Kind == kind) names.push_back(item.Name);
        }
        return names;
    }
};

TEST_F(Sound, TheCuesReachEveryEventOfTheBankAndNoOther) {
    // The loop includes the last cue and raises both play and stop for each. The comparison below
    // ignores order but not number, so an event that is sent twice fails as surely as one that is
    // missing.
    for (int id = 0; id <= static_cast<int>(SoundID::POPUP_OPEN); ++id) {
        Events().RequestPlaySFX.Raise(SoundID{id});
        Events().RequestStopSFX.Raise(SoundID{id});
    }
    std::vector<std::string> bank;
    for (const DataNode& event :
         game->app.GetScene().GetAssets().ReadData("sound/bank.json")["events"].Items()) {
        bank.push_back(event.Key());
    }
    EXPECT_THAT(Sent(), testing::UnorderedElementsAreArray(bank));
}

TEST_F(Sound, TheSwitchesSetVolumesAndOutlastTheProcess) {
    EXPECT_THAT(game->platform.audio.Parameters, ElementsAre(Pair("BGMBus", 100), Pair("SFXBus", 100)));
    // Vibration starts switched off, so this must send nothing.
    Locator().SoundMgr->Vibrate();
    EXPECT_THAT(Sent(OutboxKind::Haptic), IsEmpty());

    Locator().SoundMgr->SetSFX(false);
    Locator().SoundMgr->SetVibrate(true);
    EXPECT_THAT(game->platform.audio.Parameters, ElementsAre(Pair("BGMBus", 100), Pair("SFXBus", 0)));
    // A muted effect is still sent: the switch works through the volume of the bus and does not
    // hold events back.
    Events().RequestExPlaySFX.Raise(SoundID::ROW_CLEAR, 2, 0.5f);
    EXPECT_THAT(Sent(), ElementsAre("Play_RowClear"));

    Locator().SoundMgr->SetBGM(false);
    // Starts the game again, so the switches can only come from what was saved.
    Start();
    EXPECT_THAT(game->platform.audio.Parameters, ElementsAre(Pair("BGMBus", 0), Pair("SFXBus", 0)));
    Locator().SoundMgr->Vibrate();
    EXPECT_THAT(Sent(OutboxKind::Haptic), ElementsAre("Vibration"));
}

TEST_F(Sound, DropsCloseTogetherSoundOnce) {
    Events().RequestDropPieces.Raise();
    game->Wait(0.15f);
    EXPECT_THAT(Sent(), IsEmpty());
    // This request comes while the first is still waiting to sound. It adds no sound of its own,
    // and the first one's whoosh is still heard by 0.4 seconds and its landing by 0.55.
    Events().RequestDropPieces.Raise();
    game->Wait(0.25f);
    EXPECT_THAT(Sent(), ElementsAre("Play_Drop_Whoosh"));
    game->Wait(0.15f);
    EXPECT_THAT(Sent(), ElementsAre("Play_PieceDrop"));
    // A request right after the landing is swallowed and not put off, as two seconds later there
    // is still nothing.
    Events().RequestDropPieces.Raise();
    game->Wait(2);
    EXPECT_THAT(Sent(), IsEmpty());

    // By now the quiet time is over, and a new request plays the pair again.
    Events().RequestDropPieces.Raise();
    game->Wait(0.5f);
    EXPECT_THAT(Sent(), ElementsAre("Play_Drop_Whoosh", "Play_PieceDrop"));
}

TEST_F(Sound, AMatchIsHeardAndFelt) {
    Piece& piece = *Locator().BoardMgr->Pieces().front();
    Events().OnPieceReturned.Raise(piece);
    EXPECT_THAT(Sent(), ElementsAre("Play_PieceWrong"));
    // Listeners register under an order number, so the event is raised once for each number to
    // reach them all. Even so, only one impact may be felt.
    for (int order = 0; order < GameEvents::MaxOrderOnPieceDropped; ++order)
        Events().OnPieceDropped.Raise(piece, order);
    EXPECT_THAT(Sent(OutboxKind::Haptic), ElementsAre("LightImpact"));
    game->Wait(0.5f);
    // Other cues may sound as well, so only these two are required.
    EXPECT_THAT(Sent(), testing::IsSupersetOf({"Play_Drop_Whoosh", "Play_PieceDrop"}));

    while (game->Settle() && Stats().IsPlaying) Events().RequestDropPieces.Raise();
    // The loop above keeps asking for drops until play is over, and the end of play must stop the
    // music before or after starting the ending cue.
    EXPECT_THAT(Sent(), testing::IsSupersetOf({"Stop_BGM", "Play_Ending"}));
    Events().RequestRestartLevel.Raise();
    game->Settle();
    EXPECT_THAT(Sent(), testing::Contains("Play_BGM"));
}

TEST_F(Sound, AnObjectPlaysItsCueEachTimeItShows) {
    // The object starts inactive, so the first cue can only come from the first switch to active.
    SceneObject& popup = game->app.GetScene().Root().AddChild("Popup", false);
    popup.Add<EnableSound>(SoundID::POPUP_OPEN);
    for (const bool active : {true, false, true}) popup.SetActive(active);
    EXPECT_THAT(Sent(), ElementsAre("Play_Popup_Open", "Play_Popup_Open"));
}

OutboxItem fade(std::string group, double volume, double seconds) {
    return {OutboxKind::Sound, "FadeGroup", {{"group", group}, {"volume", volume}, {"seconds", seconds}}};
}

TEST_F(Sound, TheClipManagerPlaysClipsAndFadesBetweenMixes) {
    Outbox& outbox = game->platform.outbox;
    // Both managers answer the same events, so the first must let go of them or its messages would
    // mix with those expected below.
    static_cast<EventSoundManager*>(Locator().SoundMgr)->Dispose();
    SoundManager manager;
    manager.Init();
    // The first mix is set in no time, so the start has no audible fade.
    EXPECT_THAT(outbox.Take(), ElementsAre(fade("Music", 1, 0), fade("Effects", 1, 0)));
    manager.SetSFX(false);
    EXPECT_THAT(outbox.Take(), ElementsAre(fade("Music", 1, 1), fade("Effects", 0, 1)));
    manager.SetBGM(false);
    EXPECT_THAT(outbox.Take(), ElementsAre(fade("Music", 0, 1), fade("Effects", 0, 1)));
    // Each switch sends both groups with one duration for the pair: a second after the two
    // switch-offs above, and none after this switch-on.
    manager.SetSFX(true);
    EXPECT_THAT(outbox.Take(), ElementsAre(fade("Music", 0, 0), fade("Effects", 1, 0)));

    Events().RequestPlayBGM.Raise(SoundID::BGM_1);
    Events().RequestExPlaySFX.Raise(SoundID::POPUP_OPEN, 2, 0.5f);
    // Takes away the clip of the cue that is asked for next. That request must then send nothing,
    // which is why only one effect is expected.
    Locator().SoundConfig->Clips.pop_back();
    Events().RequestPlaySFX.Raise(SoundID::POPUP_OPEN);
    const OutboxItem music{OutboxKind::Sound, "Loop", {{"clip", "theme"}}};
    const OutboxItem effect{OutboxKind::Sound,
                            "PlayOnce",
                            {{"clip", "popup-open"}, {"group", "Effects"}, {"pitch", 2.0}, {"volume", 0.5}}};
    EXPECT_THAT(outbox.Take(), ElementsAre(music, effect));
}

}  // namespace
}  // namespace zorvane
