/*
 * Stacks rows end to end along a scroll view and lends views to those in its window. Reload
 * measures the rows; showVisibleRows then runs after each update, hiding views that scrolled out
 * and asking the adapter for new ones. Hidden views wait in spare_ until TakeView hands them out.
 */
#include "engine/ui/ListView.h"

#include <utility>

namespace zorvane {

void ListView::SetAdapter(ListAdapter& adapter) {
    adapter_ = &adapter;
    Reload();
}

void ListView::Reload() {
    if (!adapter_) return;
    // Views go back to spare_ before the rows that point to them are cleared.
    for (Row& row : rows_) recycle(row);
    rows_.clear();
    float length = 0;
    for (int i = 0; i < adapter_->RowCount(); ++i) {
        rows_.push_back({length, length + adapter_->RowSize(i)});
        length = rows_.back().end;
    }
    scroll_.SetContentLength(length);
    showVisibleRows();
}

void ListView::showVisibleRows() {
    const float from = scroll_.Offset();
    const float to = from + scroll_.ViewLength();
    const auto isVisible = [=](const Row& row) { return row.end > from && row.start < to; };
    // Recycling comes first, so that rows coming into view can reuse these views.
    for (Row& row : rows_) {
        if (!isVisible(row)) recycle(row);
    }
    for (int i = 0; i < std::ssize(rows_); ++i) {
        if (isVisible(rows_[i]) && !rows_[i].view) show(i);
    }
}

void ListView::show(int index) {
    Row& row = rows_[index];
    row.view = adapter_->RowView(*this, index);
    if (!row.view) return;

    SceneObject& object = row.view->Object();
    auto* rect = object.Get<RectTransform>();
    RectLayout& layout = rect ? *rect : object.Add<RectTransform>(RectLayout{});
    // Vertical offsets are negated because y grows upwards: a row from 50 to 80 gets -80 and -50.
    layout = scroll_.Direction == ScrollView::Axis::Horizontal
                 ? RectLayout{Anchor::BottomLeft, Anchor::TopLeft, {row.start, 0}, {row.end, 0}}
                 : RectLayout{Anchor::TopLeft, Anchor::TopRight, {0, -row.end}, {0, -row.start}};
    object.SetActive(true);
}

void ListView::recycle(Row& row) {
    if (!row.view) return;
    row.view->SetActive(false);
    spare_.push_back(std::exchange(row.view, nullptr));
}

}  // namespace zorvane
