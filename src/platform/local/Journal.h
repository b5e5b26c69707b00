#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "platform/Parameters.h"

namespace zorvane {

class Clock;
class Files;

/// What a local provider was asked to do.
using ProviderRecord = Event<std::string_view /*name*/, const Parameters&>;

/// A file of JSON lines in the data folder. When it is full it takes the place of the one before it, whose
/// name ends in ".old", so the two never hold more than twice the limit.
class Journal {
public:
    static constexpr std::size_t MaxBytes = 256 * 1024;

    Journal(Files& files, const Clock& clock, std::string name)
        : files_(files), clock_(clock), name_(std::move(name)) {}

    ProviderRecord OnRecord;

    /// False when the line could not be kept.
    bool Record(std::string_view name, const Parameters& parameters = {});

private:
    Files& files_;
    const Clock& clock_;
    std::string name_;
};

}  // namespace zorvane
