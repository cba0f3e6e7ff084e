// A list view: a scroll view whose items stack in its inner container, top to bottom
// (vertical) or left to right (horizontal), with a margin between them. Changes to the items
// or the size lay the list out at the next frame; refreshView() lays it out now. The inner
// container follows the scroll view's convention: vertically its y runs from
// -(inner height - view height) at the top to 0 at the bottom.
//
// Selection events: 0 when a touch on an item starts, 1 when that touch ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

// Where items sit across the list: left, right or centre in a vertical list; top, bottom or
// centre in a horizontal one.
enum class ListGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

class ListView : public ScrollView {
public:
    using SelectionCallback = std::function<void(ListView* sender, int event)>;
    static constexpr int kSelectionStart = 0;
    static constexpr int kSelectionEnd = 1;

    ListView() = default;
    static Ref<ListView> create() { return make<ListView>(); }

    void setDirection(ScrollDirection direction) override;

    // An item that already has a parent is refused (and logged).
    void pushBackCustomItem(Widget* item);
    // index is clamped to 0..count.
    void insertCustomItem(Widget* item, int index);
    // Out of range: nothing happens.
    void removeItem(int index);
    void removeLastItem();
    void removeFirstItem();
    void removeAllItems();
    // The items in list order. An item removed from the list by other means is no longer one.
    std::vector<Widget*> getItems() const;
    size_t getItemCount() const { return getItems().size(); }
    // Null out of range.
    Widget* getItem(int index) const;
    // -1 when not an item of this list.
    int getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(ListGravity gravity);
    ListGravity getGravity() const;

    // Lays the items out now.
    void refreshView();
    // Lays the items out at the next frame (changes to the list do this themselves).
    void requestRefreshView();
    bool isRefreshPending() const;
    // On (the default), changes to the items, the size or the arrangement request the layout
    // themselves. Off, they wait for refreshView(): for an owner that takes many items in a
    // frame and lays the list out once, before the frame is drawn. Not copied by clone().
    void setLayoutOnChange(bool on) { layoutOnChange_ = on; }

    // Not copied by clone().
    void addSelectionEventListener(SelectionCallback callback) {
        selectionCallback_ = std::move(callback);
    }
    // The item the last selection started on; -1 before any.
    int getCurSelectedIndex() const { return selected_; }

    const char* typeName() const override { return "ListView"; }
    std::string describe() const override;

protected:
    void scrollTouch(int phase, Widget* sender, const Touch& touch) override;
    void onSizeChanged() override;
    Ref<Node> createCloneInstance() const override { return make<ListView>(); }
    void copyPropertiesFrom(const Node& other) override;
    void cloneInnerChildrenInto(ScrollView& copy) const override;

private:
    void prune() const;
    void changed();
    int itemAt(Widget* sender, Vec2 worldPoint) const;
    void fireSelection(int event);

    mutable std::vector<NodeHandle> items_;
    float margin_ = 0;
    ListGravity across_ = ListGravity::Left;           // in a vertical list
    ListGravity along_ = ListGravity::CenterVertical;  // in a horizontal list
    ScheduleId refreshEntry_ = 0;
    bool layoutOnChange_ = true;
    SelectionCallback selectionCallback_;
    int selected_ = -1;
    bool selecting_ = false;
    int selectingTouch_ = 0;
};

// The node is a list view.
bool isListView(const Node* node);

}  // namespace engine
