/*
 * Writes the body of a registration request, and sorts the answer into one of four outcomes.
 * Malformed JSON or members of the wrong type end in an outcome and not in an exception.
 */
#include "ops/backend/RegistrationWire.h"

#include <nlohmann/json.hpp>

#include "engine/base/Parse.h"

namespace zorvane::RegistrationWire {

std::string WriteRequest(std::string_view projectId, std::string_view advertisingId) {
    using Json = nlohmann::ordered_json;
    constexpr int android = 2;
    // The ordered type keeps the members in the order written here. Those without a value are sent
    // as empty texts.
    const Json request{
        {"m_platform", android},
        {"email", ""},
        {"fb_id", ""},
        {"phone_number", ""},
        {"project_id", projectId},
        {"ios_idfa", ""},
        {"ios_idfv", ""},
        {"android_advertising_id", advertisingId},
    };
    return request.dump(-1, ' ', false, Json::error_handler_t::replace);
}

VGSResponse ReadResponse(std::string_view json) {
    // Tested before parsing, since blank text is not valid JSON and would otherwise come out as
    // Unreadable.
    if (Trimmed(json).empty()) return Empty{};
    auto answer = nlohmann::json::parse(json, nullptr, /*allow_exceptions*/ false);
    // Only a literal null gets here as null; a failed parse gives a discarded value, which the
    // object test below turns into Unreadable.
    if (answer.is_null()) return Empty{};
    if (!answer.is_object()) return Unreadable{"not a JSON object"};

    // Only the truth value counts: 1 or "true" leads to the error branch, as does a missing
    // member.
    if (answer["success"] == true) {
        auto& result = answer["result"];
        if (!result.is_object() || !result["veltra_id"].is_string())
            return Unreadable{"no result with a veltra_id"};
        return VGSResult{result["veltra_id"].get<std::string>()};
    }
    auto& error = answer["err"];
    if (!error.is_object()) return Unreadable{"no err"};
    // An error object is accepted even if incomplete: a missing or non-integer code becomes 0, and
    // a missing message an empty text.
    return VGSError{error["err_code"].is_number_integer() ? error["err_code"].get<std::int64_t>() : 0,
                    error["message"].is_string() ? error["message"].get<std::string>() : ""};
}

}  // namespace zorvane::RegistrationWire
