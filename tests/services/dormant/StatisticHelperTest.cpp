/*
 * Checks that the device record is one shared object and that Unix time is cut to whole seconds.
 */
#include "services/ServiceTest.h"
#include "services/dormant/device/StatisticHelper.h"

namespace zorvane {
namespace {

using StatisticHelperTest = ServiceTest;

TEST_F(StatisticHelperTest, TheDeviceRecordIsMadeOnceAndTheTimeCountsWholeSecondsSince1970) {
    options.Platform.Start = MakeDateTime(2026, 1, 6, 0, 0, 30);  // This clock keeps UTC.
    Start();
    const DeviceInfo& info = Util::StatisticHelper::GetDeviceInfo();
    EXPECT_EQ(&Util::StatisticHelper::GetDeviceInfo(), &info);
    EXPECT_EQ(info.Country, "Unknown");
    EXPECT_EQ(info.GameId, "Zorvane_Android");
    // From 1970 to 6 January 2026 there are 20459 days of 86400 seconds, plus the 30 set above.
    EXPECT_EQ(Util::StatisticHelper::GetUnixTime(), 20459 * 86400 + 30);
    // 30.9 seconds still give 30.
    game->platform.clock.Advance(0.9);
    EXPECT_EQ(Util::StatisticHelper::GetTimeStamp(), std::to_string(20459 * 86400 + 30));
}

}  // namespace
}  // namespace zorvane
