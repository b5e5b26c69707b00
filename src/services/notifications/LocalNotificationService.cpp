/*
 * Keeps a rolling stock of locally scheduled reminders, topped up when the app is paused or quits.
 * The preferences hold two things between runs: the id of each scheduled reminder and the date at
 * which the last plan ended. A new plan first reconciles the old one with today's date, then
 * schedules just the days that are missing, and last stores the new end date. Cancelling a
 * reminder needs its stored id, so ids must be read before their keys are deleted or overwritten.
 * Init has to succeed before a plan is made, because it sets the pointers that the planning uses.
 */
#include "services/notifications/LocalNotificationService.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "ops/VeltraApp.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/core/ServiceDef.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

using std::chrono::days;
using std::chrono::local_days;

// These spellings are already in players' preferences. With a renamed date key the previous plan
// would not be found, and its days would be scheduled a second time.
constexpr std::string_view createdChannelKey = "LocalNotificationServiceCreatedChannel";
constexpr std::string_view lastDayKey = "lastDaySetNofitication";
constexpr std::string_view lastMonthKey = "lastMonthSetNofitication";
constexpr std::string_view lastYearKey = "lastYearSetNofitication";

constexpr std::string_view weekDayTexts[] = {
    "✨ Start your day with this puzzle to be happier and luckier 🍀 🍀 🍀",
    "Hello, is it Zorvane you're looking for? 🍭 🍭 🍭",
    "When life give you lemons 🍋... leave it there and enjoy your own vobbin 🥰",
    "💡 Train your brain during the day, for better sleep at night! 👉 Slide now",
    "Thanks for playing Zorvane everyday! Please keep it up to have a healthier brain 😍",
    "Keep your day going with Zorvane 🍭 🍭 🍭 Play now 👇",
    "☀️ Zorvane: the perfect game to lighten up your day. Play now ☀️",
    "Increase your high score! Ready? 🏆 \n 👉 Slide now!",
    "💈 Not every puzzle is intended to be solved. Some vobbin blocks are in place just to test your limits! "
    "💖",
    "🏆 Are you one of the people who can break their own record today? Let's see 😎",
    "Become the #1 user! 🏆 What is your highest score? Prove it! 💖",
    "It's been a while and we miss you! ❤️ ❤️ ❤️ Play Zorvane with us 🥰",
};
constexpr std::string_view weekendTexts[] = {
    "🗓️ Weekend plans? Don't forget to bring this Vobbin with you ❤️",
    "🧩 Game on! Thru the weekend, you can have more energy to beat your high score. Don't believe it? "
    "Let's try 👉",
    "Weekend is here, again! Let stress go. Enjoy the day with this puzzle 💖",
    "☀️ Have a happy weekend! Do things that make you happy and a quick game of Zorvane 😍",
    "A great weekend be like 🏕️ + 🌭 + 🍔 + 🎮 = ❤️ Keep your day happier with this Zorvane!",
    "WHAT 👏 A 👏 GAME! Play the best Zorvane ever 🍭 🍭 🍭",
    "☀️ It's weekend and you deserve a treat with this Zorvane ✨",
};
// Serves as both pools of the 16:00 slot. That slot falls on weekends only, so its weekday pool is
// there just to fill the field.
constexpr std::string_view afternoonTexts[] = {
    "🤔 Forget something? Check out this puzzle now for free 🎁",
    "A weekend well spent brings a week of content 😍 Don’t forget to spend time to play this Zorvane 💈 💈 💈",
    "🤔 Don't know what to play? 👉 Check out this Zorvane 💈 💈 💈 People say it's the best game "
    "in "
    "town "
    "🏆",
    "👨👩👧👧 Thousands of users are currently playing this Zorvane. Wanna join now? 🍭",
    "🍬 Zorvane can make your weekend better! \n 👉 Check it!",
    "It's absolutely FREE! 🥰 Sharpen your brain with this Zorvane! 🧠",
    "🏆 Woohoo! You did it! Keep playing Zorvane to have a better brain 🧠",
};
constexpr std::string_view nightTexts[] = {
    "⏰ It's almost time to take a break and play some puzzles 🧩",
    "🏆 You've accomplished a lot today! Let us handle the rest: Request a relaxing time. Try it out 👇",
    "🎯 You did it! You are really good at puzzle. Ready to drop more vobbin blocks now? 👉",
    "Have you rewarded yourself today? 🎁 🎁 🎁 Play a quick puzzle to earn more scores now!",
    "🛎️ Reminder: Play this fun & mind refreshing game before it's too late! 🌙",
    "A simple night be like 🏠 + 🍰 + 🧩 🎮 = 🥰. Play Zorvane now!",
    "💡 Tip: Consistency is key to get the most from cognitive training 🧠 Play this puzzle now!",
    "Entertaining your brain for minutes helps you sleep better! Try now 😴 😴 😴",
    "Carving out time to play this fun & mind refreshing game! 🍭 🍭 🍭",
    "Most vobbin is loaded with sugar. Don't eat Vobbin at night, just play it! 🍬 🍬 🍬",
    "Hi friend, it’s time for your night brain workout 🙌",
    "🦉 Can't sleep? You're not alone! Play this Zorvane to relax and then sleep tight 😴",
    "💡 Change how you sleep with just minutes a day. Let's relax your mind with these colorful vobbin 🍭 🍭 🍭",
    "🥊 Get a kick out of Zorvane now. Why not? 😉",
    "Have you forgotten something today? 🤔 We still await! 💖",
};

