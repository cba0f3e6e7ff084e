/*
 * Sells two funds, one paid out by login days and one by player level, and lets the player claim
 * their reward rows. One shared state holds what 28-113 last sent; the page, the reward list and
 * the red dot are worked out from it, while taps only send requests and leave it unchanged. The
 * reward list draws from its own copy of the fund it was opened for, so that copy must be set
 * before the list is drawn and renewed when new data arrives. Closing the list also drops its row
 * handler.
 */
#include "client/activities/Funds.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareState.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kPageLayout = "新奖励01";
constexpr const char* kListLayout = "新奖励02";
constexpr const char* kRowLayout = "新奖励03";
// The page: per fund price, price label, buy button (caption), bought mark, dot, list button.
struct FundWidgets {
    int price, priceLabel, buy, bought, dot, list;
};
constexpr FundWidgets kLoginWidgets{11, 12, 13, 14, 15, 16};
constexpr FundWidgets kLevelWidgets{21, 22, 23, 24, 25, 26};
constexpr int kBuyCaption = 131, kLevelFinished = 27, kLevelNormalMark = 28, kDecorationA = 31, kDecorationB = 32;
constexpr double kDecorationTurn = 45;  // degrees a second
// The reward list.
constexpr int kListClose = 2, kListRules = 3, kListTitle = 4, kListRows = 5, kListRulesImage = 6;
constexpr int kRowText = 2, kRowSlotFirst = 3, kRowClaim = 8, kRowClaimCaption = 81, kRowMark = 9, kRowHighlight = 10;
constexpr int kRowSlots = 5;
constexpr float kRowTextWidth = 400;
constexpr int kCatcherTag = 9901;

ScreenSlot& page() {
    static ScreenSlot slot(kPageLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("funds widget")});
    return slot;
}
ScreenSlot& list() {
    static ScreenSlot slot(kListLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("fund list widget")});
    return slot;
}

// The login and level funds keep these starting values until 28-113 overwrites their price, bought
// flag and claim mask. The list's fund is a copy, not a pointer, so changes to the two funds reach
// it only through UpdateUI_FoudRewardInfo.
struct Funds {
    Fund_Data login{kLoginFund, 3, 100, 0};
    Fund_Data level{kLevelFund, 3, 200, 1};
    int64_t loginDays = 0;
    // Counted by InitUI_NewFoud, so it is 0 until the page has been opened; UpdateUI_NewFoud reads
    // it only while the page is open.
    int loginRows = 0;
    double angle = 0;
    // The reward list's fund and days.
    Fund_Data shown;
    int64_t shownDays = 0;
    // Doubles as the sign that the list has been built: UpdateUI_FoudRewardInfo creates the
    // handler when this is null and refreshes it otherwise.
    std::unique_ptr<AutoListViewHandler<const DataRow*>> rows;
};

Funds& funds() {
    static Funds f;
    static ReleaseHook hook([] { f.rows.reset(); });
    return f;
}

// Collects pointers into the loaded table, so they must not outlive its rows. The stable sort
// keeps table order between rows of equal _Index, and a missing table gives an empty result.
std::vector<const DataRow*> fundRows(int type) {
    std::vector<const DataRow*> out;
    if (const DataTable* table = findDataTable(kFundTable))
        for (const auto& [id, row] : table->rows)
            if (row.integer("_Type") == type) out.push_back(&row);
    std::stable_sort(out.begin(), out.end(),
                     [](const DataRow* a, const DataRow* b) { return a->integer("_Index") < b->integer("_Index"); });
    return out;
}

// Without a player or its attributes the level is 0, so level rows with a condition above 0 count
// as not reached.
int64_t playerLevel() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role->Attribute->Level : 0;
}
int64_t playerYuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->yb : 0;
}

bool rowClaimed(const Fund_Data& fund, int64_t index) {
    // The claim mask covers indexes 0 to 31. Anything outside counts as unclaimed, which also
    // keeps the subscript below within that range.
    if (index < 0 || index >= 32) return false;
    return maskElements(fund.nGotValue)[static_cast<size_t>(index)] == 1;
}

