/*
 * Checks which services the manager keeps after Init, and in what order, as a stored preference
 * and the service definition change. A second test runs the game for a minute and expects the
 * services to count time without allocating memory.
 */
#include "bench/Allocations.h"
#include "services/ServiceTest.h"
#include "services/core/ServiceDef.h"
#include "services/core/ServiceManager.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/policies/AdService.h"
#include "services/policies/RatingService.h"

namespace zorvane {
namespace {

using ServiceManagerTest = ServiceTest;

std::vector<std::string> kinds(const ServiceManager& manager) {
    std::vector<std::string> names;
    for (const auto& service : manager.Services()) {
        const IService& kept = *service;
        // An unknown kind becomes "other" and so fails the comparison instead of going unnoticed.
        names.emplace_back(dynamic_cast<const LocalNotificationService*>(&kept) ? "notifications"
                           : dynamic_cast<const AdService*>(&kept)              ? "ads"
                           : dynamic_cast<const RatingService*>(&kept)          ? "rating"
                                                                                : "other");
    }
    return names;
}

TEST_F(ServiceManagerTest, KeepsTheServicesThatAcceptInTheirOrder) {
    Start();
    EXPECT_THAT(kinds(*Locator().ServiceMgr), testing::ElementsAre("notifications", "ads", "rating"));

    // Once asked for a rating, never again.
    Prefs().SetInt("RatingServiceRated", 1);
    Start();
    EXPECT_THAT(kinds(*Locator().ServiceMgr), testing::ElementsAre("notifications", "ads"));

    // Works on a copy, so the game's own definition stays as it was. The rating preference is
    // still set, which is why only the ads remain.
    ServiceDef def = *Locator().ServiceDef;
    def.UseLocalNotification = false;
    ServiceManager withoutReminders(*Locator().ServiceE, def);
    withoutReminders.Init();
    EXPECT_THAT(kinds(withoutReminders), testing::ElementsAre("ads"));
    EXPECT_TRUE(log.Has("LocalNotification service is disabled."));
}

TEST_F(ServiceManagerTest, WhileTheServicesCountTheirTimeIdleFramesAllocateNothing) {
    Start();
    // Lets what the start allocates happen before the count is taken.
    game->Wait(5);
    const auto before = AllocationCount();
    game->Wait(60);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zorvane
