#include "services/core/ServiceManager.h"

namespace zorvane {

void ServiceManager::Init() {}

void ServiceManager::Add(std::unique_ptr<IService> service) {
    if (service->Init(Def, Events)) services_.push_back(std::move(service));
}

}  // namespace zorvane
