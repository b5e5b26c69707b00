/*
 * Settles each name's address once, at construction, so that opening a page is a plain lookup.
 */
#include "screens/popups/Links.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "shell/Global.h"

namespace zorvane {

Links::Links(const DataNode& addresses) {
    const Files& files = Global::Instance->Host->files;
    for (const std::string name : {"terms", "privacy", "store"}) {
        const std::string address = addresses[name].Text();
        // An empty "terms" becomes the file address of pages/terms.html, while any other text is
        // kept unchanged.
        addresses_[name] =
            address.empty() ? FileAddress(files.AssetPath("pages/" + name + ".html")) : address;
    }
}

void Links::Open(const std::string& name) const {
    const auto found = addresses_.find(name);
    // An unknown name opens nothing and only leaves a warning.
    if (found == addresses_.end()) return Log::Warning("There is no link named \"{}\"", name);
    Global::Instance->Host->device.OpenLink(found->second);
}

}  // namespace zorvane