// Every row of the fund claimed: the mask equals 2^rows - 1, compared in 64 bits.
bool allClaimed(const Fund_Data& fund, int rows) {
    // With 7 rows full is (1 << 7) - 1 = 127, so a mask of 127 is complete and 63 is not. This
    // relies on row indexes running from 0 without gaps. Shifting a 64-bit value by 64 is
    // undefined, hence the separate case.
    const uint64_t full = rows >= 64 ? ~0ull : (1ull << rows) - 1;
    return static_cast<uint64_t>(fund.nGotValue) == full;
}

// The dot needs a bought fund and at least one unclaimed row whose condition is reached. For
// example, reach 3 against an unclaimed condition of 3 lights it, while 2 does not.
bool fundDot(const Fund_Data& fund, int64_t reach) {
    if (fund.nBGot != 1) return false;
    for (const DataRow* row : fundRows(fund.nType))
        if (!rowClaimed(fund, row->integer("_Index")) && reach >= row->integer("_Condition")) return true;
    return false;
}

// The caller decides the bought look, because the two funds differ: the level fund keeps it for
// good once bought, the login fund loses it when everything is claimed.
void drawFund(const Fund_Data& fund, const FundWidgets& w, bool boughtLook) {
    setText(page().need(w.price), std::to_string(fund.nYB));
    engine::Node* buy = page().need(w.buy);
    engine::Node* bought = page().need(w.bought);
    setButtonGrey(buy, boughtLook, kBuyCaption);
    show(page().find(w.price), !boughtLook);
    show(page().find(w.priceLabel), !boughtLook);
    show(bought, boughtLook);
    if (boughtLook && bought) FUN_Shader_HD(bought);
}

void buy(const Fund_Data& fund) {
    // A balance equal to the price is enough; only a smaller one stops here with a message. This
    // checks the local balance, and the purchase itself is still a request to the server.
    if (fund.nYB > playerYuanbao()) {
        pushMsg(kFundNoYuanbaoMsg);
        return;
    }
    const char* text = fund.nType == kLoginFund ? "您确认花费%d元宝购买登陆基金吗?" : "您确认花费%d元宝购买等级基金吗?";
    const std::string rich = fillPlaceholders(text, {std::string(run(g_rich_color.PaleGold, std::to_string(fund.nYB)))});
    const int type = fund.nType;
    // A login fund that is already bought goes out as a repeat purchase, which SendMsg_NewFoudBuy
    // recognises by -1. Type and flag are copied into the confirm callback, so a 28-113 arriving
    // while the dialog is open does not change what gets sent.
    const bool again = type == kLoginFund && fund.nBGot == 1;
    PushUI(UI_FuBen_Trips(
        rich, [type, again] { SendMsg_NewFoudBuy(again ? -1 : type); }, nullptr));
}

// Builds a bare row without looking at its data; drawRow fills it. A missing layout still yields
// an empty widget, so the list handler always receives a row.
engine::Ref<engine::Widget> makeRow(const DataRow*) {
    engine::Ref<engine::Layout> row = LoadUI(kRowLayout);
    if (!row) {
        engine::logError(kTag, "layout \"", kRowLayout, "\" is missing; the fund row is empty");
        return engine::Layout::create();
    }
    if (auto* claim = dynamic_cast<engine::Widget*>(FindWidByTag(row.get(), kRowClaim, kRowLayout))) {
        ScreenSlot::bindTap(
            claim,
            [claim] {
                // The row index is read from the button's name at tap time, so a row redrawn for
                // other data claims the entry it now shows. std::stoll throws on an empty or
                // non-numeric name, and the catch turns that into a log line.
                try {
                    SendMsg_NewFoudGetReward(funds().shown.nType, std::stoll(claim->getName()));
                } catch (const std::exception&) {
                    engine::logWarn(kTag, "fund claim button named \"", claim->getName(), "\"; nothing sent");
                }
            },
            {.enableTouch = true});
    }
    return row;
}

