/*
 * Shows the clan's won goods as a list and lets a member apply for one, look at its applicants or
 * look at its distribution. Message 6-73 replaces the goods in Player_JiaZu_Data, and the open
 * page is then marked for a redraw that reads them from there. The list hands 1-based indexes to
 * makeRow for new rows and to refreshRow for existing ones, and RowState remembers which good a
 * row stands for. Taps send 6-70 or 6-74; the 6-75 answer is kept in state() and drawn by the
 * applicant and distribution lists.
 */
#include "client/clan/JiaZuHouse.h"

#include <map>

#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// "帮派界面26".
constexpr int kList = 74602, kEmptyHint = 74603, kContribution = 74604;
// "帮派界面27".
constexpr int kCellPlace = 74652, kName = 74653, kApplyNum = 74654, kCountdown = 74655, kApply = 74656,
              kView = 74657, kDistribution = 74658, kNoneLeft = 74659;
// Tag of the item cell inside its place node; makeRow adds and removes the cell under it and
// cellOf finds it again.
constexpr int kCellTag = 1;
constexpr int kNameSize = 20;
constexpr float kNameWidth = 200;
constexpr float kShortWidth = 160;
constexpr const char* kItemTable = "mydb_item_base_tbl";

// Built on first use and kept for the run of the program; the timers of the rows are created and
// deleted through this slot.
ScreenSlot& page() {
    static ScreenSlot slot("帮派界面26", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// The entry a row was made for, and its countdown (0: none running).
struct RowState {
    // A copy, not a reference: HouseInfo is reassigned by 6-73, and refreshRow compares this older
    // entry with the new one.
    netData::stClanBossItem entry;
    int timer = 0;
};

struct HouseState {
    JiaZuApplyRows applicants;
    int left = 0;
    // Bag id of the good whose applicants were last opened; the allocation requests of the
    // applicant list read it when they are tapped.
    int64_t selectedBag = 0;
    // Keyed by the 1-based list index, so after new goods arrive the same key can belong to
    // another good.
    std::map<int, RowState> rows;
};
HouseState& state() {
    static HouseState s;
    return s;
}

const std::vector<netData::stClanBossItem>& goods() { return Player_JiaZu_Data().HouseInfo; }

// Contribution an application stakes, from the item table; 0 when the table, the row or both are
// not found, and the confirmation text then says 0.
int64_t applyConsume(int64_t itemId) {
    const DataTable* table = findDataTable(kItemTable);
    const DataRow* row = table ? table->row(itemId) : nullptr;
    return row ? row->integer("ApplyConsume") : 0;
}

std::string_view qualityColour(int quality) {
    const std::optional<std::string_view> colour = g_rich_quality_color[quality];
    // Entry 0 is the fallback and is read without a check, so the colour table must have it.
    return colour ? *colour : *g_rich_quality_color[0];
}

void show(engine::Node* row, int tag, bool shown) {
    if (engine::Node* node = FindWidByTagEx(row, tag)) node->setVisible(shown);
}

// The text is worked out afresh from the start time and the clock on each call, so a late or
// skipped tick does not add up to an error.
void drawCountdown(engine::Node* row, int64_t dwTime) {
    clanRich(FindWidByTagEx(row, kCountdown), "/dj" + clanHouseCountdown(dwTime, engine::clock().epochSeconds()),
             kClanCentred, kShortWidth);
}

void stopCountdown(RowState& r) {
    // 0 means no countdown runs, which makes a second call harmless to the page's other timers.
    if (r.timer == 0) return;
    page().deleteTimer(r.timer);
    r.timer = 0;
}

// Null when the row has no place node, no child under the tag, or a child that is not a CBagCell.
CBagCell* cellOf(engine::Node* row) {
    engine::Node* place = FindWidByTagEx(row, kCellPlace);
    return place ? dynamic_cast<CBagCell*>(place->getChildByTag(kCellTag)) : nullptr;
}

// What follows the entry's changing values: the applicants, the distribution and none left.
void drawState(engine::Widget* row, RowState& r) {
    const netData::stClanBossItem& e = r.entry;
    clanRich(FindWidByTagEx(row, kApplyNum), "/dj申请人数:" + std::to_string(e.napplynum()), kClanCentred,
             kShortWidth);
    // The cell was built with the count of that moment, so a changed count is written into its
    // number text here.
    if (CBagCell* cell = cellOf(row)) {
        if (engine::Text* num = cell->num()) num->setString(Return_BigNum(static_cast<double>(e.ncount())));
    }
    show(row, kDistribution, e.balloc());
    // An allocated good has no application window left to count down: the line is hidden and its
    // timer ended.
    if (e.balloc()) {
        show(row, kCountdown, false);
        stopCountdown(r);
    }
    // At a count of 0 the apply and view buttons give way to the none-left mark; at 1 or more it
    // is the other way round.
    const bool noneLeft = e.ncount() <= 0;
    show(row, kApply, !noneLeft);
    show(row, kView, !noneLeft);
    show(row, kNoneLeft, noneLeft);
}

// The ids are captured by value, because the entry passed in lives in the row state and can be
// overwritten before a tap comes.
void bindActions(engine::Widget* row, const netData::stClanBossItem& e) {
    const int64_t bag = e.nbagid();
    const int64_t item = e.nitemid();
    if (auto* apply = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kApply))) {
        ScreenSlot::bindTap(apply, [bag, item] {
            const std::string text = "申请该物品需要" + std::to_string(applyConsume(item)) +
                                     "点个人贡献，若未成功获得该物品，申请消耗个人贡献将全部返还。";
            // Nothing is sent at the tap itself: the request runs from the dialog's OK, and Cancel
            // drops it.
            PushUI(UI_JiaZu_ApplyTips(text, [bag, item] { g_sendMsgGetBossItem(bag, item); }));
        }, {.enableTouch = true});
    }
    if (auto* view = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kView))) {
        ScreenSlot::bindTap(view, [bag] {
            // Kind 0 asks for the applicants. The rows passed to the list below are not drawn; it
            // fills when 6-75 answers.
            g_sendMsgLookBossItem(0, bag);
            PushUI(UI_JiaZu_ApplyList(state().applicants));
            // The applicant list's allocation taps take their bag id from here, so it must name
            // this good before one of them can be tapped.
            state().selectedBag = bag;
        }, {.enableTouch = true});
    }
    if (auto* dis = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kDistribution))) {
        ScreenSlot::bindTap(dis, [bag] {
            // Kind 1 asks for the distribution. selectedBag stays as it is, since the distribution
            // list sends no allocation.
            g_sendMsgLookBossItem(1, bag);
            PushUI(UI_JiaZu_DisList(state().applicants));
        }, {.enableTouch = true});
    }
}

