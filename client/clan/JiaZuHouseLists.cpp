/*
 * Shows who applied for a warehouse good and how a good was distributed, and asks for confirmation
 * before an application. Both lists draw their rows through one row module, and fillRow looks at
 * which page is shown to decide what a row says. The pages open empty and are filled by their
 * update functions once the warehouse has the 6-75 answer. A leader's allocation goes out as 6-71
 * with the bag id the warehouse keeps, and its reply comes back as a message line. The
 * confirmation dialog holds its OK function in the shared state until it closes.
 */
#include "client/clan/JiaZuHouseLists.h"

#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "帮派界面29", "帮派界面28", "帮派界面30", "家族Boss06".
constexpr int kApplyClose = 74901, kOneKey = 74902, kApplyRows = 74903;
constexpr int kDisClose = 74801, kDisRows = 74802, kDisLeft = 74803;
constexpr int kRowName = 75002, kRowPosition = 75003, kRowValue = 75004, kRowKind = 75005, kRowAlloc = 75006;
constexpr int kTipsText = 75601, kTipsOk = 75602, kTipsCancel = 75603;
// The 6-71 reply code that shows no message line.
constexpr int kSilentCode = 4;
constexpr const char* kLightGold = "/dj";

ScreenSlot& applyPage() {
    static ScreenSlot slot("帮派界面29", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& disPage() {
    static ScreenSlot slot("帮派界面28", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tipsPage() {
    static ScreenSlot slot("家族Boss06", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                        .tap = {.enableTouch = true}});
    return slot;
}

struct HouseState {
    // Goods still to be given out, from the last update of the applicant list; 0 from opening
    // until the answer arrives.
    int itemsLeft = 0;
    // Belongs to the open tips dialog and is emptied when that closes.
    std::function<void()> onOk;
};
HouseState& state() {
    static HouseState s;
    return s;
}

// A page without a visibility value counts as not shown, and so does one that is open but hidden.
bool shownOpen(const ScreenSlot& slot) { return slot.visible().value_or(false); }

bool viewerIsLeader() {
    const JiaZu_Menber_Data* me = ownClanMember();
    // Without an own member record the viewer is treated as an ordinary member and gets no
    // allocation controls.
    return me && me->btClanPower == kClanLeader;
}

// Declared ahead because fillRow reads the module's data while the module is built with fillRow.
ListItemModule& rows();

void text(engine::Node* row, int tag, const std::string& value, float width) {
    clanRich(FindWidByTagEx(row, tag), kLightGold + value, kClanCentred, width);
}

void fillRow(engine::Widget* row, int entry) {
    const JiaZuApplyRows* list = rows().data().get<netData::stClanBossApplyInfo>();
    // Also covers a module that holds no applicant data; the index is 1-based, so entry 1 reads
    // element 0.
    if (!list || entry < 1 || entry > static_cast<int>(list->size())) return;
    const netData::stClanBossApplyInfo& info = (*list)[static_cast<size_t>(entry - 1)];
    const std::string name = Return_UTF8(info.szname());
    // Looked up by the converted name, before clanShownName and the escaping change it for
    // display. An applicant not found in the member list leaves the position empty, and in the
    // applicant list the contribution too.
    const JiaZu_Menber_Data* member = GetJiaZuMenberInfo(name);
    text(row, kRowName, RichText_Escape(clanShownName(name)), 200);
    text(row, kRowPosition, member ? JiaZu_POWER(member->btClanPower) : std::string(), 150);
    engine::Node* kind = FindWidByTagEx(row, kRowKind);
    auto* alloc = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRowAlloc));
    if (shownOpen(applyPage())) {
        text(row, kRowValue, member ? std::to_string(member->DayContribution) : std::string(), 188);
        // Both conditions are needed: a leader with 2 goods left gets the button, a leader with 0
        // left or another member with 2 does not.
        const bool mayAllocate = viewerIsLeader() && state().itemsLeft > 0;
        if (alloc) {
            alloc->setVisible(mayAllocate);
            alloc->setTouchEnabled(mayAllocate);
            // The name is copied into the tap because the list data may be replaced later, while
            // the bag id is read at the tap. The false marks an allocation to this one member.
            ScreenSlot::bindTap(alloc, [name] { g_sendMsgDisJiaZuItem(g_getBagIDJiaZuHouseItem(), name, false); });
        }
        // The kind text makes room for the allocation button in this row.
        if (kind && mayAllocate) kind->setVisible(false);
    }
    // The same value column holds the number here and the day's contribution in the applicant
    // list; this branch runs second, so its text stays if both pages are shown.
    if (shownOpen(disPage())) {
        text(row, kRowValue, std::to_string(info.nnum()), 188);
        if (kind) kind->setVisible(true);
        text(row, kRowKind, jiaZuAllocKindText(info.ntype()), 200);
    }
}

ListItemModule& rows() {
    static ListItemModule module("帮派界面30", fillRow);
    return module;
}

// Rows are made anew for each answer, as the module has no separate refresh function and fillRow
// writes a row completely.
void rebuild(engine::Widget* list, const JiaZuApplyRows& data) {
    if (!list) return;
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_JiaZu_Application_Items, 1, ListData(data), 1, 1);
}

