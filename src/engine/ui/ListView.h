#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace zorvane {

class ListView;

/// Tells a list what it shows.
class ListAdapter {
public:
    virtual ~ListAdapter() = default;

    virtual int RowCount() const = 0;
    virtual float RowSize(int row) const = 0;
    /// A view from `list.TakeView`, filled in for that row. Null leaves the row empty.
    virtual Component* RowView(ListView& list, int row) = 0;
};

/// Fills a scroll view with rows, keeping views only for those that can be seen.
class ListView : public Component {
public:
    ListView(SceneObject& object, ScrollView& scroll) : Component(object), scroll_(scroll) {}

    void SetAdapter(ListAdapter& adapter);
    /// Asks the adapter for everything again.
    void Reload();

    /// A view that no row is using, made from `recipe` when there is none.
    template <class View>
    View* TakeView(const Template<View>& recipe) {
        if (spare_.empty()) return &recipe.Instantiate(scroll_.Content());
        Component* view = spare_.back();
        spare_.pop_back();
        return dynamic_cast<View*>(view);
    }

private:
    struct Row {
        float start = 0;
        float end = 0;
        Component* view = nullptr;
    };

    void OnEnable() override { Reload(); }
    void LateUpdate() override { showVisibleRows(); }
    void showVisibleRows();
    void show(int index);
    void recycle(Row& row);

    ScrollView& scroll_;
    ListAdapter* adapter_ = nullptr;
    std::vector<Row> rows_;
    std::vector<Component*> spare_;
};

}  // namespace zorvane
