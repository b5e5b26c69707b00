/*
 * Counts what the running game holds and describes the present moment as text. LeakWatch uses that
 * text as a key, so a footprint is compared only with the one from the last visit to the same
 * moment, and growth is reported once it has gone on for several visits in a row.
 */
#include "soak/Footprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "board/BoardManager.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Scene.h"
#include "screens/stack/SceneBase.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/pools/APool.h"
#include "view/Factory.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

Footprint Footprint::Now() {
    Footprint now{.Subscriptions = EventBase::AllSubscriberCount(),
                  .Objects = Game::Instance->GetScene().ObjectCount()};
    for (const PoolBase* pool : Global::Instance->Factory->AllPools()) now.Pooled += pool->InUse();
    return now;
}

std::string Footprint::Moment() {
    const Global& global = *Global::Instance;
    std::string moment =
        fmt::format("{} {}", NameOf(global.PlayStats->GameMode), global.PlayStats->IsPlaying);
    for (const SceneBase* screen : global.UIMgr->ActiveScenes())
        moment += fmt::format(" {}", NameOf(screen->Type));
    std::vector<std::string> pieces;
    for (const PiecePtr& piece : global.BoardMgr->Pieces()) {
        pieces.push_back(fmt::format("{}:{}:{}", NameOf(piece->Mask()), NameOf(piece->Display()->Shape()),
                                     piece->IsHanging()));
    }
    // Sorted, so that the same pieces in another list order give the same moment. Their places are
    // left out, which lets moments recur more often.
    std::ranges::sort(pieces);
    for (const std::string& piece : pieces) moment += " " + piece;
    return moment;
}

std::optional<std::string> LeakWatch::Visit() {
    const Footprint now = Footprint::Now();
    // A first visit only stores its counts, with no growths, as there is nothing to compare with
    // yet.
    const auto [entry, isNew] = seen_.try_emplace(Footprint::Moment(), Seen{now, {}});
    if (isNew) return std::nullopt;
    Seen& seen = entry->second;
    const std::string& moment = entry->first;
    const auto grew = [&](std::string_view what, int Footprint::*count) -> std::optional<std::string> {
        // Stores the new count while taking out the old one. Counts of 10, 11, 12, 13, 14 report
        // on the fifth visit, the fourth growth; one visit without growth sets the tally back to
        // 0.
        const int before = std::exchange(seen.Last.*count, now.*count);
        int& growths = seen.Growths.*count;
        growths = now.*count > before ? growths + 1 : 0;
        if (growths < Proof) return std::nullopt;
        return fmt::format("{} grew on each of the last {} visits to a moment, to {}: {}", what, Proof,
                           now.*count, moment);
    };
    std::optional<std::string> leak = grew("the subscriptions", &Footprint::Subscriptions);
    // Each count is visited before `leak` is looked at, so its history stays current even when an
    // earlier one has already been reported. The first leak found is the one returned.
    if (auto pooled = grew("the pooled objects in use", &Footprint::Pooled); !leak) leak = pooled;
    if (auto objects = grew("the scene objects", &Footprint::Objects); !leak) leak = objects;
    return leak;
}

}  // namespace zorvane
