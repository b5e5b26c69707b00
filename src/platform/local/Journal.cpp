/*
 * Turns each record into one line of JSON and appends it to a file of limited size.
 */
#include "platform/local/Journal.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace zorvane {

bool Journal::Record(std::string_view name, const Parameters& parameters) {
    // Raised first, so listeners also hear of records that the file then fails to keep.
    OnRecord.Raise(name, parameters);

    using Json = nlohmann::ordered_json;
    Json entry{{"time", clock_.UnixSeconds()}, {"name", name}, {"params", Json::object()}};
    for (const auto& [key, value] : parameters) {
        entry["params"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > MaxBytes) return false;

    std::error_code missing;
    const auto size = std::filesystem::file_size(files_.DataPath(name_), missing);
    // A missing file is never full. If the old file cannot be moved aside, nothing is appended and
    // the limit holds.
    const bool full = !missing && size + line.size() > MaxBytes;
    return (!full || files_.Rename(name_, name_ + ".old")) && files_.Append(name_, line);
}

}  // namespace zorvane
