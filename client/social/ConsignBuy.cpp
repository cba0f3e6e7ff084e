/*
 * Runs the buying screen of the market from one shared Market state. UI_ConsignBuy sends 11-37 and
 * opens the page; CallBack_11_38 gathers the answer's chunks into the list, sorts it after the
 * last one and shows it. Tabs, categories, search and paging change only the browse state and the
 * view, and the draw functions then recompute the visible rows from these. consignBuy notes the
 * index it sent as pending, and CallBack_11_7 uses that to drop the bought listing. The handlers
 * must be registered by loadConsignBuyModule before g_ConsignBuyMsg binds them by name.
 */
#include "client/social/ConsignBuy.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/login/LoginCalls.h"
#include "client/social/ChatHooks.h"
#include "client/social/ConsignSell.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "consign";
constexpr const char* kRegistrar = "g_ConsignBuyMsg";
constexpr const char* kFallbackIcon = "res/img/icon/12001.png";
constexpr int kConsignFunction = 56;
constexpr int kClosedMsg = 200005;
constexpr const char* kClosedText = "即将开放，敬请期待!";
constexpr int kBagFullMsg = 380057, kSearchEmptyMsg = 380154, kSearchNoneMsg = 380155;
constexpr int kReplyBase = 95000;
constexpr float kNameWrap = 263, kPriceWrap = 97;
constexpr int kSearchFontSize = 22;