bool isWeekend(Date day) {
    const std::chrono::weekday weekday{local_days(day)};
    return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

std::string dateText(Date day) {
    return fmt::format("{}/{}/{}", static_cast<unsigned>(day.day()), static_cast<unsigned>(day.month()),
                       static_cast<int>(day.year()));
}

DateTime now() {
    return Global::Instance->Host->clock.Now();
}

}  // namespace

/// One reminder of a day: when it fires, on which days, and what it may say.
struct LocalNotificationService::Slot {
    // Hour and minute are also part of the preference key. If a slot's time changes, ids stored
    // under the old time are no longer found, and those reminders cannot be cancelled from here.
    int hour;
    int minute;
    bool weekendOnly;
    std::span<const std::string_view> weekdayPool;
    std::span<const std::string_view> weekendPool;

    // Counted from midnight, so 20:30 gives 1230 minutes.
    std::chrono::minutes TimeOfDay() const { return std::chrono::hours(hour) + std::chrono::minutes(minute); }
    bool FallsOn(Date day) const { return !weekendOnly || isWeekend(day); }
    std::span<const std::string_view> PoolFor(Date day) const {
        return isWeekend(day) ? weekendPool : weekdayPool;
    }
};

namespace {

// No two slots may share a time on the same day, since they would share a key and the second id
// would overwrite the first.
const LocalNotificationService::Slot slots[] = {
    {9, 0, false, weekDayTexts, weekendTexts},
    {16, 0, true, afternoonTexts, afternoonTexts},
    {20, 30, false, nightTexts, nightTexts},
};

}  // namespace

// Answers false, with nothing set up, when the definition turns reminders off. Without an app
// instance it still answers true, but then no event triggers the plan.
bool LocalNotificationService::Init(const ServiceDef& def, ServiceEvents& /*serviceE*/) {
    if (!def.UseLocalNotification) {
        Log::Info("LocalNotification service is disabled.");
        return false;
    }
    Log::Info("LocalNotification service initializing...");
    const Global& global = *Global::Instance;
    prefs_ = global.Prefs;
    system_ = &global.Host->notifications;
    // Seeded from the clock so that the texts differ from run to run.
    chance_ = Random(static_cast<std::uint64_t>(global.Host->clock.UnixSeconds()));
    // The stored 1 keeps later runs from registering the channel again, so a changed channel name
    // or description does not reach players who already have the key.
    if (prefs_->GetInt(createdChannelKey) != 1) {
        system_->RegisterChannel({std::string(channelID), "Default", "Zorvane notification"});
        prefs_->SetInt(createdChannelKey, 1);
    }
    if (VeltraApp* app = VeltraApp::Instance) {
        // A resume raises it too; the plan is made once a run all the same.
        subscriptions_.Add(app->OnAppPaused, [this](bool) { setupNotificationContent(); });
        subscriptions_.Add(app->OnAppQuit, [this] { setupNotificationContent(); });
    }
    return true;
}

