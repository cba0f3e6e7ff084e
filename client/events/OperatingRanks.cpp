/*
 * Runs the recharge and spending ranking screens through shared functions that take the RankScreen
 * to work on; both screens are function-local statics whose data outlives a close. Opening goes
 * from construct() to open(), which sends the queries, collects the tier lines once and draws from
 * the values held so far. Replies arrive later through answer(), ownTotal() and period(), which
 * store them and redraw what they touch. The tier lists differ: recharge uses an
 * AutoListViewHandler filled by fillChargeTier(), spending a ListItemModule whose items read the
 * rows through g_getPlayerInfoSpeed().
 */
#include "client/events/OperatingRanks.h"

#include <algorithm>
#include <any>
#include <ctime>
#include <memory>

#include "about_activities_4.pb.h"
#include "client/events/EventCells.h"
#include "client/events/EventOrders.h"
#include "client/events/EventScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipData.h"
#include "client/items/ItemBase.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/ranks/RankData.h"
#include "client/ranks/TitleInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr const char* kUnranked = "未上榜";
constexpr const char* kRankCaption = "当前排名:";
constexpr const char* kTierNoteText = "活动结束后自动发放";
// The first rank shown as unranked: 998 still prints as a number, 999 and above print kUnranked.
constexpr int64_t kUnrankedFrom = 999;
constexpr float kDescriptionWidth = 500, kFashionScale = 0.8f, kTierMargin = 4;
// Matched against the first tier's RankinglistType, so the numbers must stay equal to the ones in
// the event data.
enum PreviewKind { kPreviewFashion = 1, kPreviewTitle = 2, kPreviewItem = 3 };

// What tells the twins apart.
struct RankKind {
    const char* layout;
    int family;
    int totalId;  // 28-222's nMainID
    int rankType;
    const char* totalCaption;
    const char* holderCaption;
    // Picks the amount column of the shared row type: writeTierTexts reads it as
    // holder->*kind.amount, so one function serves both rankings.
    int64_t Rank_ListData::*amount;
};
constexpr RankKind kCharge{kRankChargeLayout, 7,  58, Rank_Type::RechargeEvent, "当前充值元宝:", "已充值元宝:",
                           &Rank_ListData::nActiveRechargeYB};
constexpr RankKind kShopping{kRankShoppingLayout, 8,  59, Rank_Type::SpendingEvent, "当前消费元宝:", "已消费元宝:",
                             &Rank_ListData::nActiveCostYB};

struct RankScreen {
    explicit RankScreen(const RankKind& k)
        : kind(k), slot(k.layout, {.logTag = kTag,
                                   .namedLookups = true,
                                   .missing = SlotMissingLine::isMissing("ranking widget"),
                                   .tap = {.enableTouch = true}}) {}
    const RankKind& kind;
    ScreenSlot slot;
    // Borrowed pointers to event lines, sorted by subId; they must not outlive the event data they
    // point into.
    std::vector<const OALine*> tiers;
    // Kept apart from tiers.empty() so that a family without lines is not searched again at the
    // next opening.
    bool tiersCollected = false;
    // In ascending rank order, which holderAt() relies on when it takes a position for a place.
    std::vector<Rank_ListData> rows;
    std::string ownRank = kUnranked;
    // begintime is in seconds since the epoch, duretime in days.
    int64_t ownTotal = 0, begintime = 0, duretime = 0;

    // Leaves the slot alone, which resetRankEvents releases itself. Clearing tiersCollected makes
    // the next opening fetch the line pointers afresh.
    void clearHeld() {
        tiers.clear();
        tiersCollected = false;
        rows.clear();
        ownRank = kUnranked;
        ownTotal = 0;
        begintime = 0;
        duretime = 0;
    }
};

// One instance per ranking; buildList and answer compare addresses with this one to tell which
// kind of list a screen has.
RankScreen& charge() {
    static RankScreen s(kCharge);
    return s;
}
RankScreen& shopping() {
    static RankScreen s(kShopping);
    return s;
}

// The recharge ranking's tier list.
std::unique_ptr<AutoListViewHandler<const OALine*>>& chargeList() {
    static std::unique_ptr<AutoListViewHandler<const OALine*>> list;
    return list;
}
ReleaseHook g_chargeListRelease([] { chargeList().reset(); });

// Gives the first row of the family, or null if there is none; the pointer refers into the
// container behind eventRows().
const OAEventRow* familyRow(int family) {
    for (const OAEventRow& row : eventRows())
        if (row.ntype == family) return &row;
    return nullptr;
}