ScreenSlot& page() {
    static ScreenSlot slot(kConsignBuyLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kConsignBuyLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

enum class View { All, Category, Search };

// The one state behind the screen. The list keeps every downloaded listing; what is shown is
// derived from it by view and browse, except a search, whose hits are stored in browse.search.
struct Market {
    std::vector<ConsignListing> list;
    // Between the opening's request and the chunk that ends its answer: only then are chunks
    // taken, each listing index once.
    bool downloading = false;
    std::unordered_set<int64_t> held;
    ConsignBrowse browse;
    // Kept apart from browse.tab, because a search result is shown with the All tab lit: the tab
    // alone could not tell View::All from View::Search.
    View view = View::All;
    // CallBack_11_7 reads nothing but a code from the answer, so this index is what tells it which
    // listing to remove.
    std::optional<int64_t> pending;
    // The first edit of the search box after an opening empties it.
    bool searchTouched = false;
    std::unique_ptr<AutoListViewHandler<int>> categories;
    std::unique_ptr<AutoListViewHandler<ConsignListing>> listings;
};

Market& market() {
    static Market m;
    // The two list handlers hold list views of the screen: they go with the reset and the exit.
    static ReleaseHook hook([] {
        m.categories.reset();
        m.listings.reset();
    });
    return m;
}

// Each handler is released before it is destroyed. Both pointers may be null, either because the
// lists were never built or because the layout had no place for them.
void releaseLists() {
    Market& m = market();
    if (m.categories) m.categories->release();
    if (m.listings) m.listings->release();
    m.categories.reset();
    m.listings.reset();
}

// Greys or restores a button together with its touch, so its look and its reaction cannot
// disagree. FUN_Shader_Close goes with the enabled state and FUN_Shader_HD with the disabled one.
// A null node or one that is not a widget is ignored.
void setEnabled(engine::Node* node, bool on) {
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return;
    if (on) {
        FUN_Shader_Close(widget);
    } else {
        FUN_Shader_HD(widget);
    }
    widget->setTouchEnabled(on);
}

void setLabel(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}

// The label and the paging buttons of the current view.
void drawPaging() {
    const int pages = consignPageCount();
    const int current = market().browse.page;
    setLabel(kConsignBuyPageLabel,
             pages == 0 ? std::string("0/0") : std::to_string(current) + "/" + std::to_string(pages));
    setEnabled(page().find(kConsignBuyPrev), pages > 0 && current > 1);
    setEnabled(page().find(kConsignBuyNext), pages > 0 && current < pages);
}

void drawListings() {
    Market& m = market();
    if (m.listings) m.listings->refresh_all_item(consignPageListings());
}

// Purchase answers can reach this after the screen was closed, so it checks for the open page
// itself.
void drawPage() {
    if (!page().isOpen()) return;
    drawListings();
    drawPaging();
}

// Refilling every cell is also how the highlight moves: fillCategory compares each cell with
// browse.category, so this must run after each change of the category.
void drawCategories() {
    Market& m = market();
    if (!m.categories) return;
    std::vector<int> cells;
    for (const ConsignCategory& c : kConsignCategories) cells.push_back(c.classification);
    m.categories->refresh_all_item(cells);
}

void drawTabs() {
    const bool all = market().browse.tab == ConsignTab::All;
    if (auto* tab = page().find<engine::ImageView>(kConsignBuyTabAll))
        tab->loadTexture(all ? kConsignTabOn : kConsignTabOff);
    if (auto* tab = page().find<engine::ImageView>(kConsignBuyTabCategory))
        tab->loadTexture(all ? kConsignTabOff : kConsignTabOn);
}

void drawYuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    setLabel(kConsignBuyYuanbao, std::to_string(role ? role->yb : 0));
}

// Back to all listings on page 1, no category, no search.
void showAll() {
    Market& m = market();
    m.browse.tab = ConsignTab::All;
    m.browse.category = -1;
    m.browse.page = 1;
    m.browse.search.clear();
    m.view = View::All;
}

void showCategory(int category) {
    Market& m = market();
    m.browse.category = category;
    m.browse.page = 1;
    m.browse.search.clear();
    m.view = View::Category;
}

// The hint is put into the box as ordinary text, so the first Began after an opening has to clear
// it; later ones leave the player's text alone. On Changed the text is cut to its first six
// characters, counted in UTF-8 characters and not bytes, so a Chinese character is never split.
// setText is called only if the cut removed something.
void onSearchEdit(engine::EditBox* box, engine::EditBox::EditEvent event) {
    Market& m = market();
    if (event == engine::EditBox::EditEvent::Began && !m.searchTouched) {
        m.searchTouched = true;
        box->setText("");
    } else if (event == engine::EditBox::EditEvent::Changed &&
               utf8len(box->getText()) >= kConsignSearchChars) {
        const std::string cut = utf8sub(box->getText(), 1, kConsignSearchChars);
        if (cut != box->getText()) box->setText(cut);
    }
}

void setUpSearchBox() {
    auto* box = page().need<engine::EditBox>(kConsignBuySearchBox);
    if (!box) return;
    box->setText(kConsignSearchHint);
    box->setFontName("Arial");
    box->setFontSize(kSearchFontSize);
    box->setFontColor({g_color.PaleGold.r, g_color.PaleGold.g, g_color.PaleGold.b, 255});
    box->setEditCallback(onSearchEdit);
}

// Fills a cell for a category, and may get one that showed another category before, so label,
// category, tag and highlight are all set again. The touch layer is null when the cell's layout
// failed to load.
engine::Widget* fillCategory(engine::Widget* row, const int& category) {
    auto* cell = dynamic_cast<CConsignBuy01*>(row);
    if (!cell) return row;
    for (const ConsignCategory& c : kConsignCategories)
        if (c.classification == category) cell->setName(c.label);
    cell->category = category;
    if (cell->touchLayer()) cell->touchLayer()->setTag(category);
    cell->setSelect(market().browse.category == category);
    return row;
}

engine::Ref<engine::Widget> makeCategory(const int&) {
    engine::Ref<CConsignBuy01> cell = CConsignBuy01::create();
    CConsignBuy01* raw = cell.get();
    if (raw->touchLayer())
        ScreenSlot::bindTap(raw->touchLayer(), [raw] { consignSelectCategory(raw->category); },
                            {.enableTouch = true});
    return cell;
}

engine::Widget* fillListing(engine::Widget* row, const ConsignListing& listing) {
    if (auto* r = dynamic_cast<CConsignBuy02*>(row)) r->setItemInfo(listing);
    return row;
}

engine::Ref<engine::Widget> makeListing(const ConsignListing&) { return CConsignBuy02::create(); }

// Old handlers are let go first, since they refer to list views of the screen. Each list is built
// only if the layout has its place, which is why the draw functions test the handlers for null.
// The category cells are filled at once; the listing rows wait for the download to end.
void buildLists() {
    Market& m = market();
    releaseLists();
    if (auto* place = page().need<engine::Widget>(kConsignBuyCategoryList)) {
        m.categories = std::make_unique<AutoListViewHandler<int>>();
        m.categories->init(place, engine::ScrollDirection::Vertical, fillCategory, makeCategory, {});
        drawCategories();
    }
    if (auto* place = page().need<engine::Widget>(kConsignBuyItemList)) {
        m.listings = std::make_unique<AutoListViewHandler<ConsignListing>>();
        m.listings->init(place, engine::ScrollDirection::Vertical, fillListing, makeListing, {});
        m.listings->set_items_margin(0);
    }
}

// The listed item's tip: equipment through the equipment tip, other items through the item tip.
void openListingTip(const ConsignListing& listing) {
    if (!listing) return;
    const Item_Base_Data* base = findItemBase(listing->dwItemID);
    if (!base) {
        engine::logWarn(kTag, "listing ", listing->dwIndex, " has no template ", listing->dwItemID,
                        "; no tip");
        return;
    }
    const int type = Item_GetItemTypeByBaseId(listing->dwItemID);
    if (type == g_ItemType.Type_Equip) {
        if (base->dwType != ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
            const DataTable* equip = findDataTable("mydb_item_equip_tbl");
            // The equipment row is looked up on each opening of the tip and stored in the shared
            // listing, as consignListingOf leaves it empty. Treasures (ITEM_TYPE_PRECIOUS) keep it
            // empty, and so does an item without a row in the table.
            if (const DataRow* row = equip ? equip->row(listing->dwItemID) : nullptr)
                listing->_item.E_Attribute = *row;
        }
        PushUI(UI_EquipmentInfoNew_Item(listing->_item,
                                        {.noButtons = false, .lockMode = true, .external = true}));
    } else if (type == g_ItemType.Type_Item) {
        PushUI(UI_ItemInfoView(listing->dwItemID, false, false, std::nullopt, false, &listing->_item));
    }
}

// Builds the current view anew on each call, as a vector of shared pointers to the same listings.
// Nothing is cached, so a listing erased from the list is gone from the All and Category views at
// the next call.
std::vector<ConsignListing> viewOf(const Market& m) {
    switch (m.view) {
        case View::Search: return m.browse.search;
        case View::Category: {
            std::vector<ConsignListing> out;
            for (const ConsignListing& l : m.list)
                if (consignClassification(l->dwItemID) == m.browse.category) out.push_back(l);
            return out;
        }
        case View::All: break;
    }
    return m.list;
}

// Rounds up: 11 listings give (11 + 4) / 5 = 3 pages, 5 give 1, and 0 give 0.
int pagesOf(size_t count) {
    return static_cast<int>((count + kConsignPageSize - 1) / kConsignPageSize);
}

}  // namespace

