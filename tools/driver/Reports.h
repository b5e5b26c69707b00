#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace zorvane {

class Harness;
struct OutboxItem;

/// The fields of the driver's answers to `state` and to `outbox`.
nlohmann::ordered_json ReportState(const Harness& game);
nlohmann::ordered_json ReportOutbox(const std::vector<OutboxItem>& items);

}  // namespace zorvane
