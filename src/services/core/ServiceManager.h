#pragma once

#include <memory>
#include <vector>

#include "services/core/IService.h"

namespace zorvane {

/// Builds the game's services at start-up, and keeps those that accept to run.
class ServiceManager {
public:
    ServiceManager(ServiceEvents& events, const ServiceDef& def) : Events(events), Def(def) {}

    ServiceEvents& Events;
    const ServiceDef& Def;

    void Init();
    /// Drops the service when it declines.
    void Add(std::unique_ptr<IService> service);
    /// Ends every service.
    void Dispose() { services_.clear(); }

    const std::vector<std::unique_ptr<IService>>& Services() const { return services_; }

private:
    std::vector<std::unique_ptr<IService>> services_;
};

}  // namespace zorvane