// The text is inserted as it is, so a caller passing free text, such as an item name, must escape
// it first or its markup would be read as part of the rich text.
std::string consignFontRun(int size, std::string_view colour, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

std::string_view consignQualityColour(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) {
        engine::logWarn(kTag, "template ", templateId, " has no row; its name is white");
        return g_rich_color.White;
    }
    if (std::optional<std::string_view> c = g_rich_quality_color[base->dwMaterialType]) return *c;
    engine::logWarn(kTag, "item ", templateId, " has quality ", base->dwMaterialType,
                    " outside the colour table; drawn in its first colour");
    return *g_rich_quality_color[0];
}

// Copies the fields of one wire item. The seller's dwOnlyId and szPlayerName are not part of it:
// CallBack_11_38 sets them from the enclosing seller record.
Consign_Item_Data consignListingOf(const netData::stConsignItem& item) {
    Consign_Item_Data d;
    d.dwIndex = item.dwindex();
    d.szName = Return_UTF8_Name(item.szname());
    d.dwItemID = item.dwitemid();
    d.dwConsignPrice = item.dwconsignprice();
    d.dwLeftNums = item.dwleftnums();
    d.tLeftTime = item.tlefttime();
    d.btState = item.btstate();
    d.nConsignRate = item.nconsignrate();
    d.dwTradeTime = item.dwtradetime();
    d.gType = item.gtype();
    if (item.has__item()) {
        Item_FillFromWire(d._item, item._item());
        // The equipment row is given when the tip opens (not for treasures).
        d._item.E_Attribute.reset();
    }
    // Done after the optional wire record was copied, since that is where i64ItemID comes from;
    // without a record it keeps its default.
    d._item.id = d._item.i64ItemID;
    return d;
}