// Writes the three labels from held values alone, so it can run after whichever reply comes first;
// until then the labels show the defaults or what an earlier opening left.
void drawHeader(RankScreen& s) {
    setLabelText(s.slot.find(kRankOwnRank), kRankCaption + s.ownRank);
    setLabelText(s.slot.find(kRankOwnTotal), s.kind.totalCaption + std::to_string(s.ownTotal));
    setLabelText(s.slot.find(kRankPeriod), rankPeriodText(s.begintime, s.duretime));
}

// Shows the reward of the tier with the lowest subId, as open() has sorted the tiers before
// calling this. Without tiers, or when the reward's data is not found, the labels and the
// preview's own image stay as they were.
void drawPreview(RankScreen& s) {
    if (s.tiers.empty()) return;
    const OALine& first = *s.tiers.front();
    auto* preview = s.slot.find<engine::ImageView>(kRankPreview);
    if (!preview) return;
    // Removed before anything is added, so drawing again on an open screen does not stack a second
    // picture on the first.
    preview->removeChildByTag(kRankPreviewChild);
    engine::Node* label = s.slot.find(kRankFightLabel);
    engine::Node* value = s.slot.find(kRankFightValue);
    const engine::Size size = preview->getContentSize();
    // The position is in the preview's own coordinates, hence half its size; the tag is what lets
    // the next draw find and remove the child.
    auto centre = [&](engine::Node* node) {
        node->setPosition(size.width / 2, size.height / 2);
        preview->addChild(node, 1, kRankPreviewChild);
    };
    switch (first.RankinglistType) {
        case kPreviewFashion: {
            const SuperEquipRecord* fashion =
                SuperEquipDataManage ? SuperEquipDataManage->getSuperEquipOnlyInfo(first.ExhibitionID) : nullptr;
            // Empty in three cases, handled alike below: no manager, no record for the id, or a
            // record without a model.
            const std::optional<int64_t> model = fashion ? fashion->modelId() : std::nullopt;
            if (!model) {
                engine::logDebug(kTag, "the preview's fashion ", first.ExhibitionID, " has no record; left as laid out");
                return;
            }
            // Fashion replaces the preview's own texture, while titles and items are added as a
            // child over it.
            preview->loadTexture(superEquipPicture(*model));
            preview->setScale(kFashionScale);
            setLabelText(value, std::to_string(SuperEquipDataManage->getSuperEquipFightByModelId(first.ExhibitionID)));
            showNode(label, true);
            showNode(value, true);
            break;
        }
        case kPreviewTitle: {
            if (!TitleInfoManage || !TitleInfoManage->find(first.ExhibitionID)) {
                engine::logDebug(kTag, "the preview's title ", first.ExhibitionID, " has no row; left as laid out");
                return;
            }
            engine::Ref<engine::Node> title = CTitleInfo::titlePicture(first.ExhibitionID);
            if (title) centre(title.get());
            // Only the preview's own image is made transparent; hiding the node instead would take
            // the title drawn inside it away too.
            preview->setOpacity(0);
            setLabelText(value, std::to_string(CTitleInfo::titlePower(first.ExhibitionID)));
            showNode(label, true);
            showNode(value, true);
            break;
        }
        case kPreviewItem: {
            const Item_Base_Data* item = findItemBase(first.ExhibitionID);
            if (!item) {
                engine::logDebug(kTag, "the preview's item ", first.ExhibitionID, " has no template; left as laid out");
                return;
            }
            engine::Ref<engine::ImageView> icon =
                engine::ImageView::create("res/img/icon/" + std::to_string(item->IconID) + ".png");
            icon->setAnchorPoint({0.5f, 0.5f});
            centre(icon.get());
            preview->setOpacity(0);
            // An item has no fight value to show, so the label and its number are both hidden.
            showNode(label, false);
            showNode(value, false);
            break;
        }
        default: break;
    }
}

// The tier's holder: the recharge ranking reads the row at position subId, the spending one
// the row of the item's place.
const Rank_ListData* holderAt(const std::vector<Rank_ListData>& rows, int64_t position) {
    // Positions count from 1: with three rows, 3 gives rows[2], while 0 and 4 give null, which the
    // tier shows as having no holder. The pointer holds until the rows are next replaced.
    return position >= 1 && position <= static_cast<int64_t>(rows.size()) ? &rows[static_cast<size_t>(position - 1)]
                                                                          : nullptr;
}

