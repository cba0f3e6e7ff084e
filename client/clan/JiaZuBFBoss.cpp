/*
 * Runs the HUD of the clan boss fight, the rank-prize panel placed inside it and the popup with
 * the player's own result. The message handlers write into one BossRun record whether or not the
 * HUD is open, and the screens draw from that record, so a message that comes before the HUD still
 * counts. A damage message replaces the ranking, sorts it and marks the open HUD for a redraw; a
 * counter message redraws its label at once; a prize message opens the popup. The player's own row
 * is found by name each time it is needed. Closing the HUD also closes the prize panel, while
 * resetJiaZuBFBoss clears the record.
 */
#include "client/clan/JiaZuBFBoss.h"

#include <algorithm>
#include <array>

#include "about_clan_3.pb.h"
#include "about_equip.pb.h"
#include "about_logic_2.pb.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "家族boss14".
constexpr int kCounter = 77401, kCountdown = 77402, kLeave = 77403, kFold = 77404, kDim = 77405,
              kRankPanel = 77406, kRankList = 77407, kOwnPlace = 77408, kOwnDamage = 77409, kPrizeHolder = 77410;
// "妖魔动荡03".
constexpr int kRowRank = 77601, kRowName = 77602, kRowValue = 77603;
// "家族Boss07".
constexpr std::array<int, 3> kPrizeSlots = {76701, 76702, 76703};
// "家族boss15".
constexpr int kRewardName = 77501, kRewardDamage = 77502, kRewardPlace = 77503, kRewardPrestige = 77504,
              kRewardLayer = 77505;

constexpr const char* kOwnColour = "0-132-255-255";
constexpr const char* kOtherColour = "239-116-3-255";
constexpr float kOwnWidth = 300, kRowWidth = 150, kRewardNameWidth = 332, kRewardWidth = 300;
constexpr int kFirstHour = 19, kLastHour = 21;
constexpr int64_t kEndOfFight = 75600;  // 21:00:00
constexpr float kFoldSeconds = 0.1f;