std::optional<int64_t> consignClassification(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) return std::nullopt;
    return base->Classification;
}

const std::vector<ConsignListing>& consignMarketList() { return market().list; }
const ConsignBrowse& consignBrowse() { return market().browse; }
std::vector<ConsignListing> consignView() { return viewOf(market()); }
int consignPageCount() { return pagesOf(consignView().size()); }

// Page 3 starts at index (3 - 1) * 5 = 10, so a view of 12 listings gives the last two. A page
// beyond the end gives an empty vector, which CallBack_11_7 relies on to notice that the page has
// run out.
std::vector<ConsignListing> consignPageListings() {
    const std::vector<ConsignListing> view = consignView();
    const size_t first = static_cast<size_t>(std::max(0, market().browse.page - 1)) * kConsignPageSize;
    std::vector<ConsignListing> out;
    for (size_t i = first; i < view.size() && i < first + kConsignPageSize; ++i) out.push_back(view[i]);
    return out;
}

std::optional<int64_t> consignPendingPurchase() { return market().pending; }

engine::Node* UI_ConsignBuy() {
    if (page().isOpen()) return nullptr;
    // Three gates come before any request: the screen must not be open already, Php_Fun_Limit must
    // be 1 or 11, and the optional hook must not report the function as locked. The last two tell
    // the player why nothing opens.
    if (Php_Fun_Limit != 1 && Php_Fun_Limit != 11) {
        pushMsg(kClosedMsg, std::string(kClosedText));
        return nullptr;
    }
    if (const auto& locked = chatHudHooks().lockedFunctionMsg) {
        if (std::optional<int> msg = locked(kConsignFunction)) {
            pushMsg(*msg);
            return nullptr;
        }
    }
    // The request leaves before the layout is opened. If opening fails, downloading is still
    // false, so CallBack_11_38 drops the answer instead of filling a list nobody shows.
    send_msg(make_cmd(11, 37), netData::stQueryAllPlayerConsignmentInfo());
    engine::Node* root = page().open("no market");
    if (!root) return nullptr;
    market().downloading = true;
    market().held.clear();
    ScreenSlot& s = page();
    s.onTap(kConsignBuyClose, CloseUI_ConsignBuy);
    s.onTap(kConsignBuySellTab, [] {
        CloseUI_ConsignBuy();
        PushUI(UI_ConsignSell());
    });
    s.onTap(kConsignBuyBuyTab, [] {});
    s.onTap(kConsignBuyPrev, [] { consignTurnPage(-1); });
    s.onTap(kConsignBuyNext, [] { consignTurnPage(+1); });
    s.onTap(kConsignBuySearchButton, consignSearch);
    Market& m = market();
    // The browse state and the list are cleared before InitUI_ConsignBuy draws from them;
    // otherwise the paging label and the category highlight of the previous visit would show until
    // the download ends.
    showAll();
    m.list.clear();
    m.searchTouched = false;
    InitUI_ConsignBuy();
    return root;
}

void InitUI_ConsignBuy() {
    ScreenSlot& s = page();
    if (!s.isOpen()) return;
    buildLists();
    drawPaging();
    drawYuanbao();
    s.onTap(kConsignBuyTabAll, [] { consignSelectTab(ConsignTab::All); });
    s.onTap(kConsignBuyTabCategory, [] { consignSelectTab(ConsignTab::Category); });
    if (engine::Node* hidden = s.need(kConsignBuyTabHidden)) hidden->setVisible(false);
    drawTabs();
    setUpSearchBox();
}

// Called when the download is complete. It returns to page 1 of all listings, so a tab, category
// or search chosen while chunks were still arriving is given up.
void UpdateUI_ConsignBuy() {
    if (!page().isOpen()) return;
    showAll();
    drawCategories();
    drawPage();
    // Scrolls back to the first row, but only if the page has one to jump to.
    if (Market& m = market(); m.listings && !consignPageListings().empty()) m.listings->jump_to_item(1);
    drawTabs();
}