// Without a holder the name and amount are written as empty text rather than skipped, so a tier
// that has lost its holder does not keep the previous player's name.
void writeTierTexts(engine::Widget* item, const OALine& line, const Rank_ListData* holder, const RankKind& kind) {
    auto p = [&](int tag) { return FindWidByTag(item, tag, kRankTierLayout); };
    setLabelText(p(kTierNote), kTierNoteText);
    setLabelText(p(kTierLabel), line.text1);
    setLabelText(p(kTierName), holder ? holder->szName : std::string());
    setLabelText(p(kTierAmount), holder ? kind.holderCaption + std::to_string(holder->*kind.amount) : std::string());
}

void placeTierCells(engine::Widget* item, const OALine& line) {
    std::vector<engine::Node*> holders;
    // The five slots have consecutive tags, 7 to 11.
    for (int n = 0; n < kTierHolders; ++n) holders.push_back(FindWidByTag(item, kTierHolder1 + n, kRankTierLayout));
    fillEventSlots(holders, line.awardItem, lineName(line));
}

engine::Widget* fillChargeTier(engine::Widget* item, const OALine* line) {
    if (!line) return item;
    // A tier widget keeps the reward cells of the line it shows: a new answer rewrites only
    // the holder, and only a widget moved on to another line places its cells again.
    const auto* shown = std::any_cast<const OALine*>(&item->userData());
    // The pointer form of any_cast gives null instead of throwing when userData is empty or of
    // another type, so a fresh widget takes the branch and gets its cells.
    if (!shown || *shown != line) {
        placeTierCells(item, *line);
        item->userData() = line;
    }
    // The place comes from the line's subId, not from the item's position in the list: a line with
    // subId 4 shows the fourth row.
    writeTierTexts(item, *line, holderAt(charge().rows, line->subId), kCharge);
    return item;
}

// A missing layout gives an empty widget rather than null, so the list still gets an item for the
// tier.
engine::Ref<engine::Widget> newTier() {
    engine::Ref<engine::Layout> item = LoadUI(kRankTierLayout);
    if (!item) {
        engine::logError(kTag, "layout \"", kRankTierLayout, "\" is missing; the tier is empty");
        return engine::Widget::create();
    }
    return item;
}

// The spending ranking's tier module: the template is loaded once and kept; an item makes its
// cells at its first fill and keeps them.
const OALine* shoppingTierAt(const ListData& data, int entry) {
    const auto* lines = data.get<const OALine*>();
    return lines && entry >= 1 && entry <= static_cast<int>(lines->size()) ? (*lines)[static_cast<size_t>(entry - 1)]
                                                                            : nullptr;
}

// Declared ahead because the two fill functions read the module's data, while the module is
// constructed from those same functions.
ListItemModule& shoppingTiers();

// First fill of an item: reward cells and texts. Entries count from 1, and the entry itself is the
// place whose holder is shown.
void initShoppingTier(engine::Widget* item, int entry) {
    const OALine* line = shoppingTierAt(shoppingTiers().data(), entry);
    if (!line) return;
    placeTierCells(item, *line);
    writeTierTexts(item, *line, holderAt(g_getPlayerInfoSpeed(), entry), kShopping);
}

// Rewrites the texts alone. The cells can stay because an entry keeps its line as long as the
// collected tiers do not change.
void updateShoppingTier(engine::Widget* item, int entry) {
    const OALine* line = shoppingTierAt(shoppingTiers().data(), entry);
    if (line) writeTierTexts(item, *line, holderAt(g_getPlayerInfoSpeed(), entry), kShopping);
}

ListItemModule& shoppingTiers() {
    static ListItemModule module(kRankTierLayout, initShoppingTier, updateShoppingTier);
    return module;
}

// Builds the tier list anew, taking down the earlier one first so that a repeated init does not
// leave two sets of items in the area.
void buildList(RankScreen& s) {
    auto* area = s.slot.need<engine::Widget>(kRankList);
    if (!area) return;
    if (&s == &charge()) {
        if (chargeList()) chargeList()->release();
        chargeList() = std::make_unique<AutoListViewHandler<const OALine*>>();
        chargeList()->set_items_margin(kTierMargin);
        chargeList()->init(
            area, engine::ScrollDirection::Vertical,
            [](engine::Widget* item, const OALine* const& line) { return fillChargeTier(item, line); },
            [](const OALine* const&) { return newTier(); }, s.tiers);
        return;
    }
    Cls_MMR_ListView(area);
    MMR_ListView_Plus(area, ListView_Rank_ShoppingList, 1, ListData(s.tiers), 1, 1, kTierMargin);
}

