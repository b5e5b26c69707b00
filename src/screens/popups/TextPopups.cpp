/*
 * Writes list values into texts by position, ignoring values beyond the last text.
 */
#include "screens/popups/TextPopups.h"

#include "engine/ui/Text.h"

namespace zorvane {

void TextPopup::SetInfo(const InfoList& infos) {
    if (infos.size() < texts_.size()) return;
    for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->SetText(TextOf(infos[i]));
}

}  // namespace zorvane