// A new row for the entry: cell, name, countdown and actions of that entry, then its state.
void makeRow(engine::Widget* row, int entry) {
    const auto& list = goods();
    // Indexes start at 1: with 3 goods, 1 to 3 are drawn and 0 or 4 leave the row untouched.
    if (entry < 1 || entry > static_cast<int>(list.size())) return;
    HouseState& s = state();
    auto old = s.rows.find(entry);
    // The old countdown must end before the state is overwritten, as its timer id is kept nowhere
    // else.
    if (old != s.rows.end()) stopCountdown(old->second);
    RowState& r = s.rows[entry];
    r = RowState{list[static_cast<size_t>(entry - 1)], 0};
    const netData::stClanBossItem& e = r.entry;
    if (engine::Node* place = FindWidByTagEx(row, kCellPlace)) {
        // A reused row still holds the previous good's cell; without the removal two cells would
        // lie on each other under one tag.
        place->removeChildByTag(kCellTag);
        engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(e.nitemid(), false, e.ncount());
        if (cell) place->addChild(cell.get(), 1, kCellTag);
    }
    const Item_Base_Data* base = findItemBase(e.nitemid());
    const std::string name = base ? base->szName : std::string();
    // The name is escaped so that its characters are not read as rich text codes. An item missing
    // from the table gets an empty name in the colour of quality 0.
    clanRich(FindWidByTagEx(row, kName),
             clanRun(qualityColour(base ? base->nQuality : 0), kNameSize, RichText_Escape(name)), kClanLeft,
             kNameWidth);
    // A reused row may have had its line hidden by an allocated good, so it is shown again before
    // drawState decides.
    show(row, kCountdown, true);
    // The timer can outlast the row widget, so it holds a handle and skips the drawing when the
    // handle gives null.
    const engine::NodeHandle handle(row);
    const int64_t start = static_cast<int64_t>(e.dwtime());
    r.timer = page().timer(
        [handle, start] {
            if (engine::Node* widget = handle.get()) drawCountdown(widget, start);
        },
        1.0, std::nullopt, "家族仓库倒计时");
    bindActions(row, e);
    // Comes after the timer is stored, because for an allocated good drawState hides the line and
    // stops that timer again.
    drawState(row, r);
}

