/*
 * Holds text entries and the index of the chosen one, and puts off building the list's buttons
 * until the list is next opened after a change of entries.
 */
#include "screens/debug/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorvane {

Dropdown::Dropdown(SceneObject& object, Parts parts) : Component(object), parts_(std::move(parts)) {
    parts_.Face.Bind([this] { onFace(); });
    parts_.List.SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    rowsStale_ = true;
    // Clamps the old index to the new entries: index 4 with three entries becomes 2, and with no
    // entries it becomes 0 and the caption is empty. Choose also hides the list, so rows of the
    // old entries don't stay in view.
    Choose(std::min(value_, std::max(0, static_cast<int>(options_.size()) - 1)));
}

void Dropdown::Choose(int index) {
    value_ = index;
    parts_.Caption.SetText(index < std::ssize(options_) ? options_[index] : "");
    parts_.List.SetActive(false);
}

bool Dropdown::IsOpen() const {
    return parts_.List.IsActive();
}

void Dropdown::onFace() {
    if (IsOpen()) return parts_.List.SetActive(false);
    if (rowsStale_) rebuildRows();
    OnOpen.Raise();
    parts_.List.SetActive(true);
}

void Dropdown::rebuildRows() {
    for (const Handle<SceneObject>& row : rows_) {
        if (row) row->Destroy();
    }
    rows_.clear();
    for (int i = 0; i < std::ssize(options_); ++i) {
        Button& row = parts_.AddRow(parts_.List, i, options_[i]);
        row.Bind([this, i] { Choose(i); });
        rows_.emplace_back(row.Object());
    }
    rowsStale_ = false;
}

}  // namespace zorvane
