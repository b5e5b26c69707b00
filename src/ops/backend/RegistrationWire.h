#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

/// What the user backend is sent, and what it answers.
namespace zorvane::RegistrationWire {

struct VGSResult {
    std::string veltra_id;
};

struct VGSError {
    std::int64_t err_code = 0;
    std::string message;
};

struct Empty {};

struct Unreadable {
    /// Never quotes the answer.
    std::string Reason;
};

using VGSResponse = std::variant<Empty, VGSResult, VGSError, Unreadable>;

std::string WriteRequest(std::string_view projectId, std::string_view advertisingId);
VGSResponse ReadResponse(std::string_view json);

}  // namespace zorvane::RegistrationWire