// Sends the queries, then draws at once without waiting for replies. The tiers have to be
// collected before drawPreview and buildList, which both read them. Without a family row the
// header is still drawn, and the list is built from whatever tiers are held.
void open(RankScreen& s) {
    netData::stActiveRankCurYB ask;
    ask.set_nmainid(s.kind.totalId);
    send_msg(make_cmd(28, 222), ask);
    sendMsg_QueryRank(s.kind.rankType);
    if (const OAEventRow* row = familyRow(s.kind.family)) {
        g_OrderActivityLabel(s.kind.family, row->id);
        if (!s.tiersCollected) {
            s.tiers = linesOfRow(row->id);
            // Stable, so lines with the same subId keep the order linesOfRow gave them.
            std::stable_sort(s.tiers.begin(), s.tiers.end(),
                             [](const OALine* a, const OALine* b) { return a->subId < b->subId; });
            s.tiersCollected = true;
        }
        if (engine::Node* description = s.slot.find(kRankDescription))
            MMR_EditRichText_Plus(description, row->text1, {}, std::nullopt, std::nullopt, kDescriptionWidth);
        if (auto* title = s.slot.find<engine::ImageView>(kRankTitle))
            title->loadTexture(kEventImageFolder + row->strTitlePath + ".png");
    } else {
        engine::logWarn(kTag, kEventRowTable, " has no row of family ", s.kind.family, "; the ranking shows no tiers");
    }
    drawHeader(s);
    drawPreview(s);
    buildList(s);
}

// Returns null both when the screen is already open and when its layout does not open, so a
// non-null result means a newly opened screen. init runs after the slot has opened because the
// InitUI functions do nothing on a closed one.
engine::Node* construct(RankScreen& s, void (*close)(), void (*init)()) {
    if (s.slot.isOpen()) return nullptr;
    engine::Layout* root = s.slot.open("the ranking screen does not open");
    if (!root) return nullptr;
    s.slot.onTap(kRankEventClose, close);
    init();
    return root;
}

// A reply that comes after the screen was closed is dropped whole; the next opening asks again.
// The rows are stored and sorted before the list is refreshed, since the item fills read them from
// the screen.
void answer(RankScreen& s, const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank) {
    if (!s.slot.isOpen()) return;
    s.ownRank = !myRank || *myRank >= kUnrankedFrom ? std::string(kUnranked) : std::to_string(*myRank);
    s.rows = rows;
    std::stable_sort(s.rows.begin(), s.rows.end(),
                     [](const Rank_ListData& a, const Rank_ListData& b) { return a.rank < b.rank; });
    if (&s == &charge()) {
        // Refills the existing items with the same lines, so fillChargeTier keeps their reward
        // cells and changes the holder texts.
        if (chargeList()) chargeList()->refresh_all_item(s.tiers);
    } else if (auto* area = s.slot.find<engine::Widget>(kRankList)) {
        MMR_ListView_Update(area, ListData(s.tiers));
    }
    drawHeader(s);
}

// Stored even while the screen is closed, so the next opening starts from this total.
void ownTotal(RankScreen& s, int64_t total) {
    s.ownTotal = total;
    if (s.slot.isOpen()) setLabelText(s.slot.find(kRankOwnTotal), s.kind.totalCaption + std::to_string(total));
}

// Also kept while closed; on an open screen the whole header is redrawn from the held values.
void period(RankScreen& s, const netData::stQueryDetailOAInfo_RET& msg) {
    s.begintime = msg.begintime();
    s.duretime = msg.duretime();
    if (s.slot.isOpen()) drawHeader(s);
}

// The tiers and rows are pointers into the static screen and follow later changes; the rank text,
// total and period are copies taken now.
RankEventView viewOf(const RankScreen& s) { return {&s.tiers, &s.rows, s.ownRank, s.ownTotal, s.begintime, s.duretime}; }

}  // namespace

// Dates are in the device's local time zone, and the hour is fixed text, not read from the time.
// The end is the start plus the full length: from 1 March with 3 days, the second date is 4 March.
std::string rankPeriodText(int64_t begintime, int64_t duretime) {
    auto day = [](int64_t seconds) {
        const auto t = static_cast<std::time_t>(seconds);
        std::tm local{};
        localtime_r(&t, &local);
        // With a four-digit year the text takes 21 bytes in UTF-8 plus the terminator, well within
        // the buffer.
        char text[64];
        std::strftime(text, sizeof text, "%Y年%m月%d日0时", &local);
        return std::string(text);
    };
    return day(begintime) + " - " + day(begintime + duretime * kEventDaySeconds);
}

