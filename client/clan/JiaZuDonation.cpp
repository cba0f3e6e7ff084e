/*
 * Shows a page of donation figures that is redrawn as a whole and has no timer of its own. draw
 * combines the clan record, the table row for the clan's level and the player's gold and yuanbao.
 * A tap on a donation button just sends request 6-55. The 6-56 reply then stores the clan's total
 * experience, reports the gain and marks both this page and the clan info as changed, which leads
 * back to draw.
 */
#include "client/clan/JiaZuDonation.h"

#include "about_clan_1.pb.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuInfo.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// "帮派界面15".
constexpr int kClose = 73501, kDayContribution = 73502, kDayExp = 73503, kProgress = 73504,
              kGoldCost = 73511, kYbCost = 73512, kGoldLeft = 73513, kYbLeft = 73514;
// The three labels of a currency show one and the same gain, and both buttons of a currency send
// the same request.
constexpr int kGoldGain[] = {73505, 73506, 73507};
constexpr int kYbGain[] = {73508, 73509, 73510};
constexpr int kGoldButtons[] = {73515, 73516};
constexpr int kYbButtons[] = {73517, 73518};
constexpr int kSize = 20;
constexpr float kGainWidth = 80, kCostWidth = 80, kLeftWidth = 358, kProgressWidth = 200;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面15", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

struct LevelRow {
    int64_t nPeerGold = 0, nPeerYB = 0, nPeerGoldContribution = 0, nPeerYBContribution = 0, nMaxGold = 0,
            nMaxYB = 0, nMaxContribution = 0;
};

LevelRow levelRow(int64_t level) {
    const DataTable* table = findDataTable(kClanLevelTable);
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row) {
        engine::logWarn("clan", kClanLevelTable, " has no row for clan level ", level,
                        "; the donation figures show 0");
        return {};
    }
    // Filled by position, so these reads must keep the order in which LevelRow declares its
    // fields.
    return {row->integer("nPeerGold"),  row->integer("nPeerYB"), row->integer("nPeerGoldContribution"),
            row->integer("nPeerYBContribution"), row->integer("nMaxGold"), row->integer("nMaxYB"),
            row->integer("nMaxContribution")};
}

void donate(bool gold) {
    // The two flags are opposites and no amount is set: the request names a currency and nothing
    // else.
    netData::stClanGiveItem give;
    give.set_ismoney(gold);
    give.set_isyb(!gold);
    send_msg(make_cmd(6, 55), give);
}

void setPlain(int tag, int64_t value) {
    if (auto* label = page().need<engine::Text>(tag)) {
        label->setString(std::to_string(value));
        label->setColor(g_color.PaleGold);
    }
}

// The contribution progress: green while below today's maximum, red at it; above it the
// label keeps the colour it had.
void Can_Achieve_Contribute(const ClanMemberDB& me, const LevelRow& row) {
    engine::Node* progress = page().need(kProgress);
    if (!progress) return;
    const std::string text = std::to_string(me.DayContribution) + "/" + std::to_string(row.nMaxContribution);
    // 300 of 500 is green, 500 of 500 is red. Above the maximum neither branch runs, so the text
    // is not rewritten either. With no level row, a contribution of 0 equals the maximum of 0 and
    // is red.
    if (me.DayContribution < row.nMaxContribution) {
        clanRich(progress, clanRun(g_rich_color.Green, kSize, text), kClanCentred, kProgressWidth);
    } else if (me.DayContribution == row.nMaxContribution) {
        clanRich(progress, clanRun(g_rich_color.Red, kSize, text), kClanCentred, kProgressWidth);
    }
}

// The gains of one donation: three labels of gold's contribution, three of yuanbao's.
void JiaZu_JunXian_Display(const LevelRow& row) {
    for (int tag : kGoldGain) {
        clanRich(page().need(tag), clanRun(g_rich_color.Orange, kSize, std::to_string(row.nPeerGoldContribution)),
                 kClanLeft, kGainWidth);
    }
    for (int tag : kYbGain) {
        clanRich(page().need(tag), clanRun(g_rich_color.Orange, kSize, std::to_string(row.nPeerYBContribution)),
                 kClanLeft, kGainWidth);
    }
}

