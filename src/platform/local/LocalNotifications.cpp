/*
 * Holds notification channels and a schedule in memory, and converts them to and from one JSON
 * file. The constructor loads what an earlier run flushed. Registering, sending and cancelling
 * then change only the maps, so their effect is lost unless Flush follows. The last id is saved as
 * well, so that numbering carries on after a restart.
 */
#include "platform/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "engine/base/Log.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace zorvane {
namespace {

using nlohmann::json;

constexpr std::string_view fileName = "notifications.json";

}  // namespace

LocalNotifications::LocalNotifications(Files& files, const Clock& clock) : files_(files), clock_(clock) {
    try {
        // The members are filled while reading, so an error partway keeps what was read before it.
        if (const auto text = files_.Read(fileName)) load(*text);
    } catch (const json::exception& error) {
        Log::Warning("{} is damaged: {}", fileName, error.what());
    }
}

void LocalNotifications::load(const std::string& text) {
    const json file = json::parse(text);
    // A number with a fraction or an exponent may be too large to convert.
    const auto whole = [](const json& number) { return number.get_ref<const json::number_unsigned_t&>(); };
    // A negative or fractional number makes get_ref throw. The mask then clears the bits above the
    // int range, so 2147483653 becomes 5 and not a negative id.
    const auto count = [&](const json& number) { return static_cast<int>(whole(number) & INT_MAX); };

    lastId_ = count(file.at("lastId"));
    for (const json& channel : file.at("channels")) {
        const NotificationImportance importance{count(channel.at("importance"))};
        channels_[channel.at("id")] = {channel.at("id"), channel.at("name"), channel.at("description"),
                                       importance};
    }
    for (const json& entry : file.at("schedule")) {
        const auto ticks = static_cast<std::int64_t>(whole(entry.at("ticks")));
        // Failing this test costs one entry, whereas a missing member throws and ends the whole
        // load.
        if (!IsCalendarTicks(ticks)) continue;
        const std::chrono::days repeat(count(entry.at("repeatDays")));
        schedule_[count(entry.at("id"))] = {{entry.at("title"), entry.at("text"), FromTicks(ticks), repeat},
                                            entry.at("channel")};
    }
}

int LocalNotifications::Send(const Notification& notification, std::string_view channel) {
    do {
        // Ids stay between 1 and INT_MAX: 7 gives 8, and INT_MAX gives 0 + 1 = 1 without
        // overflowing. The loop steps past ids still in the schedule, so a wrapped counter cannot
        // overwrite a waiting entry.
        lastId_ = lastId_ % INT_MAX + 1;
    } while (schedule_.contains(lastId_));
    schedule_[lastId_] = {notification, std::string(channel)};
    return lastId_;
}

void LocalNotifications::Flush() {
    // A repeating entry stays however old its fire time is, and so does a single one due exactly
    // now.
    std::erase_if(schedule_, [now = clock_.Now()](const auto& item) {
        return item.second.FireTime < now && item.second.RepeatInterval.count() == 0;
    });

    json file{{"lastId", lastId_}, {"channels", json::array()}, {"schedule", json::array()}};
    for (const auto& [id, channel] : channels_) {
        file["channels"].push_back({{"id", id},
                                    {"name", channel.Name},
                                    {"description", channel.Description},
                                    {"importance", channel.Importance}});
    }
    for (const auto& [id, entry] : schedule_) {
        file["schedule"].push_back({{"id", id},
                                    {"channel", entry.Channel},
                                    {"title", entry.Title},
                                    {"text", entry.Text},
                                    {"ticks", ToTicks(entry.FireTime)},
                                    {"repeatDays", entry.RepeatInterval.count()}});
    }
    // The replace handler substitutes bytes that are not valid UTF-8; the default one would throw
    // and nothing would be written.
    files_.Write(fileName, file.dump(1, ' ', false, json::error_handler_t::replace));
}

}  // namespace zorvane
