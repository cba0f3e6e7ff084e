/*
 * Stacks widgets in the scroll view's inner container and reports which of them a touch selects.
 * items_ holds the list order as handles, apart from the container's child order, and prune()
 * drops entries whose node is gone or has moved elsewhere. Edits call changed(), which schedules a
 * single refreshView() however many edits come before it runs. refreshView() first sizes the inner
 * container from the items, then places them. Touches go to the scroll view first and then to the
 * selection.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Scheduler& scheduler() { return Director::instance().scheduler(); }

// The room an item takes in the list: its size as scaled.
Size boxOf(const Node* item) {
    // The absolute scale makes a mirrored item (scale -1) take the same room as an unmirrored one.
    Size s = item->getContentSize();
    return {s.width * std::abs(item->getScaleX()), s.height * std::abs(item->getScaleY())};
}

bool isHorizontalGravity(ListGravity g) {
    return g == ListGravity::Left || g == ListGravity::Right || g == ListGravity::CenterHorizontal;
}

}  // namespace

bool isListView(const Node* node) { return dynamic_cast<const ListView*>(node) != nullptr; }

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    changed();
}

void ListView::pushBackCustomItem(Widget* item) {
    // insertCustomItem() clamps this index to the item count, which makes it an append.
    insertCustomItem(item, std::numeric_limits<int>::max());
}

void ListView::insertCustomItem(Widget* item, int index) {
    if (!item) return;
    if (item->getParent()) {
        logError("ui", "list view: item ", item->id(), " already has a parent");
        return;
    }
    // Items gone by other means count only for an insertion before the end: appending needs
    // no look at the others.
    if (static_cast<size_t>(std::max(index, 0)) < items_.size()) prune();
    // With three items, index 7 becomes 3 (the end) and -2 becomes 0.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
    getInnerContainer()->addChild(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), NodeHandle(item));
    changed();
}

void ListView::removeItem(int index) {
    Widget* item = getItem(index);
    if (!item) return;
    item->removeFromParent();
    // The removed item no longer has the inner container as its parent, so this drops its entry.
    prune();
    changed();
}

void ListView::removeLastItem() { removeItem(static_cast<int>(getItemCount()) - 1); }

void ListView::removeFirstItem() { removeItem(0); }

void ListView::removeAllItems() {
    // In list order, as one by one, but in one pass over the inner container's children.
    const std::vector<Widget*> items = getItems();
    getInnerContainer()->removeChildren(std::vector<Node*>(items.begin(), items.end()));
    items_.clear();
    changed();
}

// Const so that lookups can call it, which is why items_ is mutable. An entry stays only while its
// node exists and is a direct child of the inner container.
void ListView::prune() const {
    Node* inner = getInnerContainer();
    std::erase_if(items_, [inner](const NodeHandle& h) {
        Node* n = h.get();
        return !n || n->getParent() != inner;
    });
}

std::vector<Widget*> ListView::getItems() const {
    prune();
    std::vector<Widget*> out;
    out.reserve(items_.size());
    // The cast holds because entries come from insertCustomItem(), which takes widgets, or from
    // clones of such items.
    for (const auto& h : items_) out.push_back(static_cast<Widget*>(h.get()));
    return out;
}

Widget* ListView::getItem(int index) const {
    auto items = getItems();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<size_t>(index)];
}

int ListView::getIndex(const Widget* item) const {
    auto items = getItems();
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void ListView::setItemsMargin(float margin) {
    // An infinite or NaN margin would spread into the total size and every later item's position.
    // A negative one is kept and makes items overlap.
    margin_ = std::isfinite(margin) ? margin : 0;
    changed();
}

// Each direction has its own stored gravity. Setting Right on a horizontal list changes nothing
// visible, but takes effect once the list turns vertical.
void ListView::setGravity(ListGravity gravity) {
    (isHorizontalGravity(gravity) ? across_ : along_) = gravity;
    changed();
}

ListGravity ListView::getGravity() const {
    return getDirection() == ScrollDirection::Horizontal ? along_ : across_;
}

void ListView::changed() {
    if (layoutOnChange_) requestRefreshView();
}

void ListView::requestRefreshView() {
    // Further requests before the refresh runs join the one already waiting.
    if (isRefreshPending()) return;
    refreshEntry_ = scheduler().scheduleOnce(
        [self = NodeHandle(this)] {
            if (auto* list = static_cast<ListView*>(self.get())) {
                // Keeps the list alive until the layout is done.
                Ref<Node> keep(list);
                // Cleared first, so refreshView() doesn't try to unschedule the entry that is
                // running now.
                list->refreshEntry_ = 0;
                list->refreshView();
            }
        },
        0);
}

bool ListView::isRefreshPending() const {
    return refreshEntry_ != 0 && scheduler().isScheduled(refreshEntry_);
}

void ListView::refreshView() {
    // A direct call replaces the waiting refresh, which would only repeat the work.
    if (refreshEntry_ != 0) scheduler().unschedule(refreshEntry_);
    refreshEntry_ = 0;
    auto items = getItems();
    // Any direction other than Horizontal is laid out as vertical.
    bool vertical = getDirection() != ScrollDirection::Horizontal;
    Size view = getContentSize();
    float total = 0;
    for (Widget* item : items) total += vertical ? boxOf(item).height : boxOf(item).width;
    // Margins lie only between items: three items 30 high with a margin of 5 need 3 * 30 + 2 * 5 =
    // 100. The check for an empty list keeps size() - 1 from wrapping round.
    if (!items.empty()) total += margin_ * static_cast<float>(items.size() - 1);
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));

    // Read back rather than taken from total, so the items are placed by the size the container
    // really has.
    Size inner = getInnerContainerSize();
    // y grows upwards, so a vertical list starts at the container's top edge and works down. With
    // an inner height of 100, items 30 high and a margin of 5, the bottom edges are at 70, 35 and
    // 0.
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items) {
        Size box = boxOf(item);
        Vec2 anchor = item->getAnchorPoint();
        float x, y;
        if (vertical) {
            y = cursor - box.height;
            x = across_ == ListGravity::Right              ? inner.width - box.width
                : across_ == ListGravity::CenterHorizontal ? (inner.width - box.width) / 2
                                                           : 0;
            cursor = y - margin_;
        } else {
            x = cursor;
            y = along_ == ListGravity::Top      ? inner.height - box.height
                : along_ == ListGravity::Bottom ? 0
                                                : (inner.height - box.height) / 2;
            cursor = x + box.width + margin_;
        }
        // x and y are the box's lower left corner, while a position is that of the anchor point: a
        // bottom edge at 70, height 30 and anchor 0.5 give 85.
        item->setPosition(x + anchor.x * box.width, y + anchor.y * box.height);
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    changed();
}

// A touch that came through a child is traced up the parents to its item. One on the list itself
// is matched by position against the visible items. Returns -1 when no item is hit.
int ListView::itemAt(Widget* sender, Vec2 worldPoint) const {
    if (sender != this) {
        // The item is the ancestor of the sender that sits in the inner container.
        for (Node* n = sender; n; n = n->getParent()) {
            if (n->getParent() == getInnerContainer()) {
                auto* w = dynamic_cast<Widget*>(n);
                return w ? getIndex(w) : -1;
            }
        }
        return -1;
    }
    auto items = getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isVisible() && items[i]->worldBoundingBox().contains(worldPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ListView::scrollTouch(int phase, Widget* sender, const Touch& touch) {
    ScrollView::scrollTouch(phase, sender, touch);
    if (phase == kTouchBegan) {
        // One touch selects at a time; a second finger is ignored until the first one's selection
        // ends.
        if (selecting_) return;
        int index = itemAt(sender, touch.location);
        if (index < 0) return;
        selecting_ = true;
        selectingTouch_ = touch.id;
        // The index as it was at the start of the touch; later insertions or removals don't adjust
        // it.
        selected_ = index;
        // Any phase but began and moved ends the selection, so a start is matched by an end
        // however the touch finishes.
        fireSelection(kSelectionStart);
    } else if (phase != kTouchMoved && selecting_ && touch.id == selectingTouch_) {
        selecting_ = false;
        fireSelection(kSelectionEnd);
    }
}

void ListView::fireSelection(int event) {
    if (!selectionCallback_) return;
    NodeCallbackGuard hold(this);
    // Copied so that the listener may replace itself while it runs.
    SelectionCallback callback = selectionCallback_;
    guarded("list selection", [&] { callback(this, event); });
}

std::string ListView::describe() const {
    std::string out = "items=" + std::to_string(getItemCount());
    if (getDirection() == ScrollDirection::Horizontal) out += " horizontal";
    if (isBounceEnabled()) out += " bounce";
    return out;
}

void ListView::copyPropertiesFrom(const Node& other) {
    ScrollView::copyPropertiesFrom(other);
    const auto& o = static_cast<const ListView&>(other);
    margin_ = o.margin_;
    across_ = o.across_;
    along_ = o.along_;
}

void ListView::cloneInnerChildrenInto(ScrollView& copy) const {
    // The inner container's children keep their order (drawing order); the items their list
    // order.
    auto& list = static_cast<ListView&>(copy);
    auto items = getItems();
    // Filled by list position while the children are cloned in their own order: for children B, A
    // and items A, B, the clone of B goes to slot 1 and that of A to slot 0.
    std::vector<NodeHandle> copiedItems(items.size());
    for (const auto& child : getInnerContainer()->getChildren()) {
        Ref<Node> c = child->clone();
        list.getInnerContainer()->addChild(c.get(), child->getLocalZOrder());
        auto it = std::find(items.begin(), items.end(), child.get());
        // A child of the inner container that is not an item is cloned too, but gets no entry.
        if (it != items.end())
            copiedItems[static_cast<size_t>(it - items.begin())] = NodeHandle(c.get());
    }
    list.items_ = std::move(copiedItems);
    // items_ was set directly, without changed(), so the layout is requested here.
    list.requestRefreshView();
}

}  // namespace engine