// What is left of a daily allowance, in 64 bits; a server value at its limit leaves 0.
int64_t allowanceLeft(int64_t most, int64_t given) {
    // The builtin reports overflow where a plain subtraction would be undefined: 1000 less 300
    // gives 700, while 1000 less the lowest 64-bit value does not fit and gives 0.
    int64_t left = 0;
    return __builtin_sub_overflow(most, given, &left) ? 0 : left;
}

void draw() {
    const JiaZuData& r = Player_JiaZu_Data();
    const ClanMemberDB& me = r.stClanMember.stMemberDB;
    const LevelRow row = levelRow(r.stClanDB.dwLevel);
    setPlain(kDayContribution, me.DayContribution);
    setPlain(kDayExp, me.DayClanEXP);
    Can_Achieve_Contribute(me, row);
    JiaZu_JunXian_Display(row);
    const Actor_Data* role = Player_GetPlayers();
    // Without a player both balances read 0. Red needs a balance strictly below the cost: against
    // a cost of 100, 99 is red and 100 is green.
    const int64_t gold = role ? role->dwGold : 0, yb = role ? role->yb : 0;
    clanRich(page().need(kGoldCost),
             clanRun(gold < row.nPeerGold ? g_rich_color.Red : g_rich_color.Green, kSize, std::to_string(row.nPeerGold)),
             kClanCentred, kCostWidth);
    clanRich(page().need(kYbCost),
             clanRun(yb < row.nPeerYB ? g_rich_color.Red : g_rich_color.Green, kSize, std::to_string(row.nPeerYB)),
             kClanCentred, kCostWidth);
    clanRich(page().need(kGoldLeft),
             clanRun(g_rich_color.PaleGold, kSize, "本日金币捐献剩余额度:") +
                 clanRun(g_rich_color.Green, kSize, std::to_string(allowanceLeft(row.nMaxGold, me.DayGold))),
             kClanCentred, kLeftWidth);
    clanRich(page().need(kYbLeft),
             clanRun(g_rich_color.PaleGold, kSize, "本日元宝捐献剩余额度:") +
                 clanRun(g_rich_color.Green, kSize, std::to_string(allowanceLeft(row.nMaxYB, me.DayYB))),
             kClanCentred, kLeftWidth);
}

}  // namespace

// Binds the taps, then draws through InitUI_JiaZu_Info_JunXian. The figures come from the shared
// clan record, not from the argument.
engine::Node* UI_JiaZu_Info_JunXian(const JiaZuData&) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan donation does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_JiaZu_Info_JunXian, {.enableTouch = true, .sound = playButtonSound});
    for (int tag : kGoldButtons) page().onTap(tag, [] { donate(true); });
    for (int tag : kYbButtons) page().onTap(tag, [] { donate(false); });
    InitUI_JiaZu_Info_JunXian();
    return root;
}

void InitUI_JiaZu_Info_JunXian() {
    if (page().isOpen()) draw();
}
void UpdateUI_JiaZu_Info_JunXian() {
    if (page().isOpen()) draw();
}
// Hands the redraw to markScreenChanged instead of drawing here. The update function tests for an
// open page itself, so a call after closing draws nothing.
void markJiaZuDonationChanged() {
    if (page().isOpen()) markScreenChanged("UpdateUI_JiaZu_Info_JunXian", UpdateUI_JiaZu_Info_JunXian);
}
void CloseUI_JiaZu_Info_JunXian() { page().close(); }
void SetVisibleUI_JiaZu_Info_JunXian(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Info_JunXian() { return page().visible(); }
engine::Node* getJuanXianMainNode() { return page().root(); }

void CallBack_6_56(const netData::stClanGiveItem_Ret& msg) {
    const std::optional<int> id = sysMsgIdOfCode(kClanResultBase, msg.bttype());
    // The result code picks the message for success and refusal alike. A refusal ends here and
    // leaves the record and the screens as they were.
    if (!msg.succ()) {
        pushMsg(id);
        return;
    }
    if (id) {
        const std::string gained = std::to_string(msg.contribution());
        clanPushFilled(*id, {gained, gained, gained});
    }
    // A total, so it replaces the old value, even when the code has no message. It is stored
    // before the marks so that the redraws see it.
    Player_JiaZu_Data().dwTotalExp64 = msg.clantotalexp();
    markJiaZuInfoChanged();
    markJiaZuDonationChanged();
}

void loadJiaZuDonationModule() { registerHandler("CallBack_6_56", CallBack_6_56); }

}  // namespace client
