#pragma once

#include "engine/ui/ListView.h"

namespace zorvane {

/// Fills a list with rows of one size, all made from one template.
template <class Item>
class EvenScroller : public Component, public ListAdapter {
public:
    EvenScroller(SceneObject& object, ListView& scroller, Template<Item> itemPrefab, int count, float size)
        : Component(object),
          scroller_(scroller),
          itemPrefab_(std::move(itemPrefab)),
          count_(count),
          size_(size) {}

    int RowCount() const override { return count_; }
    float RowSize(int /*row*/) const override { return size_; }
    Item* RowView(ListView& list, int /*row*/) override { return list.TakeView(itemPrefab_); }

protected:
    ListView& scroller_;

private:
    Template<Item> itemPrefab_;
    int count_;
    float size_;
};

class HowToPlayItem : public Component {
public:
    using Component::Component;
};

/// Whoever makes one hands it to its list.
using HowToPlayScroller = EvenScroller<HowToPlayItem>;

/// A row of three numbered levels.
class LevelSelectItem : public Component {
public:
    static constexpr int LevelCount = 3;

    using Component::Component;

    int FirstIndex() const { return firstIndex_; }
    void SetData(int number) { firstIndex_ = number; }
    /// The game has no numbered levels to start.
    void OnBtnLevelPress(int /*offset*/) {}

private:
    int firstIndex_ = 0;
};

class LevelSelectScroller : public EvenScroller<LevelSelectItem> {
public:
    using EvenScroller::EvenScroller;

    LevelSelectItem* RowView(ListView& list, int row) override {
        LevelSelectItem* item = EvenScroller::RowView(list, row);
        if (item) item->SetData(row * LevelSelectItem::LevelCount + 1);
        return item;
    }

private:
    void OnCreate() override { scroller_.SetAdapter(*this); }
};

}  // namespace zorvane
