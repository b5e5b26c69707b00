#pragma once

#include "platform/Http.h"

namespace zorvane {

class MainQueue;

/// An answer longer than this, headers included, is a network error.
inline constexpr std::size_t MaxHttpAnswerBytes = 256 * 1024;

/// The real web, through libcurl on a thread of its own: http and https only, with certificates verified.
/// Nothing starts before the first request. Deleting the client abandons the requests under way.
std::unique_ptr<Http> MakeCurlHttp(MainQueue& queue);

}  // namespace zorvane
