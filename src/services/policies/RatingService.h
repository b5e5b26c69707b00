#pragma once

#include "engine/base/Event.h"
#include "services/core/IService.h"

namespace zorvane {

/// Asks for a rating once, ever: at the start of the first match above the beginner's level.
class RatingService : public IService {
public:
    bool Init(const ServiceDef& def, ServiceEvents& serviceE) override;

private:
    void checkAndShowPopupRating();

    Subscription levelStart_;
};

}  // namespace zorvane
