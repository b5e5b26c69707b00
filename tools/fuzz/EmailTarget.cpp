#include "FuzzTargets.h"
#include "screens/popups/PopupFeedback.h"

namespace zorvane::Fuzz {

void CheckEmail(std::string_view bytes) {
    const bool valid = PopupFeedback::IsValidEmail(bytes);
    // An address that passes has text on both sides of its first at sign.
    if (valid) {
        const std::size_t at = bytes.find('@');
        Require(at != std::string_view::npos && at > 0 && at + 1 < bytes.size(),
                "a valid address has text around its at sign");
    }
}

}  // namespace zorvane::Fuzz
