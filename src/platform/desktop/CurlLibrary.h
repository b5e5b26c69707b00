#pragma once

#include <curl/curl.h>

#include "platform/desktop/SharedLibrary.h"

namespace zorvane {

/// libcurl's functions. Linked the usual way, it and all that it brings along would add some 10 ms to every
/// launch, so it is loaded when it is first needed.
class CurlLibrary {
    CurlLibrary();

    SharedLibrary library_{"libcurl.so.4"};
    bool initialised_ = false;

public:
    /// The first call is slow, and belongs on no frame.
    static const CurlLibrary& Get();

    /// When it is not, nothing below may be called.
    bool IsUsable() const { return initialised_; }

    decltype(&curl_easy_cleanup) EasyCleanup = library_.Find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) EasyGetinfo = library_.Find("curl_easy_getinfo");
    decltype(&curl_easy_init) EasyInit = library_.Find("curl_easy_init");
    decltype(&curl_easy_setopt) EasySetopt = library_.Find("curl_easy_setopt");
    decltype(&curl_easy_strerror) EasyStrerror = library_.Find("curl_easy_strerror");
    decltype(&curl_global_init) GlobalInit = library_.Find("curl_global_init");
    decltype(&curl_multi_add_handle) MultiAddHandle = library_.Find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) MultiCleanup = library_.Find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) MultiInfoRead = library_.Find("curl_multi_info_read");
    decltype(&curl_multi_init) MultiInit = library_.Find("curl_multi_init");
    decltype(&curl_multi_perform) MultiPerform = library_.Find("curl_multi_perform");
    decltype(&curl_multi_poll) MultiPoll = library_.Find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = library_.Find("curl_multi_remove_handle");
    decltype(&curl_multi_wakeup) MultiWakeup = library_.Find("curl_multi_wakeup");
    decltype(&curl_slist_append) SlistAppend = library_.Find("curl_slist_append");
    decltype(&curl_slist_free_all) SlistFreeAll = library_.Find("curl_slist_free_all");
};

}  // namespace zorvane