// An existing row: a new entry at its index gets a new row, the same entry updates in place.
void refreshRow(engine::Widget* row, int entry) {
    // The bag id decides whether the row still shows the same good. If row 2 held bag 15 and the
    // new list has bag 18 there, cell, name, countdown and taps are all rebuilt; if it is still
    // bag 15, the count, applicants and buttons change and the countdown runs on.
    const auto& list = goods();
    if (entry < 1 || entry > static_cast<int>(list.size())) return;
    auto it = state().rows.find(entry);
    const netData::stClanBossItem& now = list[static_cast<size_t>(entry - 1)];
    if (it == state().rows.end() || it->second.entry.nbagid() != now.nbagid()) {
        makeRow(row, entry);
        return;
    }
    // Stored before the drawing, since drawState reads the entry from the row state.
    it->second.entry = now;
    drawState(row, it->second);
}

ListItemModule& rowModule() {
    static ListItemModule module("帮派界面27", makeRow, refreshRow);
    return module;
}

void drawEmptyHint() {
    if (engine::Node* hint = page().find(kEmptyHint)) hint->setVisible(goods().empty());
}

// The open warehouse is drawn once a frame, from the last goods.
void markHouseChanged() {
    if (page().isOpen()) markScreenChanged("UpdateUI_JiaZu_House", UpdateUI_JiaZu_House);
}

}  // namespace

std::string clanHouseCountdown(int64_t dwTime, int64_t now) {
    // Seconds until start plus 86400. A start at 1000 seen at 83739 leaves 3661, which becomes 1
    // hour, 1 minute and 1 second: "1:1:1", without leading zeros.
    const int64_t left = dwTime + kClanHouseWindow - now;
    // A closed window gives "00:00", and so does a start that lies after the device's time, where
    // more than a full window would seem to be left.
    if (left <= 0 || left > kClanHouseWindow) return "00:00";
    const int64_t hours = left > 3600 ? left / 3600 : 0;
    int64_t rest = left - hours * 3600;
    const int64_t minutes = rest > 60 ? rest / 60 : 0;
    rest -= minutes * 60;
    if (hours == 0 && minutes == 0 && rest == 0) return "00:00";
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(rest);
}

const JiaZuApplyRows& jiaZuHouseApplicants() { return state().applicants; }
int jiaZuHouseLeft() { return state().left; }

// Gives null both when the page is already open and when it cannot be opened, so a caller gets a
// node for a fresh page.
engine::Node* UI_JiaZu_House() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan warehouse does not open");
    if (!root) return nullptr;
    InitUI_JiaZu_House();
    return root;
}

void InitUI_JiaZu_House() {
    if (!page().isOpen()) return;
    if (auto* list = page().need<engine::Widget>(kList)) {
        // The list is emptied first so that a repeated call does not put a second set of rows on
        // it.
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_JiaZu_House_Items, 1, ListData(goods()), 1, 1);
    }
    drawEmptyHint();
    Update_JiaZu_MyCurrentContribution();
}

