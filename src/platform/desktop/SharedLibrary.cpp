/*
 * Opens a library and looks up its functions, where a single failed lookup leaves usable_ false
 * from then on.
 */
#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

namespace zorvane {

SharedLibrary::SharedLibrary(const char* file)
    : handle_(dlopen(file, RTLD_LAZY | RTLD_LOCAL)), usable_(handle_ != nullptr) {}

SharedLibrary::Symbol SharedLibrary::Find(const char* name) {
    void* const address = handle_ ? dlsym(handle_, name) : nullptr;
    usable_ = usable_ && address;
    return {address};
}

}  // namespace zorvane
