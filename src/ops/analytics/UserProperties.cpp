/*
 * Reports facts about the player to the primary analytics service as user properties. The
 * preferences remember what was last reported, so a device type or join date goes out once, and a
 * version or day count when it changes. Both routines first wait for the service to be ready, and
 * call it directly.
 */
#include "ops/analytics/UserProperties.h"

#include "ops/IMainAppService.h"
#include "ops/NativeHelper.h"
#include "ops/analytics/AnalyticsNames.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/ScreenMetrics.h"

namespace zorvane::UserProperties {
namespace {

constexpr std::string_view DeviceTypeKey = "USER_PROPERTY_DEVICE_TYPE";
constexpr std::string_view JoinDateKey = "USER_PROPERTY_JOIN_DATE";
constexpr std::string_view VersionKey = "USER_PROPERTY_VERSION";
constexpr std::string_view RetainedDaysKey = "USER_PROPERTY_RETAINEDDAYS";

std::string deviceType(const Display& display) {
    const auto screen = ScreenMetrics::Of(display);
    // The size is divided by the density, and the shorter side comes first, so turning the device
    // makes no difference. A phone of 1920 by 1080 pixels at density 3 gives "Phone_360_640".
    const Int2 size = screen.Size / screen.Density();
    return fmt::format("{}_{}_{}", screen.IsTablet() ? "Tablet" : "Phone", std::min(size.x, size.y),
                       std::max(size.x, size.y));
}

std::string localDate(std::chrono::sys_seconds time, const Clock& clock) {
    // The two clocks are read a moment apart, so the difference is rounded to whole minutes. At
    // seven hours ahead, 20:00 UTC on 7 March 2024 gives "20240308". The offset is today's, even
    // for an older date.
    const auto zone = std::chrono::round<std::chrono::minutes>(clock.Now().time_since_epoch() -
                                                               clock.UtcNow().time_since_epoch());
    const Date date = DateOf(DateTime(time.time_since_epoch() + zone));
    return fmt::format("{}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

Routine ReportRequired(IMainAppService& service, std::chrono::sys_seconds firstOpenDate,
                       const int& retainedDays) {
    co_await service.WaitForAnalyticsReady();
    Platform& host = service.Host();
    Preferences& prefs = host.preferences;
    Analytics& analytics = host.providers.analytics;
    // Sends the value and remembers it; the tests for whether it is due are left to the callers.
    const auto report = [&](std::string_view name, std::string_view key, const std::string& value) {
        analytics.SetUserProperty(name, value);
        prefs.SetString(key, value);
    };

    if (prefs.GetString(DeviceTypeKey).empty()) report("Device", DeviceTypeKey, deviceType(host.display));

    AdvertisingId advertising;
    co_await NativeHelper::FetchAdvertisingId(host, advertising);
    // A failed lookup or an empty identifier counts as limited too. This property is not
    // remembered, and is sent on every run of the routine.
    const bool limited = !advertising.TrackingEnabled || !advertising.Error.empty() || advertising.Id.empty();
    analytics.SetUserProperty("LimitedAdTracking", TextOf(limited));

    if (prefs.GetString(JoinDateKey).empty())
        report("JoinDate", JoinDateKey, localDate(firstOpenDate, host.clock));
    const std::string& version = host.device.Facts().AppVersion;
    if (prefs.GetString(VersionKey) != version) report("Version", VersionKey, version);
    // The default of -1 makes day 0 count as a change on the first run. Day 0 is stored but not
    // sent; when the count then becomes 1, "1" is sent.
    if (prefs.GetInt(RetainedDaysKey, -1) != retainedDays) {
        if (retainedDays > 0) analytics.SetUserProperty("RetainedDays", std::to_string(retainedDays));
        prefs.SetInt(RetainedDaysKey, retainedDays);
    }
}

// The label is taken by value, so that the routine has its own copy throughout the wait.
Routine ReportMediaSource(IMainAppService& service, std::string label) {
    co_await service.WaitForAnalyticsReady();
    service.Host().providers.analytics.SetUserProperty(GameSettings::UserProperty_Mediasource, label);
}

}  // namespace zorvane::UserProperties