void tearDown(engine::Widget* list) {
    if (list) Cls_MMR_ListView(list);
}

}  // namespace

std::string jiaZuAllocKindText(int kind) {
    switch (kind) {
        case 0: return "未分配";
        case 1: return "族长分配";
        case 2: return "随机分配";
        case 3: return "未获取";
        default: return {};
    }
}

// The parameter goes unused: the answer to the look-up sent at the same tap brings the rows.
engine::Node* UI_JiaZu_ApplyList(const JiaZuApplyRows&) {
    if (applyPage().isOpen()) return nullptr;
    engine::Node* root = applyPage().open("the warehouse applicant list does not open");
    if (!root) return nullptr;
    applyPage().onTap(kApplyClose, CloseUI_JiaZu_ApplyList);
    // Names no member and sets the one-key flag, which makes the request cover the good as a
    // whole.
    applyPage().onTap(kOneKey, [] { g_sendMsgDisJiaZuItem(g_getBagIDJiaZuHouseItem(), std::nullopt, true); });
    // A count left from another good must not offer allocation before this good's answer is in.
    state().itemsLeft = 0;
    return root;
}

void UpdateUI_JiaZu_ApplyList(const JiaZuApplyRows& list, int itemsLeft) {
    if (!applyPage().isOpen()) return;
    // Set before the rows are rebuilt, because fillRow reads it to decide on the allocation
    // button.
    state().itemsLeft = itemsLeft;
    auto* view = applyPage().find<engine::Widget>(kApplyRows);
    tearDown(view);
    if (auto* oneKey = applyPage().find<engine::Widget>(kOneKey)) {
        // With no applicants there is nobody to allocate to, so even the leader does not see the
        // button.
        const bool shown = viewerIsLeader() && !list.empty();
        oneKey->setVisible(shown);
        oneKey->setTouchEnabled(shown);
    }
    rebuild(view, list);
}

void CloseUI_JiaZu_ApplyList() {
    if (!applyPage().isOpen()) return;
    state().itemsLeft = 0;
    // The rows are removed while the page still exists and its list can be found.
    tearDown(applyPage().find<engine::Widget>(kApplyRows));
    applyPage().close();
}