void UpdateUI_ConsignBuy_YB() {
    if (page().isOpen()) drawYuanbao();
}

// The list handlers go before the page whose list views they hold. With downloading false, chunks
// still on their way are dropped. The pending index is kept, so a purchase can still be answered,
// and the browse state stays until the next opening resets it.
void CloseUI_ConsignBuy() {
    if (!page().isOpen()) return;
    releaseLists();
    market().list.clear();
    market().held.clear();
    market().downloading = false;
    page().close();
}

void SetVisibleUI_ConsignBuy(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ConsignBuy() { return page().visible(); }

void consignTurnPage(int step) {
    Market& m = market();
    const int pages = consignPageCount();
    // The upper bound is at least 1, because std::clamp requires low <= high and an empty view has
    // 0 pages. On page 3 of 3 a step of +1 stays at 3.
    m.browse.page = std::clamp(m.browse.page + step, 1, std::max(1, pages));
    drawPage();
}

void consignSelectTab(ConsignTab tab) {
    Market& m = market();
    if (m.browse.tab == tab) return;
    if (tab == ConsignTab::All) {
        showAll();
    } else {
        m.browse.tab = ConsignTab::Category;
        // The Category tab has no neutral state: it starts with the first entry of
        // kConsignCategories, classification 3.
        showCategory(kConsignCategories[0].classification);
    }
    drawCategories();
    drawPage();
    drawTabs();
}

void consignSelectCategory(int category) {
    Market& m = market();
    if (m.browse.category == category) return;
    showCategory(category);
    drawCategories();
    drawPage();
}

void consignSearch() {
    auto* box = page().find<engine::EditBox>(kConsignBuySearchBox);
    const std::string text = box ? box->getText() : std::string();
    if (text.empty()) {
        pushMsg(kSearchEmptyMsg);
        return;
    }
    Market& m = market();
    std::vector<ConsignListing> found;
    // Searches the whole market list, not the current view, so a chosen category does not narrow
    // it. The match is a plain, case-sensitive substring test on UTF-8 bytes, and the hits keep
    // the order of the list.
    for (const ConsignListing& l : m.list)
        if (l->szName.find(text) != std::string::npos) found.push_back(l);
    m.browse.search = std::move(found);
    m.browse.category = -1;
    m.browse.page = 1;
    m.browse.tab = ConsignTab::All;
    m.view = View::Search;
    drawCategories();
    drawTabs();
    // An empty result is still a valid view: the message is shown, and drawPage then clears the
    // rows and shows "0/0".
    if (m.browse.search.empty()) pushMsg(kSearchNoneMsg);
    drawPage();
}

void consignBuy(int64_t index) {
    Market& m = market();
    // The index is looked up again at the tap, since the listing may have left the list after its
    // row was drawn; then nothing is sent. The bag check comes next, so a full bag costs no
    // request. The listing stays in the list until CallBack_11_7 answers.
    const auto it = std::ranges::find_if(m.list, [index](const ConsignListing& l) {
        return l->dwIndex == index;
    });
    if (it == m.list.end()) return;
    if (PackageInfo.roleBagIsFull()) {
        pushMsg(kBagFullMsg);
        return;
    }
    netData::stConsignBuyItem buy;
    buy.set_dwindex(static_cast<int32_t>(index));
    buy.set_dwnums(1);
    send_msg(make_cmd(11, 6), buy);
    m.pending = index;
}

void CallBack_11_38(const netData::stQueryAllPlayerConsignmentInfoRet& ret) {
    Market& m = market();
    if (!m.downloading) {
        engine::logDebug(kTag, "11-38 with no market download open; dropped");
        return;
    }
    size_t repeated = 0;
    for (const netData::stPlayerConsignmentData& seller : ret.consignmentinfo()) {
        const std::string name = Return_UTF8_Name(seller.szplayername());
        for (const netData::stConsignItem& item : seller.item()) {
            // insert reports false for an index already held, and the listing is skipped and
            // counted. If one chunk brings 7 and 3 and the next 3 and 5, the list holds 7, 3, 5
            // and one repeat is logged.
            if (!m.held.insert(item.dwindex()).second) {
                ++repeated;
                continue;
            }
            auto listing = std::make_shared<Consign_Item_Data>(consignListingOf(item));
            listing->dwOnlyId = seller.dwonlyid();
            listing->szPlayerName = name;
            m.list.push_back(std::move(listing));
        }
    }
    if (repeated) engine::logWarn(kTag, "11-38: ", repeated, " listing(s) already held; not listed twice");
    // Chunks before the last one only fill the list. Sorting and drawing wait for bEnd, so the
    // rows do not jump about while the download runs.
    if (!ret.bend()) return;
    m.downloading = false;
    std::ranges::stable_sort(m.list, {}, [](const ConsignListing& l) { return l->dwIndex; });
    UpdateUI_ConsignBuy();
}

void CallBack_11_7(const netData::stConsignBuyItemRet& ret) {
    const int64_t code = ret.bterrorcode();
    engine::logDebug(kTag, "purchase answered with code ", code);
    // Codes 4 and 5 remove the listing just as success does, but being nonzero they also show
    // their message below. Any other code leaves the list untouched and only shows a message.
    if (code == 0 || code == 4 || code == 5) {
        Market& m = market();
        if (m.pending) {
            const int64_t index = *m.pending;
            auto same = [index](const ConsignListing& l) { return l->dwIndex == index; };
            if (auto it = std::ranges::find_if(m.list, same); it != m.list.end()) m.list.erase(it);
            // The search hits are a separate vector, so erasing from the list does not reach them;
            // the All and Category views are derived from the list and need no such step.
            if (m.view == View::Search) {
                auto& found = m.browse.search;
                if (auto it = std::ranges::find_if(found, same); it != found.end()) found.erase(it);
            }
        }
        // Buying the sixth of 6 listings empties page 2, so the page steps back to 1. One step is
        // enough because one answer removes at most one listing. Page 1 is kept even when empty.
        if (m.browse.page > 1 && consignPageListings().empty()) --m.browse.page;
        // The page and the yuanbao are drawn once a frame, however many answers a read brings.
        markScreenChanged("ConsignBuy_Purchase", [] {
            drawPage();
            UpdateUI_ConsignBuy_YB();
        });
    }
    if (code != 0) pushMsg(sysMsgIdOfCode(kReplyBase, code));
}

// The handlers are found by the names given in loadConsignBuyModule, so the strings in both places
// must match.
void g_ConsignBuyMsg() {
    const std::string batch = std::string("B:") + kRegistrar;
    bindMsg(11, 38, findHandler("CallBack_11_38"), {"CallBack_11_38", batch});
    bindMsg(11, 7, findHandler("CallBack_11_7"), {"CallBack_11_7", batch});
}

engine::Ref<CConsignBuy01> CConsignBuy01::create() {
    engine::Ref<CConsignBuy01> cell = engine::make<CConsignBuy01>();
    cell->ctor();
    return cell;
}

// If the layout is missing, this returns before touch_ is created, and name_ and select_ stay
// null; hence the null checks in the setters and in the list callbacks. The cell takes the size of
// its frame node, or zero size without one.
void CConsignBuy01::ctor() {
    setAnchorPoint({0, 0});
    engine::Ref<engine::Layout> layout = LoadUI(kConsignBuyCellLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kConsignBuyCellLayout, "\" is missing; the cell is empty");
        return;
    }
    layout->setPosition(0, 0);
    addChild(layout.get());
    auto find = [&](int tag) { return FindWidByTag(layout.get(), tag, kConsignBuyCellLayout); };
    name_ = find(kConsignCellName);
    select_ = find(kConsignCellSelect);
    const engine::Node* frame = find(kConsignCellFrame);
    const engine::Size size = frame ? frame->getContentSize() : engine::Size{};
    setContentSize(size);
    layout->setContentSize(size);
    if (auto* label = dynamic_cast<engine::Text*>(name_))
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    touch_ = engine::Layout::create(size);
    touch_->setAnchorPoint({0, 0});
    touch_->setPosition(0, 0);
    // The higher z-order puts the transparent layer above the layout, so it receives taps over the
    // whole cell.
    addChild(touch_.get(), 10);
}

