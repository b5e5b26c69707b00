#pragma once

#include <string>
#include <string_view>

namespace zorvane {

/// A user name and a password, as HTTP's basic scheme sends them.
class BasicAuthorization {
public:
    /// Characters beyond ISO-8859-1 are sent as question marks.
    BasicAuthorization(std::string_view userName, std::string_view password);

    std::string HeaderValue() const { return "Basic " + token_; }
    /// Makes a server's words fit for the log: a server may well quote the request back, and at any length.
    std::string Redact(std::string text) const;

private:
    std::string password_;
    std::string token_;
};

}  // namespace zorvane