void UpdateUI_JiaZu_House() {
    if (!page().isOpen()) return;
    // Updates the existing list instead of rebuilding it, which lets refreshRow keep rows and
    // countdowns whose good has not changed.
    if (auto* list = page().need<engine::Widget>(kList)) MMR_ListView_Update(list, ListData(goods()));
    drawEmptyHint();
    Update_JiaZu_MyCurrentContribution();
}

void CloseUI_JiaZu_House() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    state().applicants.clear();
    // Indexes of this opening mean nothing to the next one; with the map empty, makeRow starts
    // every row as new.
    state().rows.clear();
    page().close();
}

void SetVisibleUI_JiaZu_House(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_House() { return page().visible(); }

void Update_JiaZu_MyCurrentContribution() {
    if (!page().isOpen()) return;
    clanRich(page().need(kContribution),
             "/dj" + std::to_string(Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution), kClanCentred,
             kShortWidth);
}

engine::Widget* UI_JiaZu_House_Items(int index, bool circular) { return rowModule().create(index, circular); }
void CloseUI_JiaZu_House_Items() { rowModule().close(); }
void SetDataUI_JiaZu_House_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    rowModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_House_Items(int index) { return rowModule().update(index); }
ListView_ItemFUNs ListView_JiaZu_House_Items() {
    return {UI_JiaZu_House_Items, CloseUI_JiaZu_House_Items, SetDataUI_JiaZu_House_Items, UpdateUI_JiaZu_House_Items};
}

void InitUI_JiaZu_House_Items(int index) {
    if (engine::Widget* row = rowModule().cachedRow(index)) makeRow(row, index);
}

void g_sendMsgGetBossItem(int64_t bagId, int64_t itemId) {
    netData::stQueryCBApplyItem ask;
    // Ids are 64-bit in the client but 32-bit in the message, so they have to fit 32 bits.
    ask.set_nbagid(static_cast<int32_t>(bagId));
    ask.set_nitemid(static_cast<int32_t>(itemId));
    send_msg(make_cmd(6, 70), ask);
}

void g_sendMsgLookBossItem(int kind, int64_t bagId) {
    netData::stQueryCBAppliedInfo ask;
    ask.set_ntype(kind);
    ask.set_nbagid(static_cast<int32_t>(bagId));
    send_msg(make_cmd(6, 74), ask);
}

int64_t g_getBagIDJiaZuHouseItem() { return state().selectedBag; }

void CallBack_6_73(const netData::stSendCBBagInfo& msg) {
    // The whole list is replaced, open page or not, so a later opening shows the last goods
    // received.
    Player_JiaZu_Data().HouseInfo.assign(msg.iteminfo().begin(), msg.iteminfo().end());
    markHouseChanged();
}

void CallBack_6_70(const netData::stQueryCBApplyItem& msg) {
    // Code 0 asks for a redraw from the kept goods; changed counts arrive with 6-73. The message
    // line is pushed for success and refusal alike.
    if (msg.thecode() == 0) markHouseChanged();
    pushMsg(sysMsgIdOfCode(kClanHouseApplyBase, msg.thecode()));
}

void CallBack_6_75(const netData::stSendCBAppliedInfo& msg) {
    state().applicants.assign(msg.applyinfo().begin(), msg.applyinfo().end());
    state().left = msg.nleft();
    // The open applicant and distribution lists are drawn once a frame, from the last answer.
    markScreenChanged("JiaZu_House_Applicants", [] {
        UpdateUI_JiaZu_DisList(state().applicants, state().left);
        UpdateUI_JiaZu_ApplyList(state().applicants, state().left);
    });
}

void loadJiaZuHouseModule() {
    registerHandler("CallBack_6_73", CallBack_6_73);
    registerHandler("CallBack_6_70", CallBack_6_70);
    registerHandler("CallBack_6_75", CallBack_6_75);
}

void resetJiaZuHouse() { state() = HouseState{}; }

}  // namespace client