engine::Widget* drawRow(engine::Widget* row, const DataRow* const& data) {
    if (!data) return row;
    Funds& f = funds();
    auto find = [row](int tag) { return FindWidByTag(row, tag, kRowLayout); };
    MMR_EditRichText_Plus(find(kRowText), data->text("text"), {}, std::nullopt, std::nullopt, kRowTextWidth);
    // A row can be drawn again with other data, so old cells are removed from all five slots
    // before new ones go in; otherwise a shorter reward list would leave earlier items behind.
    for (int n = 0; n < kRowSlots; ++n) removeCell(find(kRowSlotFirst + n));
    const std::vector<RewardPair> items = readRewardPairs(data->text("_PrizeItemStr"), '-', '|', kFundTable);
    // Reward pairs beyond the fifth are not drawn, since the row has only kRowSlots slots.
    for (size_t n = 0; n < items.size() && n < kRowSlots; ++n)
        putItemCell(find(kRowSlotFirst + static_cast<int>(n)), items[n].id, items[n].count, true);
    engine::Node* claim = find(kRowClaim);
    const int64_t index = data->integer("_Index");
    // This name is the link to makeRow's tap handler, which parses it back into the index to
    // claim. It has to be set on each draw.
    if (claim) claim->setName(std::to_string(index));
    // Three looks follow. A fund not bought shows a grey button, a claimed row shows the mark in
    // place of the button, and an unclaimed row shows a button that is grey until its condition is
    // met. Each branch sets button, mark and highlight, so nothing stays from the row's previous
    // look.
    if (f.shown.nBGot != 1) {
        show(claim, true);
        setButtonGrey(claim, true, kRowClaimCaption);
        show(find(kRowMark), false);
        show(find(kRowHighlight), false);
    } else if (rowClaimed(f.shown, index)) {
        show(claim, false);
        show(find(kRowMark), true);
        show(find(kRowHighlight), false);
    } else {
        show(claim, true);
        show(find(kRowMark), false);
        // Login rows compare with the days stored for the list, level rows with the player's level
        // at the time of drawing.
        const int64_t reach = f.shown.nType == kLoginFund ? f.shownDays : playerLevel();
        const bool met = reach >= data->integer("_Condition");
        setButtonGrey(claim, !met, kRowClaimCaption);
        show(find(kRowHighlight), met);
    }
    return row;
}

}  // namespace

const Fund_Data& loginFund() { return funds().login; }
const Fund_Data& levelFund() { return funds().level; }
int64_t fundLoginDays() { return funds().loginDays; }

// Returns null both when the page is already open and when its layout cannot be opened. The tap
// handlers read funds() when tapped, so they use the newest data and not the values from opening.
engine::Node* UI_NewFoud() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the funds page does not open");
    if (!root) return nullptr;
    page().onTap(kLoginWidgets.buy, [] { buy(funds().login); }, {.enableTouch = true});
    page().onTap(kLevelWidgets.buy, [] { buy(funds().level); }, {.enableTouch = true});
    page().onTap(kLoginWidgets.list, [] { PushUI(UI_FoudRewardInfo(funds().login, funds().loginDays)); },
                 {.enableTouch = true});
    page().onTap(kLevelWidgets.list, [] { PushUI(UI_FoudRewardInfo(funds().level, funds().loginDays)); },
                 {.enableTouch = true});
    InitUI_NewFoud();
    return root;
}

// The login row count has to be set before UpdateUI_NewFoud runs, because the login fund's bought
// look depends on it.
void InitUI_NewFoud() {
    if (!page().isOpen()) return;
    funds().loginRows = static_cast<int>(fundRows(kLoginFund).size());
    funds().angle = 0;
    page().timer(
        [](double dt) {
            Funds& f = funds();
            // Scaling by dt keeps the speed independent of the frame rate: 0.5 seconds adds 22.5
            // degrees, and a full turn takes 8 seconds.
            f.angle += kDecorationTurn * dt;
            for (int tag : {kDecorationA, kDecorationB})
                if (engine::Node* d = page().find(tag)) d->setRotation(static_cast<float>(f.angle));
        },
        "成长基金旋转动画");
    UpdateUI_NewFoud();
}

namespace {

bool fundsDot() {
    const Funds& f = funds();
    return fundDot(f.login, f.loginDays) || fundDot(f.level, playerLevel());
}

}  // namespace