void CConsignBuy01::setName(const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(name_)) label->setString(text);
}

void CConsignBuy01::setSelect(bool on) {
    if (select_) select_->setVisible(on);
}

engine::Ref<CConsignBuy02> CConsignBuy02::create() {
    engine::Ref<CConsignBuy02> row = engine::make<CConsignBuy02>();
    row->ctor();
    return row;
}

void CConsignBuy02::ctor() {
    setAnchorPoint({0, 0});
    engine::Ref<engine::Layout> layout = LoadUI(kConsignBuyRowLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kConsignBuyRowLayout, "\" is missing; the row is empty");
        return;
    }
    layout->setPosition(0, 0);
    addChild(layout.get());
    auto find = [&](int tag) { return FindWidByTag(layout.get(), tag, kConsignBuyRowLayout); };
    name_ = find(kConsignRowName);
    icon_ = find(kConsignRowIcon);
    price_ = find(kConsignRowPrice);
    count_ = find(kConsignRowCount);
    buy_ = find(kConsignRowBuy);
    const engine::Node* frame = find(kConsignRowFrame);
    const engine::Size size = frame ? frame->getContentSize() : engine::Size{};
    setContentSize(size);
    layout->setContentSize(size);
    if (auto* button = dynamic_cast<engine::Widget*>(buy_)) {
        // Bound once per row, while setItemInfo may change the listing later; reading listing_ at
        // the tap makes the button buy what the row shows now.
        ScreenSlot::bindTap(button, [this] {
            if (listing_) consignBuy(listing_->dwIndex);
        }, {.enableTouch = true, .sound = playButtonSound});
    }
}