ScreenSlot& hud() {
    static ScreenSlot slot("家族boss14", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& prizePanel() {
    // Without tap settings, unlike the other two slots: nothing here is bound with onTap, and the
    // prize cells set up their own touch.
    static ScreenSlot slot("家族Boss07", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control")});
    return slot;
}
ScreenSlot& reward() {
    static ScreenSlot slot("家族boss15", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// What the messages have told of the fight, apart from any open screen. The counter starts as 1/1,
// which the HUD draws until the first counter message; frame is the number the prize popup shows
// as prestige.
struct BossRun {
    std::vector<JiaZuBoss_Rank_Data> ranking;
    int64_t left = 1, total = 1;
    int64_t frame = 0;
    bool folded = false;
};
BossRun& run() {
    static BossRun r;
    return r;
}

// Empty when there is no main player. ownRow then matches no named row, and the texts for a player
// outside the ranking are used.
std::string mainRoleName() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->Name : std::string();
}

// The own row of the ranking, or null.
const JiaZuBoss_Rank_Data* ownRow() {
    const std::string me = mainRoleName();
    for (const JiaZuBoss_Rank_Data& row : run().ranking) {
        // The pointer leads into the kept ranking, which CallBack_6_62 clears and refills, so use
        // it within the same call and do not store it.
        if (row.name == me) return &row;
    }
    return nullptr;
}

void drawCounter() {
    clanBossSetText(hud().need(kCounter), std::to_string(run().left) + "/" + std::to_string(run().total));
}

// 家族BOSS倒计时
bool countdownTick() {
    const ServerTimeOfDay now = TimeManager.GetServerTimeDetail();
    // Hour 21 passes this check so that 21:00:00 itself can still be drawn as zero; from 21:00:01
    // on, the negative rest below ends the tick. Outside the hours the label keeps its last text.
    if (now.hour < kFirstHour || now.hour > kLastHour) return false;
    // At 20:59:30 this is 75600 - 72000 - 3540 - 30 = 30 seconds.
    const int64_t left = kEndOfFight - now.hour * 3600 - now.minute * 60 - now.second;
    if (left < 0) return false;
    if (!hud().isOpen()) return false;
    clanBossSetText(hud().need(kCountdown), Return_BigTime_All(static_cast<double>(left)));
    return true;
}

void toggleFold() {
    engine::Node* panel = hud().find(kRankPanel);
    if (!panel) return;
    // Scaling works around the anchor, so with (1, 0) the panel shrinks into that corner and grows
    // out of it again.
    ChangeAnchor(panel, 1, 0);
    run().folded = !run().folded;
    const bool shown = !run().folded;
    if (engine::Node* dim = hud().find(kDim)) dim->setVisible(shown);
    // The prizes have a slot of their own and are hidden and shown separately, in step with the
    // panel.
    SetVisibleUI_JiaZu_RankPrice(shown);
    // A scaling still under way is stopped first, or two of them would pull at the same panel. As
    // the target comes from the flag and not from the present scale, quick taps end in the state
    // of the last one.
    engine::stopAllActions(panel);
    engine::runAction(panel, engine::ScaleTo(kFoldSeconds, shown ? 1.0f : 0.0f));
}

// Reads the kept ranking directly and not the data handed to the row module. Entries count from 1;
// a row whose entry lies past the end of a ranking that has become shorter is left as it is.
void fillRankRow(engine::Widget* row, int entry) {
    const std::vector<JiaZuBoss_Rank_Data>& ranking = run().ranking;
    if (entry < 1 || entry > static_cast<int>(ranking.size())) return;
    const JiaZuBoss_Rank_Data& r = ranking[static_cast<size_t>(entry - 1)];
    const char* colour = r.name == mainRoleName() ? kOwnColour : kOtherColour;
    clanRowText(row, kRowRank, colour, std::to_string(r.rank), kClanCentred, kRowWidth);
    clanRowText(row, kRowName, colour, RichText_Escape(r.name), kClanCentred, kRowWidth);
    clanRowText(row, kRowValue, colour, std::to_string(r.value), kClanCentred, kRowWidth);
}

ListItemModule& rankModule() {
    static ListItemModule module("妖魔动荡03", fillRankRow);
    return module;
}

engine::Widget* rankList() { return hud().find<engine::Widget>(kRankList); }

}  // namespace

// Returns null when the HUD is already open or cannot be opened. The prize panel is hung into its
// holder before InitUI_JiaZu_BFBoss draws the counter and starts the countdown.
engine::Node* UI_JiaZu_BFBoss() {
    if (hud().isOpen()) return nullptr;
    engine::Node* root = hud().open("the clan boss HUD does not open");
    if (!root) return nullptr;
    run().folded = false;
    // Leaving only sends the request; the HUD is not closed by this tap.
    hud().onTap(kLeave, [] { send_msg(make_cmd(7, 51), netData::InsStatus()); });
    hud().onTap(kFold, toggleFold);
    if (engine::Node* holder = hud().need(kPrizeHolder)) {
        if (engine::Node* prizes = UI_JiaZu_RankPrice()) holder->addChild(prizes);
    }
    // The kept ranking waits for the next ranking message; the kept counter shows at once.
    InitUI_JiaZu_BFBoss();
    return root;
}

void InitUI_JiaZu_BFBoss() {
    if (!hud().isOpen()) return;
    drawCounter();
    hud().timer(countdownTick, 1.0, std::nullopt, "家族BOSS倒计时");
    // The layer behind the panel is transparent but still takes taps, so touching it folds the
    // ranking just as the fold button does.
    if (engine::Node* dim = hud().find(kDim)) dim->setOpacity(0);
    hud().onTap(kDim, toggleFold);
}

void UpdateUI_JiaZu_BFBoss() {
    // The redraw is marked by a message and runs later, when the HUD may already be closed.
    if (!hud().isOpen()) return;
    if (engine::Widget* list = rankList()) {
        // The rows of the previous ranking are cleared before the list is filled, as each damage
        // message brings a whole new ranking.
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_JiaZuBoss_RnkList, 1, ListData(run().ranking), 1, 1, 0);
    }
    // Null when the player is not in the ranking; both lines then end in "榜外" instead of a number.
    const JiaZuBoss_Rank_Data* own = ownRow();
    clanRich(hud().need(kOwnPlace), own ? "/c当前排名：" + std::to_string(own->rank) : "/c当前排名：榜外", kClanCentred,
             kOwnWidth);
    clanRich(hud().need(kOwnDamage), own ? "/c累计伤害：" + std::to_string(own->value) : "/c累计伤害：榜外",
             kClanCentred, kOwnWidth);
}

void CloseUI_JiaZu_BFBoss() {
    if (!hud().isOpen()) return;
    // The list must be cleared while the HUD is open, because rankList finds it through the HUD's
    // slot.
    if (engine::Widget* list = rankList()) Cls_MMR_ListView(list);
    // The prize panel has to be closed along with the HUD: while its slot counts as open,
    // UI_JiaZu_RankPrice returns null and the next HUD would get no prizes.
    CloseUI_JiaZu_RankPrice();
    hud().close();
    run().folded = false;
}

void SetVisibleUI_JiaZu_BFBoss(bool shown) { hud().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_BFBoss() { return hud().visible(); }
engine::Node* getJiaZuBFBossNode() { return hud().root(); }
bool g_isInJiaZuBossFuBen() { return hud().isOpen(); }
// A reference to the live ranking: the next damage message or a reset changes what the caller
// sees.
const std::vector<JiaZuBoss_Rank_Data>& g_getPlayerRankValue() { return run().ranking; }
std::pair<int64_t, int64_t> jiaZuBossCounter() { return {run().left, run().total}; }
bool jiaZuBossFolded() { return run().folded; }

ListView_ItemFUNs ListView_JiaZuBoss_RnkList() { return rankModule().functions(); }
engine::Widget* UI_JiaZuBoss_RnkList(int index, bool circular) { return rankModule().create(index, circular); }
void CloseUI_JiaZuBoss_RnkList() { rankModule().close(); }
void SetDataUI_JiaZuBoss_RnkList(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    rankModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZuBoss_RnkList(int index) { return rankModule().update(index); }

// Opens the panel without placing it; the caller adds the returned root to a parent, as
// UI_JiaZu_BFBoss does.
engine::Node* UI_JiaZu_RankPrice() {
    if (prizePanel().isOpen()) return nullptr;
    engine::Node* root = prizePanel().open("the rank prizes do not open");
    if (!root) return nullptr;
    InitUI_JiaZu_RankPrice();
    return root;
}

// Adds a new cell to each slot without removing earlier ones, so it belongs once to each opening.
// A boss without a row or without prizes leaves the panel empty.
void InitUI_JiaZu_RankPrice() {
    if (!prizePanel().isOpen()) return;
    const ClanBossItem item = clanBossItem(Player_JiaZu_Data().stClanDB.bossid);
    if (!item.found) return;
    const std::vector<int64_t> ids = parseClanBossRankPrizes(item.rankprizeitem);
    // Ends here on an empty list, as ids[0] and ids.back() below need at least one id. Ids 11, 12,
    // 13, 14 give the places 11, 12 and 14; a single id 11 gives 11, nothing and 11.
    if (ids.empty()) return;
    // First place the first id, second place the second, third place the last of the list.
    const std::array<std::optional<int64_t>, 3> places = {
        ids[0], ids.size() >= 2 ? std::optional<int64_t>(ids[1]) : std::nullopt, ids.back()};
    for (size_t i = 0; i < places.size(); ++i) {
        engine::Node* slot = prizePanel().need(kPrizeSlots[i]);
        if (!slot || !places[i]) continue;
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(*places[i]);
        cell->setTouchEvent();
        slot->addChild(cell.get());
    }
}

void UpdateUI_JiaZu_RankPrice() {}
void CloseUI_JiaZu_RankPrice() { prizePanel().close(); }
void SetVisibleUI_JiaZu_RankPrice(bool shown) { prizePanel().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_RankPrice() { return prizePanel().visible(); }
engine::Node* getJiaZuRankPriceNode() { return prizePanel().root(); }

engine::Node* UI_JiaZu_BossRewardNew() {
    if (reward().isOpen()) return nullptr;
    engine::Node* root = reward().open("the boss prize popup does not open");
    if (!root) return nullptr;
    reward().onTap(kRewardLayer, CloseUI_JiaZu_BossRewardNew);
    InitUI_JiaZu_BossRewardNew();
    return root;
}

// Damage and place come from the last ranking received, and the prestige from the prize message. A
// player outside the ranking gets damage 0 and "第0名".
void InitUI_JiaZu_BossRewardNew() {
    if (!reward().isOpen()) return;
    const JiaZuBoss_Rank_Data* own = ownRow();
    clanRich(reward().need(kRewardName), "/dj" + RichText_Escape(mainRoleName()), kClanCentred, kRewardNameWidth);
    clanRich(reward().need(kRewardDamage), "/dj伤害量:/h" + std::to_string(own ? own->value : 0), kClanCentred,
             kRewardWidth);
    clanRich(reward().need(kRewardPlace), "/dj伤害排行榜:第" + std::to_string(own ? own->rank : 0) + "名",
             kClanCentred, kRewardWidth);
    clanRich(reward().need(kRewardPrestige), "/dj个人威望：+" + std::to_string(run().frame), kClanCentred,
             kRewardWidth);
}

void UpdateUI_JiaZu_BossRewardNew() {}
void CloseUI_JiaZu_BossRewardNew() { reward().close(); }
void SetVisibleUI_JiaZu_BossRewardNew(bool shown) { reward().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_BossRewardNew() { return reward().visible(); }
engine::Node* getJiaZuBossRewardNewNode() { return reward().root(); }

void CallBack_2_7(const netData::stInstanceMonsterCounter& msg) {
    // The message counts the dead, the label shows those left: a total of 10 with 3 dead is drawn
    // as 7/10.
    run().left = static_cast<int64_t>(msg.total()) - msg.dead();
    run().total = msg.total();
    if (hud().isOpen()) drawCounter();
}

void CallBack_6_62(const netData::stClanBossDamageMsg& msg) {
    std::vector<JiaZuBoss_Rank_Data>& ranking = run().ranking;
    ranking.clear();
    for (const netData::stClanBossDamageInfo& info : msg.infos()) {
        // The first entry without a name or a value ends the reading; entries after it are dropped
        // even if they are complete.
        if (!info.has_name() || !info.has_value()) break;
        ranking.push_back({Return_UTF8_Name(info.name()), info.value(), 0});
    }
    // Highest damage first. The sort is stable, so equal values keep the order of the message and
    // still get different ranks: 500, 800, 500 become 800 as 1, the first 500 as 2 and the second
    // as 3.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const JiaZuBoss_Rank_Data& a, const JiaZuBoss_Rank_Data& b) { return a.value > b.value; });
    for (size_t i = 0; i < ranking.size(); ++i) ranking[i].rank = static_cast<int>(i) + 1;
    // The open HUD draws the ranking once a frame, from the last one.
    if (hud().isOpen()) markScreenChanged("UpdateUI_JiaZu_BFBoss", UpdateUI_JiaZu_BFBoss);
}

void CallBack_6_64(const netData::stClanBossJoinPrize& msg) {
    // Stored before the popup is opened, because opening it draws this number straight away.
    run().frame = msg.frame();
    PushUI(UI_JiaZu_BossRewardNew());
}

void loadJiaZuBFBossModule() {
    registerHandler("CallBack_2_7", CallBack_2_7);
    registerHandler("CallBack_6_62", CallBack_6_62);
    registerHandler("CallBack_6_64", CallBack_6_64);
}

// Puts the ranking, the 1/1 counter, the prestige and the fold flag back to their starting values;
// open screens are neither closed nor redrawn by it.
void resetJiaZuBFBoss() { run() = {}; }

}  // namespace client
