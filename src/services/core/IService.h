#pragma once

namespace zorvane {

struct ServiceDef;
struct ServiceEvents;

/// Something that runs beside the game, through the subscriptions that its `Init` makes.
class IService {
public:
    virtual ~IService() = default;

    /// False when the service declines to run.
    virtual bool Init(const ServiceDef& def, ServiceEvents& serviceE) = 0;
};

}  // namespace zorvane