engine::Node* UI_Rank_Charge() { return construct(charge(), CloseUI_Rank_Charge, InitUI_Rank_Charge); }
// On an open screen this repeats the whole of open(), queries included; on a closed one it does
// nothing.
void InitUI_Rank_Charge() {
    if (charge().slot.isOpen()) open(charge());
}
void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank) {
    answer(charge(), rows, myRank);
}
void UpdateSelfCharge(int64_t total) { ownTotal(charge(), total); }
void g_update_ChargeDetailed(const netData::stQueryDetailOAInfo_RET& msg) { period(charge(), msg); }
// The list is released before the slot closes, while the area its items sit in still exists.
// Tiers, rows and totals stay held for the next opening.
void CloseUI_Rank_Charge() {
    if (!charge().slot.isOpen()) return;
    if (chargeList()) chargeList()->release();
    chargeList().reset();
    charge().slot.close();
}
void SetVisibleUI_Rank_Charge(bool visible) { charge().slot.setVisible(visible); }
std::optional<bool> GetVisibleUI_Rank_Charge() { return charge().slot.visible(); }

engine::Node* UI_Rank_Shopping() { return construct(shopping(), CloseUI_Rank_Shopping, InitUI_Rank_Shopping); }
void InitUI_Rank_Shopping() {
    if (shopping().slot.isOpen()) open(shopping());
}
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank) {
    answer(shopping(), rows, myRank);
}
void UpdateSelfShopping(int64_t total) { ownTotal(shopping(), total); }
void g_getPlayerSpendInfo(const netData::stQueryDetailOAInfo_RET& msg) { period(shopping(), msg); }
const std::vector<Rank_ListData>& g_getPlayerInfoSpeed() { return shopping().rows; }
void CloseUI_Rank_Shopping() {
    if (!shopping().slot.isOpen()) return;
    // Clears the items while their area can still be looked up; after the slot closes the tag
    // would find nothing.
    if (auto* area = shopping().slot.find<engine::Widget>(kRankList)) Cls_MMR_ListView(area);
    shopping().slot.close();
}
void SetVisibleUI_Rank_Shopping(bool visible) { shopping().slot.setVisible(visible); }
std::optional<bool> GetVisibleUI_Rank_Shopping() { return shopping().slot.visible(); }

// The order is create, close, set data, update, as the list view takes them by position.
ListView_ItemFUNs ListView_Rank_ShoppingList() {
    return {UI_Rank_ShoppingList, CloseUI_Rank_ShoppingList, SetDataUI_Rank_ShoppingList, UpdateUI_Rank_ShoppingList};
}
void SetDataUI_Rank_ShoppingList(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    shoppingTiers().setData(data, mode, perRow, spacing);
}
engine::Widget* UI_Rank_ShoppingList(int index, bool circular) { return shoppingTiers().create(index, circular); }
// Repeats the first fill on an item that already exists, placing its cells again; an entry that
// has not been built is left alone.
void InitUI_Rank_ShoppingList(int index) {
    if (engine::Widget* item = shoppingTiers().cachedRow(index)) initShoppingTier(item, index);
}
bool UpdateUI_Rank_ShoppingList(int index) { return shoppingTiers().update(index); }
void CloseUI_Rank_ShoppingList() { shoppingTiers().close(); }

// The ids are the totalId values of kCharge and kShopping, the same ones open() sends with 28-222;
// the three have to change together.
void CallBack_28_223(const netData::stActiveRankCurYB_Ret& msg) {
    switch (msg.nmainid()) {
        case 58: UpdateSelfCharge(msg.ncuryb()); break;
        case 59: UpdateSelfShopping(msg.ncuryb()); break;
        default: engine::logDebug(kTag, "28-223 for ", msg.nmainid(), ", which is no ranking; ignored"); break;
    }
}

RankEventView rankChargeView() { return viewOf(charge()); }
RankEventView rankShoppingView() { return viewOf(shopping()); }
engine::Node* rankChargeWidget(int tag) { return charge().slot.find(tag); }
engine::Node* rankShoppingWidget(int tag) { return shopping().slot.find(tag); }
// Null while the recharge list is not built, so callers need not check whether the screen is open.
engine::Widget* rankChargeTier(int entry) { return chargeList() ? chargeList()->get_active_item(entry) : nullptr; }
engine::Widget* rankShoppingTier(int entry) { return shoppingTiers().cachedRow(entry); }

void loadRankEventsModule() { registerHandler("CallBack_28_223", CallBack_28_223); }

// Lists and slots go first and the held data last, because tier widgets refer to the lines and
// rows cleared at the end.
void resetRankEvents() {
    if (chargeList()) chargeList()->release();
    chargeList().reset();
    charge().slot.release();
    shopping().slot.release();
    shoppingTiers().close();
    charge().clearHeld();
    shopping().clearHeld();
}

}  // namespace client