void SetVisibleUI_JiaZu_ApplyList(bool shown) { applyPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_ApplyList() { return applyPage().visible(); }
int g_getJiaZuItemLeftNum() { return state().itemsLeft; }

// Has no count to reset and no allocation taps; it is opened, closed and filled independently of
// the applicant list.
engine::Node* UI_JiaZu_DisList(const JiaZuApplyRows&) {
    if (disPage().isOpen()) return nullptr;
    engine::Node* root = disPage().open("the warehouse distribution list does not open");
    if (!root) return nullptr;
    disPage().onTap(kDisClose, CloseUI_JiaZu_DisList);
    return root;
}

void UpdateUI_JiaZu_DisList(const JiaZuApplyRows& list, int itemsLeft) {
    if (!disPage().isOpen()) return;
    rebuild(disPage().find<engine::Widget>(kDisRows), list);
    clanRich(disPage().need(kDisLeft), std::string(kLightGold) + "物品当前剩余数量:" + std::to_string(itemsLeft),
             kClanCentred, 358);
}

void CloseUI_JiaZu_DisList() {
    if (!disPage().isOpen()) return;
    tearDown(disPage().find<engine::Widget>(kDisRows));
    disPage().close();
}

std::optional<bool> GetVisibleUI_JiaZu_DisList() { return disPage().visible(); }

engine::Widget* UI_JiaZu_Application_Items(int index, bool circular) { return rows().create(index, circular); }
void CloseUI_JiaZu_Application_Items() { rows().close(); }
void SetDataUI_JiaZu_Application_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                       std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_Application_Items(int index) { return rows().update(index); }
ListView_ItemFUNs ListView_JiaZu_Application_Items() {
    return {UI_JiaZu_Application_Items, CloseUI_JiaZu_Application_Items, SetDataUI_JiaZu_Application_Items,
            UpdateUI_JiaZu_Application_Items};
}

void g_sendMsgDisJiaZuItem(int64_t bagId, const std::optional<std::string>& name, bool oneKey) {
    netData::stQueryAllocCBItem alloc;
    // Cast to whatever integer type the message field has, so the id must fit that type.
    alloc.set_nbagid(static_cast<decltype(alloc.nbagid())>(bagId));
    alloc.set_szname(name ? Return_ASC(*name) : std::string(" "));
    alloc.set_bonekey(oneKey);
    send_msg(make_cmd(6, 71), alloc);
}

void CallBack_6_71(const netData::stQueryAllocCBItem& msg) {
    // Any other code, success included, is turned into a line by adding it to the allocation
    // messages' base through sysMsgIdOfCode.
    if (msg.thecode() == kSilentCode) return;
    pushMsg(sysMsgIdOfCode(kClanAllocBase, msg.thecode()));
}

engine::Node* UI_JiaZu_ApplyTips(const std::string& tip, std::function<void()> onOk) {
    if (tipsPage().isOpen()) return nullptr;
    engine::Node* root = tipsPage().open("the clan tips dialog does not open");
    if (!root) return nullptr;
    // Stored after the page has opened, so a failed opening leaves no function behind that holds
    // on to its captures.
    state().onOk = std::move(onOk);
    clanRich(tipsPage().need(kTipsText), kLightGold + tip, kClanCentred, 393);
    tipsPage().onTap(kTipsOk, [] {
        // A copy is run because the function may itself close the dialog, which empties
        // state().onOk while it would still be executing.
        std::function<void()> ok = state().onOk;
        // An empty std::function throws when called, so a dialog without an action just closes.
        if (ok) ok();
        // The dialog is still open while the action runs, so an action that asks for another tips
        // dialog gets null.
        CloseUI_JiaZu_ApplyTips();
    });
    tipsPage().onTap(kTipsCancel, CloseUI_JiaZu_ApplyTips);
    return root;
}

void CloseUI_JiaZu_ApplyTips() {
    if (!tipsPage().isOpen()) return;
    // Releases what the function captured. Cancel comes this way too, without having run it.
    state().onOk = nullptr;
    tipsPage().close();
}

void UpdateUI_JiaZu_ApplyTips() {}
void SetVisibleUI_JiaZu_ApplyTips(bool shown) { tipsPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_ApplyTips() { return tipsPage().visible(); }

void loadJiaZuApplyListModule() { registerHandler("CallBack_6_71", CallBack_6_71); }

// Forgets the count and the pending OK function; the three pages themselves are not closed here.
void resetJiaZuHouseLists() { state() = {}; }

}  // namespace client