// With 14 days, a plan made on 1 March ends at 15 March. A run on 5 March keeps the 6th to the
// 14th and plans five days: the 5th, and the 15th to the 18th.
void LocalNotificationService::setupNotificationContent() {
    if (setupNotificationContentRan_) return;
    const local_days today{DateOf(now())};
    // Days of the previous plan that are still ahead and inside the new horizon stay scheduled as they are.
    std::pair kept{today, today};
    if (const std::optional<Date> horizon = loadLastDaySetNotification()) {
        kept = bringPreviousPlanUpToDate(*horizon);
    }
    // Today is always new, because its old reminders have been cancelled by now. If the old plan
    // ran out long ago, the kept range ends before it begins and the test lets every day through.
    const auto isNew = [&](int offset) {
        const local_days day = today + days(offset);
        return offset == 0 || day < kept.first || day >= kept.second;
    };
    int count = 0;
    for (int offset = 0; offset < daysNeedToSetNotification_; ++offset) count += isNew(offset);
    Log::Info("[LocalNotification]daysNeedToSet:{}", count);
    for (int offset = 0; offset < daysNeedToSetNotification_; ++offset) {
        if (isNew(offset)) planDay(Date(today + days(offset)), offset == 0);
    }
    system_->Flush();
    // Stored only once the reminders are handed over, so that the saved date stands for days that
    // have really been planned.
    saveLastDaySetNotification();
    setupNotificationContentRan_ = true;
}

// Only the end of a plan is stored. Its start is reckoned back by the current number of days,
// which must therefore be the number the old plan was made with.
std::pair<local_days, local_days> LocalNotificationService::bringPreviousPlanUpToDate(Date horizon) {
    const local_days today{DateOf(now())};
    const local_days end{horizon}, begin = end - days(daysNeedToSetNotification_);
    const local_days last = today + days(daysNeedToSetNotification_);
    // Today's are planned again, for those of its times that are still ahead.
    cancleAllNotiOnDate(Date(today));
    // Days up to and including today just lose their keys. If a plan made on 10 March ends at the
    // 24th and the clock now says 5 March, the new horizon is the 19th: the 19th to the 23rd are
    // cancelled as well, and the 10th to the 18th stay.
    for (local_days day = begin; day < end; day += days(1)) {
        if (day > today && day < last) continue;          // Still to come, and its ids stay for a later run.
        if (day >= last) cancleAllNotiOnDate(Date(day));  // Past the new horizon: the clock went back.
        removeKeysOf(Date(day));
    }
    // Starts tomorrow at the earliest, since today is planned afresh, and stops at whichever
    // horizon comes first.
    return {std::max(begin, today + days(1)), std::min(end, last)};
}

// For today, a slot whose time has come is left out, the exact minute included: at 16:00 on a
// Saturday only 20:30 remains.
void LocalNotificationService::planDay(Date day, bool today) {
    const auto timeOfDay = TimeOfDay(now()).to_duration();
    for (const Slot& slot : slots) {
        if (!slot.FallsOn(day) || (today && timeOfDay >= slot.TimeOfDay())) continue;
        createNotification(slot, day);
    }
}

