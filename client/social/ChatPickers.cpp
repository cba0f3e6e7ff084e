/*
 * Builds the emoticon panel and the item picker, and passes each pick to both the chat window's
 * and the private talk's input. The emoticon panel is filled whole when it opens, and a touch is
 * turned into a number by geometry alone. The item picker hands template ids to a list view, which
 * asks for its rows through the functions of ListView_Chat_bag_Items. Those functions share one
 * BagRows: the data must be set before rows are asked for, and the made rows are held there until
 * the list is closed.
 */
#include "client/social/ChatPickers.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/TouchHelpers.h"
#include "client/kit/Tools.h"
#include "client/social/ChatMain.h"
#include "client/social/FriendsCalls.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "chat";
constexpr const char* kFallbackIcon = "res/img/icon/12001.png";
constexpr int64_t kAnimationOwner = 1;

// The slot is built at the first call, so it does not depend on the order in which the statics of
// different files are set up.
ScreenSlot& book() {
    static ScreenSlot slot(kSurfaceBookLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kSurfaceBookLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& bag() {
    static ScreenSlot slot(kChatBagLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kChatBagLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Numbers below ten get a leading zero: 7 gives "Emot_Action/07" and 12 gives "Emot_Action/12".
std::string emoticonAnimation(int n) {
    return std::string("Emot_Action/") + (n < 10 ? "0" : "") + std::to_string(n);
}

// The picker's rows, made as the list asks for them, and their cells' data.
struct BagRows {
    // One template id for each cell, row after row, with kChatBagBlank for an empty cell.
    std::vector<int64_t> cells;
    int perRow = kChatBagPerRow;
    float spacing = kChatBagSpacing;
    // Keyed by the list's row index, which starts at 1. The reference held here keeps a row alive
    // while the list works with the bare pointer from UI_Chat_bag_Items.
    std::map<int, engine::Ref<engine::Layout>> made;
};

BagRows& rows() {
    static BagRows r;
    // The made rows outlive the picker's root until its list is torn down.
    static ReleaseHook hook([] { r.made.clear(); });
    return r;
}

// An id without an item base is still added, with an empty name. Closing comes last, since it
// tears down the list that holds the tapped cell.
void pickItem(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    const std::string name = base ? base->szName : std::string();
    Add_Item_Chat_Main(templateId, name);
    Add_Item_Friend_Main(templateId, name);
    CloseUI_Chat_Bag();
}

// Serves both new cells and the refill of made ones. A blank or unknown id leaves the holder empty
// and returns before a tap is bound.
void fillCell(engine::Node* cell, int64_t templateId) {
    engine::Node* holder = FindWidByTag(cell, kChatBagCellIconTag, kChatBagCellLayout);
    if (!holder) {
        engine::logError(kTag, "layout ", kChatBagCellLayout, " has no icon holder");
        return;
    }
    // Without this a refill would stack the new icon and frame on the old ones.
    holder->removeAllChildren();
    const Item_Base_Data* base = templateId == kChatBagBlank ? nullptr : findItemBase(templateId);
    if (!base) return;
    const engine::Size size = holder->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    std::string icon = "res/img/icon/" + std::to_string(base->IconID) + ".png";
    if (!engine::files().exists(icon)) icon = kFallbackIcon;
    engine::Ref<engine::Sprite> picture = engine::Sprite::create();
    picture->setTexture(icon);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(centre);
    holder->addChild(picture.get());
    if (engine::Ref<engine::Node> frame = cellart::qualityOverlay(base->nQuality)) {
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition(centre);
        holder->addChild(frame.get());
    }
    // The id is captured by value, so the tap does not depend on the cell list, which may be
    // replaced later.
    if (auto* widget = dynamic_cast<engine::Widget*>(cell))
        ScreenSlot::bindTap(widget, [templateId] { pickItem(templateId); }, {.enableTouch = true});
}

}  // namespace

// Numbers start at 1 and run along the rows from the top, while y grows upwards. For n = 10 the
// row is (10 + 7) / 8 = 2 and the column 10 - 8 = 2, which gives x = 20 + 90 * 2 = 200 and y = 90
// * (6 - 2) = 360.
engine::Vec2 surfaceBookPlace(int n) {
    const int row = (n + kSurfaceBookColumns - 1) / kSurfaceBookColumns;
    const int column = n - kSurfaceBookColumns * (row - 1);
    return {kSurfaceBookLeft + kSurfaceBookSpacing * static_cast<float>(column),
            kSurfaceBookSpacing * static_cast<float>(kSurfaceBookRows - row)};
}

// The area of an emoticon reaches 45 to each side of its place and 90 down from it: number 10 at
// (200, 360) takes x from 155 to 245 and y from 270 to 360. The comparisons are strict, so areas
// never overlap and a point exactly on a border picks nothing.
std::optional<int> surfaceBookPick(engine::Vec2 at) {
    const float half = kSurfaceBookSpacing / 2;
    for (int n = 1; n <= kSurfaceBookCount; ++n) {
        const engine::Vec2 place = surfaceBookPlace(n);
        if (std::fabs(at.x - place.x) < half && at.y > place.y - kSurfaceBookSpacing &&
            at.y < place.y)
            return n;
    }
    return std::nullopt;
}

// A null result means either that the panel was already open or that it could not be opened.
engine::Node* UI_Surface_book() {
    if (book().isOpen()) return nullptr;
    engine::Node* root = book().open("no emoticon panel");
    if (!root) return nullptr;
    InitUI_Surface_book();
    return root;
}

void InitUI_Surface_book() {
    ScreenSlot& b = book();
    engine::Node* grid = b.need(kSurfaceBookGridTag);
    if (grid) {
        // The grid takes its touches itself, so that a pick does not reach the backdrop
        // below, whose tap closes the panel.
        if (auto* widget = dynamic_cast<engine::Widget*>(grid)) widget->setTouchEnabled(true);
        for (int n = 1; n <= kSurfaceBookCount; ++n) {
            engine::Ref<engine::Node> emoticon =
                loadAnimation_Plus_s(emoticonAnimation(n), 0.5, 0.5, -1, {}, kAnimationOwner);
            // An emoticon whose animation does not load leaves a gap, but its place can still be
            // picked, as surfaceBookPick does not look at the nodes.
            if (!emoticon) continue;
            emoticon->setScale(kSurfaceBookScale);
            emoticon->setPosition(surfaceBookPlace(n));
            grid->addChild(emoticon.get());
        }
        // The picks are read by a listener on a layer over the grid, which comes before the
        // grid's own listener that keeps the touch from the backdrop.
        engine::Ref<engine::Node> layer = engine::Node::create();
        // The layer takes the grid's full size, so that its listener covers every place.
        layer->setContentSize(grid->getContentSize());
        grid->addChild(layer.get());
        // The listener holds a handle and not the bare pointer, so that it can tell when the grid
        // is gone.
        const engine::NodeHandle handle(grid);
        AddSingleEvent(layer.get(), [handle](const engine::Touch& touch) {
            engine::Node* panel = handle.get();
            if (!panel) return false;
            // Taking the grid's world origin from the touch gives a point in the grid's own
            // coordinates. This holds as long as the grid is neither scaled nor rotated.
            const engine::Vec2 origin = panel->convertToWorldSpace({0, 0});
            const std::optional<int> n =
                surfaceBookPick({touch.location.x - origin.x, touch.location.y - origin.y});
            if (n) {
                Add_Img_Ani_Chat_Main(*n);
                Add_Img_Ani_Friends_Main(*n);
            }
            // The touch is left unclaimed even after a pick, so it goes on to the grid's own
            // listener. The panel stays open, and several emoticons can be picked in a row.
            return false;
        });
    }
    if (engine::Node* extra = b.need(kSurfaceBookHiddenTag)) extra->setVisible(false);
    b.onTap(kSurfaceBookBackdropTag, CloseUI_Surface_book);
}

void UpdateUI_Surface_book() {}
void CloseUI_Surface_book() { book().close(); }
void SetVisibleUI_Surface_book(bool visible) { book().setVisible(visible); }
std::optional<bool> GetVisibleUI_Surface_book() { return book().visible(); }

std::vector<int64_t> chatBagCells() {
    std::vector<int64_t> cells;
    for (const Item_Data* record : Item_GetUNEquips(ItemDef::LOC.BAG))
        if (record) cells.push_back(record->dwBaseID);
    // Seven items get 5 - 7 % 5 = 3 blanks and ten items get 5. An empty bag gets none, so it has
    // no rows at all.
    if (!cells.empty()) cells.insert(cells.end(), kChatBagPerRow - cells.size() % kChatBagPerRow,
                                     kChatBagBlank);
    return cells;
}

engine::Node* UI_Chat_Bag() {
    if (bag().isOpen()) return nullptr;
    engine::Node* root = bag().open("no item picker");
    if (!root) return nullptr;
    bag().onTap(kChatBagCloseTag, CloseUI_Chat_Bag);
    InitUI_Chat_Bag();
    return root;
}

// The cells are read from the bag here, once per opening; UpdateUI_Chat_Bag does not read them
// again.
void InitUI_Chat_Bag() {
    auto* list = bag().need<engine::Widget>(kChatBagListTag);
    if (!list) return;
    MMR_ListView_Plus(list, ListView_Chat_bag_Items, 1, ListData(chatBagCells()), 0,
                      kChatBagPerRow, kChatBagSpacing);
}

void UpdateUI_Chat_Bag() {}

// The list is torn down first, while the slot can still find it under the open root.
void CloseUI_Chat_Bag() {
    if (auto* list = bag().find<engine::Widget>(kChatBagListTag)) Cls_MMR_ListView(list);
    bag().close();
}

void SetVisibleUI_Chat_Bag(bool visible) { bag().setVisible(visible); }
std::optional<bool> GetVisibleUI_Chat_Bag() { return bag().visible(); }

ListView_ItemFUNs ListView_Chat_bag_Items() {
    return {.CreateFUN = UI_Chat_bag_Items,
            .CloseFUN = CloseUI_Chat_bag_Items,
            .SetDataFUN = SetDataUI_Chat_bag_Items,
            .UpdateFun = UpdateUI_Chat_bag_Items};
}

// Makes the row at its first request and returns the same row afterwards. With five to a row,
// index 3 starts at cell 10, so a list of ten cells has no row 3 and the result is null.
engine::Widget* UI_Chat_bag_Items(int index, bool) {
    BagRows& r = rows();
    if (auto it = r.made.find(index); it != r.made.end()) return it->second.get();
    const size_t first = static_cast<size_t>(index - 1) * static_cast<size_t>(r.perRow);
    // For an index below 1 the unsigned product above has wrapped round; the index test comes
    // first and rejects it before it is used on the cells.
    if (index < 1 || first >= r.cells.size()) return nullptr;
    engine::Ref<engine::Layout> row = engine::Layout::create();
    float x = 0, height = 0;
    for (size_t k = first; k < first + static_cast<size_t>(r.perRow) && k < r.cells.size(); ++k) {
        engine::Ref<engine::Layout> cell = LoadUI(kChatBagCellLayout);
        if (!cell) {
            engine::logError(kTag, "layout ", kChatBagCellLayout, " is missing: the row is empty");
            break;
        }
        // A layout's root takes the screen's size: the cell is as large as its icon holder.
        if (engine::Node* holder = FindWidByTag(cell.get(), kChatBagCellIconTag, kChatBagCellLayout))
            cell->setContentSize(holder->getContentSize());
        cell->setAnchorPoint({0, 0});
        cell->setPosition(x, 0);
        fillCell(cell.get(), r.cells[k]);
        const engine::Size size = cell->getContentSize();
        x += size.width + r.spacing;
        height = std::max(height, size.height);
        row->addChild(cell.get());
    }
    // The gap after the last cell is taken off again: five cells 100 wide with a spacing of 15
    // give 575 - 15 = 560. A row without cells gets size zero.
    row->setContentSize({x > 0 ? x - r.spacing : 0, height});
    r.made[index] = row;
    return row.get();
}

// The rows are detached while the map still holds its references, so the collected pointers stay
// valid; only then are they let go.
void CloseUI_Chat_bag_Items() {
    std::vector<engine::Node*> made;
    for (auto& [index, row] : rows().made) made.push_back(row.get());
    removeFromParents(made);
    rows().made.clear();
}

// Replaces the cells but leaves made rows as they are until UpdateUI_Chat_bag_Items refills them.
// Data of another type gives an empty list.
void SetDataUI_Chat_bag_Items(const ListData& data, std::optional<int>, std::optional<int> perRow,
                              std::optional<float> spacing) {
    BagRows& r = rows();
    const std::vector<int64_t>* cells = data.get<int64_t>();
    r.cells = cells ? *cells : std::vector<int64_t>();
    // A zero is refused because every row would then start at cell 0 and hold nothing.
    if (perRow && *perRow > 0) r.perRow = *perRow;
    if (spacing) r.spacing = *spacing;
}

// Refills a made row in place from the current cells, and returns false for a row not made yet.
// Once the cells run out, the remaining places become blank.
bool UpdateUI_Chat_bag_Items(int index) {
    BagRows& r = rows();
    const auto it = r.made.find(index);
    if (it == r.made.end()) return false;
    size_t k = static_cast<size_t>(index - 1) * static_cast<size_t>(r.perRow);
    for (const engine::Ref<engine::Node>& cell : it->second->getChildren())
        fillCell(cell.get(), k < r.cells.size() ? r.cells[k++] : kChatBagBlank);
    return true;
}

// Puts the row length and spacing back to their defaults too, and drops the references to made
// rows.
void resetChatPickers() {
    book().release();
    bag().release();
    rows() = BagRows();
}

}  // namespace client
