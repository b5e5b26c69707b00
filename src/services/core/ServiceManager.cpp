/*
 * Starts the built-in services in a fixed order and owns the ones that agree to run.
 */
#include "services/core/ServiceManager.h"

#include "services/notifications/LocalNotificationService.h"
#include "services/policies/AdService.h"
#include "services/policies/RatingService.h"

namespace zorvane {

void ServiceManager::Init() {
    Add(std::make_unique<LocalNotificationService>(LocalNotificationService::DefaultDays));
    Add(std::make_unique<AdService>(AdService::DefaultMinPlayTime));
    Add(std::make_unique<RatingService>());
}

void ServiceManager::Add(std::unique_ptr<IService> service) {
    // `Init` runs before the move, which transfers only the pointer: the service stays at its
    // address, so callbacks holding it remain valid.
    if (service->Init(Def, Events)) services_.push_back(std::move(service));
}

}  // namespace zorvane
