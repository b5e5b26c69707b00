/*
 * Loads and starts libcurl once, in a static that every call of Get shares.
 */
#include "platform/desktop/CurlLibrary.h"

#include "engine/base/Log.h"

namespace zorvane {

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() {
    // GlobalInit comes from the library, so loading is checked first.
    initialised_ = library_.IsUsable() && GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised_) Log::Error("Cannot load libcurl: nothing will be sent");
}

}  // namespace zorvane