// The id replaces whatever was stored under the same key, so an older reminder for that day and
// slot must be cancelled beforehand or it can no longer be reached.
void LocalNotificationService::createNotification(const Slot& slot, Date day) {
    Log::Info("[LocalNotification]createNotification on:{} {}:{}", dateText(day), slot.hour, slot.minute);
    const Notification notification{.Text = std::string(draw(slot.PoolFor(day))),
                                    .FireTime = local_days(day) + slot.TimeOfDay()};
    const int id = system_->Send(notification, channelID);
    prefs_->SetInt(getNotiIdentifier(day, slot), id);
}

// -1 stands for "no id stored", so an id of 0 is still cancelled. The key itself stays until
// removeKeysOf.
void LocalNotificationService::removeAndroidNotification(const Slot& slot, Date day) {
    if (const int id = prefs_->GetInt(getNotiIdentifier(day, slot), -1); id != -1) system_->Cancel(id);
}

void LocalNotificationService::cancleAllNotiOnDate(Date day) {
    Log::Info("[LocalNotification]cancle all notifications on day:{}", dateText(day));
    for (const Slot& slot : slots) {
        if (slot.FallsOn(day)) removeAndroidNotification(slot, day);
    }
}

// Forgets the ids without cancelling anything, which suits days whose reminders are past or
// already cancelled.
void LocalNotificationService::removeKeysOf(Date day) {
    Log::Info("[LocalNotification]Remove key of date:{}", dateText(day));
    for (const Slot& slot : slots) {
        if (slot.FallsOn(day)) prefs_->DeleteKey(getNotiIdentifier(day, slot));
    }
}

// For 5 March 2025 at 9:00 this gives "zorvane_532025_9_0". A later run finds the id only by
// building the very same text, so the format must stay as it is.
std::string LocalNotificationService::getNotiIdentifier(int day, int month, int year, int hour, int minute) {
    return fmt::format("zorvane_{}{}{}_{}_{}", day, month, year, hour, minute);
}

std::string LocalNotificationService::getNotiIdentifier(Date day, const Slot& slot) {
    return getNotiIdentifier(static_cast<int>(static_cast<unsigned>(day.day())),
                             static_cast<int>(static_cast<unsigned>(day.month())),
                             static_cast<int>(day.year()), slot.hour, slot.minute);
}

// A zero in any of the three parts means that no plan has been stored yet.
std::optional<Date> LocalNotificationService::loadLastDaySetNotification() const {
    const int day = prefs_->GetInt(lastDayKey), month = prefs_->GetInt(lastMonthKey),
              year = prefs_->GetInt(lastYearKey);
    Log::Info("[LocalNotification][loadLastDaySetNotification]lastDateSetNofitication:{}/{}/{}", day, month,
              year);
    if (day == 0 || month == 0 || year == 0) return std::nullopt;
    // Preferences may hold numbers that form no date, such as 31/2, and the day arithmetic of the
    // plan needs a real one. Note the order: year, month, day.
    if (!IsDate(year, month, day)) {
        Log::Warning("[LocalNotification]The stored date of the last plan is no date; planning afresh");
        return std::nullopt;
    }
    // The year must come first as a chrono type, so that the slashes build a date instead of
    // dividing integers.
    return std::chrono::year(year) / month / day;
}

// Stores the first day after the plan, not the last one in it: on 5 March with 14 days that is the
// 19th, while the last planned day is the 18th.
void LocalNotificationService::saveLastDaySetNotification() {
    const DateTime horizon = now() + days(daysNeedToSetNotification_);
    prefs_->SetInt(lastDayKey, DayOfMonth(horizon));
    prefs_->SetInt(lastMonthKey, MonthOf(horizon));
    prefs_->SetInt(lastYearKey, YearOf(horizon));
    Log::Info("[LocalNotification][saveLastDaySetNotification]lastDateSetNofitication:{}",
              dateText(DateOf(horizon)));
}

// The pool must not be empty, and the index stays inside it only because Range leaves out its
// upper bound. The view points at a constant text, so it does not expire.
std::string_view LocalNotificationService::draw(std::span<const std::string_view> pool) {
    return pool[static_cast<std::size_t>(chance_.Range(0, static_cast<int>(pool.size())))];
}

}  // namespace zorvane
