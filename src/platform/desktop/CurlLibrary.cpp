#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace zorvane {

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() {
    usable_ = usable_ && GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!usable_) Log::Error("Cannot load libcurl: nothing will be sent");
}

void* CurlLibrary::open() {
    return dlopen("libcurl.so.4", RTLD_LAZY);
}

CurlLibrary::Symbol CurlLibrary::find(const char* name) {
    void* const address = library_ ? dlsym(library_, name) : nullptr;
    usable_ = usable_ && address;
    return {address};
}

}  // namespace zorvane
