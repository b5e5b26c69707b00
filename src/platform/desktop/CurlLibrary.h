#pragma once

#include <curl/curl.h>

namespace zorvane {

/// libcurl's functions. Linked the usual way, it and all that it brings along would add some 10 ms to every
/// launch, so it is loaded when it is first needed.
class CurlLibrary {
    /// Turns into a pointer to the function of that name, whatever its type.
    struct Symbol {
        void* Address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(Address);
        }
    };

    CurlLibrary();
    static void* open();
    Symbol find(const char* name);

    void* library_ = open();
    bool usable_ = library_ != nullptr;

public:
    /// The first call is slow, and belongs on no frame.
    static const CurlLibrary& Get();

    /// When it is not, nothing below may be called.
    bool IsUsable() const { return usable_; }

    decltype(&curl_easy_cleanup) EasyCleanup = find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) EasyGetinfo = find("curl_easy_getinfo");
    decltype(&curl_easy_init) EasyInit = find("curl_easy_init");
    decltype(&curl_easy_setopt) EasySetopt = find("curl_easy_setopt");
    decltype(&curl_easy_strerror) EasyStrerror = find("curl_easy_strerror");
    decltype(&curl_global_init) GlobalInit = find("curl_global_init");
    decltype(&curl_multi_add_handle) MultiAddHandle = find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) MultiCleanup = find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) MultiInfoRead = find("curl_multi_info_read");
    decltype(&curl_multi_init) MultiInit = find("curl_multi_init");
    decltype(&curl_multi_perform) MultiPerform = find("curl_multi_perform");
    decltype(&curl_multi_poll) MultiPoll = find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = find("curl_multi_remove_handle");
    decltype(&curl_multi_wakeup) MultiWakeup = find("curl_multi_wakeup");
    decltype(&curl_slist_append) SlistAppend = find("curl_slist_append");
    decltype(&curl_slist_free_all) SlistFreeAll = find("curl_slist_free_all");
};

}  // namespace zorvane