// Fills a row that may have shown another listing. The listing is stored before the null check, so
// a row given null has no listing to buy even though its old drawing remains.
void CConsignBuy02::setItemInfo(const ConsignListing& listing) {
    listing_ = listing;
    if (!listing) return;
    const Item_Base_Data* base = findItemBase(listing->dwItemID);
    if (!base)
        engine::logWarn(kTag, "listing ", listing->dwIndex, " names template ", listing->dwItemID,
                        " without a row; white name, default icon");
    if (icon_) {
        // A refilled row still has the previous icon as a child, which would otherwise lie under
        // the new one.
        icon_->removeAllChildren();
        const engine::Size size = icon_->getContentSize();
        if (base) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(listing->dwItemID);
            if (cell->bind()) cell->bind()->setVisible(false);
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition(size.width / 2, size.height / 2);
            // The lambda holds the listing by shared pointer, so its tip can still open after the
            // listing was erased from the market list. The cell is made anew on each fill, so its
            // captured listing always matches the row.
            ScreenSlot::bindTap(cell.get(), [listing] { openListingTip(listing); },
                                {.enableTouch = true, .sound = playButtonSound});
            icon_->addChild(cell.get());
        } else {
            engine::Ref<engine::ImageView> plain = engine::ImageView::create(kFallbackIcon);
            plain->setAnchorPoint({0.5f, 0.5f});
            plain->setPosition(size.width / 2, size.height / 2);
            icon_->addChild(plain.get());
        }
    }
    MMR_EditRichText_Plus(name_,
                          consignFontRun(20, consignQualityColour(listing->dwItemID),
                                         RichText_Escape(listing->szName)),
                          "左对齐", std::nullopt, std::nullopt, kNameWrap);
    MMR_EditRichText_Plus(price_,
                          consignFontRun(20, g_rich_color.PaleGold, std::to_string(listing->dwConsignPrice)),
                          "居中", std::nullopt, std::nullopt, kPriceWrap);
    if (auto* count = dynamic_cast<engine::Text*>(count_)) {
        count->setTextHorizontalAlignment(engine::TextHAlignment::Right);
        count->setColor(g_color.White);
        count->setString(std::to_string(listing->dwLeftNums));
    }
    if (buy_) buy_->setName(std::to_string(listing->dwIndex));
}

void loadConsignBuyModule() {
    registerHandler("CallBack_11_38", CallBack_11_38);
    registerHandler("CallBack_11_7", CallBack_11_7);
    registerRegistrar(kRegistrar, g_ConsignBuyMsg);
}

// Goes further than closing: assigning a fresh Market also forgets the pending purchase and the
// browse state.
void resetConsignBuy() {
    page().release();
    releaseLists();
    market() = Market();
}

}  // namespace client