// Works out both dots even when the page is closed and returns whether either is lit, so a caller
// can use it for the dot alone. The widgets are touched only while the page is open.
bool UpdateUI_NewFoud() {
    Funds& f = funds();
    const bool loginDot = fundDot(f.login, f.loginDays);
    const bool levelDot = fundDot(f.level, playerLevel());
    if (page().isOpen()) {
        show(page().need(kLoginWidgets.dot), loginDot);
        const bool levelDone = allClaimed(f.level, static_cast<int>(fundRows(kLevelFund).size()));
        show(page().need(kLevelFinished), levelDone);
        show(page().need(kLevelNormalMark), !levelDone);
        show(page().need(kLevelWidgets.dot), levelDot && !levelDone);
        // Once every login row is claimed the bought look ends, so the price and buy button return
        // and buy() can offer the repeat purchase. The level fund has no such round and depends on
        // its bought flag alone.
        drawFund(f.login, kLoginWidgets, f.login.nBGot == 1 && !allClaimed(f.login, f.loginRows));
        drawFund(f.level, kLevelWidgets, f.level.nBGot == 1);
    }
    return loginDot || levelDot;
}

void CloseUI_NewFoud() { page().close(); }
void SetVisibleUI_NewFoud(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_NewFoud() { return page().visible(); }

// The value -1 selects the repeat purchase, 28-118, which carries no fund type; any other value is
// sent as the type in 28-116.
void SendMsg_NewFoudBuy(int type) {
    if (type == -1) {
        send_msg(make_cmd(28, 118), netData::stQueryBuyFondAgain());
        return;
    }
    netData::stQueryBuyFond m;
    m.set_type(type);
    send_msg(make_cmd(28, 116), m);
}

void SendMsg_NewFoudGetReward(int type, int64_t index) {
    netData::stQueryFondPrize m;
    m.set_type(type);
    m.set_index(static_cast<int32_t>(index));
    send_msg(make_cmd(28, 114), m);
}

engine::Node* UI_FoudRewardInfo(const Fund_Data& fund, int64_t loginDays) {
    if (list().isOpen()) return nullptr;
    engine::Layout* root = list().open("the fund reward list does not open");
    if (!root) return nullptr;
    // Both values must be stored before InitUI_FoudRewardInfo, which picks the title, the rules
    // image and the rows from them.
    funds().shown = fund;
    funds().shownDays = loginDays;
    list().onTap(kListClose, CloseUI_FoudRewardInfo, {.enableTouch = true});
    list().onTap(
        kListRules,
        [] {
            show(list().find(kListRulesImage), true);
            show(list().find(kCatcherTag), true);
        },
        {.enableTouch = true});
    // The catcher covers the whole screen above the list while the rules image is shown, so a tap
    // anywhere on it hides both. It starts hidden, as it would otherwise take the list's own taps.
    engine::Ref<engine::ImageView> catcher = engine::ImageView::create("res/UIEditor/GUI/zhezhao2.png");
    const engine::Size size = visibleSize;
    // Turned off before the size is set, so that the widget keeps the screen size and does not
    // fall back to the size of its picture.
    catcher->ignoreContentAdaptWithSize(false);
    catcher->setContentSize(size);
    catcher->setAnchorPoint({0, 0});
    catcher->setOpacity(0);
    catcher->setTag(kCatcherTag);
    catcher->setVisible(false);
    root->addChild(catcher.get(), 1000);
    ScreenSlot::bindTap(
        catcher.get(),
        [] {
            show(list().find(kListRulesImage), false);
            show(list().find(kCatcherTag), false);
        },
        {.enableTouch = true});
    show(list().find(kListRulesImage), false);
    InitUI_FoudRewardInfo();
    return root;
}

void InitUI_FoudRewardInfo() {
    if (!list().isOpen()) return;
    const bool loginList = funds().shown.nType == kLoginFund;
    setImage(list().need(kListTitle),
             std::string(kScreenImages) + (loginList ? "qiandao/qd_12_06.png" : "qiandao/qd_12_05.png"));
    setImage(list().need(kListRulesImage),
             std::string(kScreenImages) + (loginList ? "qiandao/qd_13.png" : "qiandao/qd_13_2.png"));
    UpdateUI_FoudRewardInfo(nullptr, nullptr, std::nullopt);
}

// Takes new data only when all three arguments are present; with nulls, as on first opening, it
// draws the stored copy again.
void UpdateUI_FoudRewardInfo(const Fund_Data* login, const Fund_Data* level, std::optional<int64_t> loginDays) {
    if (!list().isOpen()) return;
    Funds& f = funds();
    if (login && level && loginDays) {
        // The type of the list's current fund picks which of the two replaces it, so an update
        // never switches an open list to the other fund.
        f.shown = f.shown.nType == kLoginFund ? *login : *level;
        f.shownDays = *loginDays;
    }
    const std::vector<const DataRow*> rows = fundRows(f.shown.nType);
    // The first call builds the handler on the holder widget, and later calls only hand it new
    // rows. If the holder is missing nothing is stored, so the next update tries again.
    if (!f.rows) {
        auto* holder = list().need<engine::Widget>(kListRows);
        if (!holder) return;
        f.rows = std::make_unique<AutoListViewHandler<const DataRow*>>();
        f.rows->init(holder, engine::ScrollDirection::Vertical, drawRow, makeRow, rows);
    } else {
        f.rows->refresh_all_item(rows);
    }
}

// The handler is tied to a widget inside the list, so it is released before the list closes.
// Resetting the pointer makes the next opening build a new handler on the new holder; otherwise it
// would refresh the old one.
void CloseUI_FoudRewardInfo() {
    if (funds().rows) funds().rows->release();
    funds().rows.reset();
    list().close();
}
void SetVisibleUI_FoudRewardInfo(bool visible) { list().setVisible(visible); }
std::optional<bool> GetVisibleUI_FoudRewardInfo() { return list().visible(); }

// Overwrites only the funds the message names, so a fund left out keeps its earlier values, while
// the login days are taken from every message.
void CallBack_28_113(const netData::stFondInfo& msg) {
    Funds& f = funds();
    size_t unknown = 0;
    int64_t firstUnknown = 0;
    for (const auto& info : msg.infos()) {
        // An entry without a type is skipped silently; one with an unknown type is counted for the
        // warning after the loop.
        if (!info.has_type()) continue;
        Fund_Data* fund = info.type() == kLoginFund ? &f.login : info.type() == kLevelFund ? &f.level : nullptr;
        if (!fund) {
            if (unknown++ == 0) firstUnknown = info.type();
            continue;
        }
        fund->nGotValue = static_cast<uint32_t>(info.gotvalue());
        fund->nYB = info.yb();
        fund->nBGot = info.got();
    }
    // One line a message, however many entries name no fund.
    if (unknown == 1) {
        engine::logWarn(kTag, "28-113 with the fund type ", firstUnknown, "; ignored");
    } else if (unknown > 1) {
        engine::logWarn(kTag, "28-113 with ", unknown, " entries of no fund type (the first ", firstUnknown,
                        "); ignored");
    }
    f.loginDays = msg.logindays();
    // The dot at once, the open page and reward list at the frame: a burst redraws them once.
    if (page().isOpen()) markScreenChanged("UpdateUI_NewFoud", [] { UpdateUI_NewFoud(); });
    if (list().isOpen())
        markScreenChanged("UpdateUI_FoudRewardInfo", [] {
            // The state is read when the callback runs, not when it is queued, so several messages
            // before the redraw end up showing the latest values.
            Funds& g = funds();
            UpdateUI_FoudRewardInfo(&g.login, &g.level, g.loginDays);
        });
    // Sent even when both screens are closed, because the dot is computed from the state and needs
    // no page.
    update_RedDot_Encouragement(nullptr, fundsDot());
}

void CallBack_28_115(const netData::stQueryFondPrizeRet& msg) { pushMsg(sysMsgIdOfCode(kFundClaimBase, msg.thecode())); }
void CallBack_28_117(const netData::stQueryBuyFond_Ret& msg) { pushMsg(sysMsgIdOfCode(kFundBuyBase, msg.thecode())); }

// The row handler goes first, then the whole state returns to its starting values, including the
// list's copy and the login row count.
void resetFunds() {
    funds().rows.reset();
    funds() = Funds();
}

void registerFundHandlers() {
    registerHandler("CallBack_28_113", CallBack_28_113);
    registerHandler("CallBack_28_115", CallBack_28_115);
    registerHandler("CallBack_28_117", CallBack_28_117);
}

}  // namespace client
