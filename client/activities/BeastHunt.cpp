/*
 * Carries a hunt from finding the beast to taking the award. Taps send requests to the server, and
 * the four CallBack_28_ handlers turn its answers into dialogs, the kill marker, the award and the
 * rest countdown. The page functions share one state, g_hunt: a handler or opener stores its
 * values there first, and the Init functions and timers then draw from it, so values must be set
 * before the drawing call. Each page sits in its own ScreenSlot, through which its widgets are
 * found and its taps and timers attached. Table rows keyed by template id supply level ranges,
 * maps and awards.
 */
#include "client/activities/BeastHunt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_equip.pb.h"
#include "about_logic_1.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DayActivities.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/frame/TimerSeconds.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kActivityTable = "mydb_huodong_tbl";
constexpr const char* kNpcTable = "mydb_npcgen_tbl";
constexpr const char* kStringTable = "mydb_String_tbl";
constexpr const char* kMapTable = "mydb_mapinfo_tbl";
constexpr const char* kPortraitFolder = "res/img/Face/";
constexpr const char* kKillMark = "res/img/10575.png";
constexpr const char* kNoMap = "无";
// The award cells are the consecutive widgets kRewardCell1 + 0 to + 3, that is 11 to 14. A larger
// number needs widgets with the following ids on the page.
constexpr int kAwardCells = 4;
// Goes only into the wording of refusal code 2. The refusal itself comes from the server, and the
// find screen's count comes from QiShou_Num.
constexpr int kDailyKills = 10;
// Used by both fly() and the find screen's hint. The hint's text spells the level out as a
// literal, so the two have to be changed together.
constexpr int kVipToFly = 2;
constexpr float kCellWiden = 7;
constexpr float kRulesWrap = 291;
constexpr float kDiaWrap = 500;
constexpr float kRewardWrap = 550;
constexpr float kTipWrap = 358;
constexpr float kCellGap = 20;
// Seconds the reward dialog waits before it claims the award by itself.
constexpr int kRewardSeconds = 20;
constexpr int kTextSize = 22;
constexpr int kCountSize = 25;
constexpr int kRulesSize = 20;
constexpr const char* kLeaveColour = "220-169-64-255";
constexpr const char* kRulesIndent = "                ";  // 16 blanks
constexpr const char* kDiaIndent = "    ";                // 4 blanks
// The leave prompt's widgets on "系统提示03".
constexpr int kLeaveText = 15321, kLeaveClose = 39318, kLeaveCancel = 51172, kLeaveConfirm = 9175;

// Builds one rich-text run: a header with size and colour, then the text. run(20,
// "220-169-64-255", "a") gives "</F1,20,220-169-64-255,noneF/>a". Callers join several runs to
// change colour within one text.
std::string run(int size, std::string_view colour, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

// Everything the hunt remembers between calls, apart from the day's counts. The defaults matter,
// because resetBeastHunt assigns a fresh HuntState over it.
struct HuntState {
    // Stored as it was set; getQiShouDisTime does the clamping at 0 for readers.
    int64_t restSeconds = 0;
    // The part of a second that the rest countdown's firings handed over beyond the whole
    // seconds already taken off.
    double restCarry = 0;
    // Id of the running rest countdown, 0 when there is none. It is kept so that a new rest time
    // can end the old countdown instead of running beside it.
    int restTimer = 0;
    // Decides what the leave button does: leave at once when set, ask first when not.
    bool complete = false;
    // Outlives the challenge dialog, since the challenge request and a later refusal both read it.
    QiShouTarget target;
    // Empty for the greeting with its challenge button; a refusal code for the refusal text with
    // its OK button.
    std::optional<int> diaCode;
    // Milliseconds left on the fight panel's clock, kept at 0 or above by the panel's timer.
    int64_t panelMs = 0;
    // Icon ids of the award cells. Entry k belongs to entry k of points, so the two lists must be
    // filled and cleared together.
    std::vector<int> icons;
    // World positions from which the award icons set off when the award is granted.
    std::vector<engine::Vec2> points;
    int rewardLeft = kRewardSeconds;
    // The fight panel's timer that swings the kill marker.
    int markTimer = 0;
};
HuntState g_hunt;

// The slot is a function-local static, built at the first call, so it does not depend on the order
// in which other files' globals are built. The other pages' slots work the same way.
ScreenSlot& findPage() {
    static ScreenSlot slot("奇兽追踪01", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("beast find widget"),
                                          .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& diaPage() {
    static ScreenSlot slot("任务07", {.logTag = kTag,
                                      .missing = SlotMissingLine::isMissing("beast challenge widget"),
                                      .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& panel() {
    static ScreenSlot slot("奇兽追踪03", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("beast fight widget"),
                                          .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& tiShi() {
    static ScreenSlot slot("系统提示03", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("beast leave prompt widget"),
                                          .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& rewardPage() {
    static ScreenSlot slot("奇兽追踪02", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("beast reward widget"),
                                          .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Gives null both when the table is absent and when it has no such row.
const DataRow* beastRow(int64_t templateId) {
    const DataTable* t = findDataTable(kBeastTable);
    return t ? t->row(templateId) : nullptr;
}

// A field as the screen shows it, number or text.
std::string fieldText(const DataRow* row, const std::string& field) {
    // Numbers are turned into text here, with the fraction of a double cut off: 12.9 shows as
    // "12". A missing row, field or value gives an empty string, so callers can set a label
    // without checking.
    if (!row) return "";
    const std::optional<DataValue> v = row->value(field);
    if (!v) return "";
    if (const auto* i = std::get_if<int64_t>(&*v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&*v)) return std::to_string(static_cast<int64_t>(*d));
    if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    return "";
}

bool huntOpen() { return isDayActivityOpen(kBeastHuntActivity); }

const DataRow* firstBeastRow() {
    const DataTable* t = findDataTable(kBeastTable);
    return t && !t->rows.empty() ? &t->rows.begin()->second : nullptr;
}

// ---- Find screen ----

ListItemModule& findCells() {
    // The filler calls findCells() to reach the list's data. That works because it runs when a
    // cell is filled, after the static is built; running it during construction would re-enter the
    // initialisation.
    static ListItemModule module("背包格子", [](engine::Widget* cell, int entry) {
        const auto* ids = findCells().data().get<int64_t>();
        // Entries count from 1 while the vector counts from 0, hence the range check here and the
        // entry - 1 below.
        if (!ids || entry < 1 || entry > static_cast<int>(ids->size())) return;
        engine::Size size = cell->getContentSize();
        cell->setContentSize({CBagCell::kSize + kCellWiden, size.height});
        // Removes the icon of an earlier filling, so that a cell filled again does not stack two
        // icons under tag 1.
        cell->removeChildByTag(1);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID((*ids)[static_cast<size_t>(entry - 1)])) {
            icon->setPosition((CBagCell::kSize + kCellWiden) / 2, size.height / 2);
            cell->addChild(icon.get(), 1, 1);
        }
    });
    return module;
}

// Checks in order: hunt open, level within a bracket, not already on the map. A level outside the
// brackets ends the walk without a message and leaves the screen open.
void walk() {
    if (!huntOpen()) {
        pushMsg(kBeastClosedMsg);
        return;
    }
    const std::optional<int64_t> bracket = qiShouBracket(mainRoleLevel());
    if (!bracket) return;
    // The bracket is a key just found in the beast table, which is why the row is used without a
    // null check.
    const int map = static_cast<int>(beastRow(*bracket)->integer("MapID"));
    if (GameScene_GetNowMapID() == map) {
        pushMsg(kBeastHereMsg);
        return;
    }
    pushMsg(kBeastOnWayMsg);
    CloseUI_QiShou_Find();
    Player_RunMap_To(GameScene_GetNowMapID(), map, Player_GetMainRole(), std::nullopt, std::nullopt);
}

void fly() {
    const Actor_Data* me = Player_GetPlayers();
    // VIP is tested before the opening time, so a player below the level gets the VIP message even
    // while the hunt is closed. A missing main player counts as below it.
    if (!me || me->viplvl < kVipToFly) {
        pushMsg(kBeastVipMsg);
        return;
    }
    if (!huntOpen()) {
        pushMsg(kBeastClosedMsg);
        return;
    }
    const std::optional<int64_t> bracket = qiShouBracket(mainRoleLevel());
    if (!bracket) return;
    const int64_t map = beastRow(*bracket)->integer("MapID");
    // The server gets a row key, not a map id. When several brackets share a map, the first row
    // with that map stands for them: with rows 1 and 2 on the same map, a player in bracket 2
    // sends 1. The bracket's own row matches too, so the search finds a row.
    int64_t key = *bracket;
    for (const auto& [id, row] : findDataTable(kBeastTable)->rows) {
        if (row.integer("MapID") == map) {
            key = id;
            break;
        }
    }
    netData::stQueryFlyMove m;
    m.set_flytype(static_cast<int32_t>(kFlyToNpc));
    m.set_parmvalue(static_cast<int32_t>(key));
    send_msg(make_cmd(2, 63), m);
    CloseUI_QiShou_Find();
}

// ---- Challenge dialog ----

std::string diaText(std::optional<int> code) {
    const DataRow* npc = nullptr;
    if (const DataTable* t = findDataTable(kNpcTable)) npc = t->row(g_hunt.target.tableid);
    const std::string_view gold = g_rich_color.PaleGold, red = g_rich_color.Red;
    std::string text = run(kTextSize, gold, kDiaIndent);
    if (!code) {
        const DataTable* strings = findDataTable(kStringTable);
        // The greeting takes two lookups: the npc row's NpcDialog is the key of the string row
        // that holds the words. If either table or row is missing, the fixed line is used.
        const DataRow* greeting = strings && npc ? strings->row(npc->integer("NpcDialog")) : nullptr;
        return text + run(kTextSize, gold, greeting ? greeting->text("DialogContent") : "你真要挑战我么！！");
    }
    switch (*code) {
        case 1: {
            const DataRow* row = beastRow(g_hunt.target.tableid);
            // Shows the level range of the clicked beast, not of the player's own bracket: DownLv
            // 30 and UpLv 39 read "30~39级". A missing row reads "0~0级".
            return text +
                   run(kTextSize, red,
                       std::to_string(row ? row->integer("DownLv") : 0) + "~" +
                           std::to_string(row ? row->integer("UpLv") : 0) + "级") +
                   run(kTextSize, gold, "的玩家才能挑战");
        }
        case 2:
            return text + run(kTextSize, gold, "抱歉!今日你已参与击杀了") +
                   run(kTextSize, red, std::to_string(kDailyKills)) + run(kTextSize, gold, "次奇兽,请您歇歇手吧");
        case 3: return text + run(kTextSize, gold, "抱歉!我已经被其他玩家挑战");
        case 4: return text + run(kTextSize, gold, "抱歉!不在活动时间内,无法击杀！");
        // An unknown code drops the indent run as well, so the dialog's text is empty and the log
        // tells why.
        default: engine::logWarn(kTag, "28-167 refusal code ", *code, " has no text"); return "";
    }
}

void challenge() {
    // The dialog must be closed before the answer arrives: UI_QiShou_Dia returns early while it is
    // open, and a refusal would then not be shown. Closing leaves g_hunt.target untouched, so the
    // request can still be filled from it.
    CloseUI_QiShou_Dia();
    netData::stJoinKillBeast m;
    m.set_dwtmpid(static_cast<uint32_t>(g_hunt.target.dwtmpid));
    m.set_xdes(static_cast<int32_t>(g_hunt.target.xDes));
    m.set_ydes(static_cast<int32_t>(g_hunt.target.yDes));
    send_msg(make_cmd(28, 167), m);
}

// ---- Fight panel ----

void drawPanelTime() {
    if (auto* label = panel().find<engine::Text>(kHuntFightTime)) label->setString(qiShouClock(g_hunt.panelMs));
}

// After the kill there is nothing to lose, so the request to leave goes out at once and the flag
// is used up. Before the kill the prompt asks first, and its confirm button sends the same 7-51
// request.
void leave() {
    if (g_hunt.complete) {
        g_hunt.complete = false;
        send_msg(make_cmd(7, 51), netData::InsStatus());
        return;
    }
    PushUI(UI_Qishou_TiShi());
}

// ---- Reward dialog ----

void drawRewardCountdown() {
    if (auto* label = rewardPage().find<engine::Text>(kRewardCountdown)) {
        label->setString(std::to_string(g_hunt.rewardLeft) + "秒");
        label->setColor(g_color.Red);
    }
}

// Sent by the claim button and by the countdown's end. The dialog stays open until the 28-169
// answer closes it.
void claimAward() { send_msg(make_cmd(28, 169), netData::stGetKBAward()); }

// One firing of the 1 s rest countdown: the rest time falls by the whole seconds that have
// passed, counted from the seconds the timer hands over (a second and a frame's overshoot), so
// a long rest keeps time with the server's instead of losing a second a minute.
void restTick(double seconds) {
    // Stops at 0, which is also the value on which the timer in CallBack_28_170 ends.
    setQiShouDisTime(std::max<int64_t>(g_hunt.restSeconds - takeWholeSeconds(g_hunt.restCarry, seconds), 0));
}

}  // namespace

int64_t getQiShouDisTime() { return std::max<int64_t>(g_hunt.restSeconds, 0); }
void setQiShouDisTime(int64_t seconds) { g_hunt.restSeconds = seconds; }

// Returned by reference so that other code can write the counts; the find screen reads them when
// it is drawn.
QiShouCounts& QiShou_Num() {
    static QiShouCounts counts;
    return counts;
}

bool getComplete_FuBen() { return g_hunt.complete; }
void setComplete_FuBen(bool v) { g_hunt.complete = v; }
const QiShouTarget& qiShouTarget() { return g_hunt.target; }

std::optional<int64_t> qiShouBracket(int64_t level) {
    const DataTable* t = findDataTable(kBeastTable);
    if (!t) return std::nullopt;
    // Both ends of the range count. With rows 1 (30 to 39) and 2 (40 to 49), level 40 gives 2 and
    // level 29 gives nothing.
    for (const auto& [id, row] : t->rows)
        if (row.integer("DownLv") <= level && level <= row.integer("UpLv")) return id;
    return std::nullopt;
}

// The fallback name covers a level without a bracket, a missing map table and a map id without a
// row.
std::string QiShou_AddMapName() {
    const std::optional<int64_t> bracket = qiShouBracket(mainRoleLevel());
    if (!bracket) return kNoMap;
    const DataTable* maps = findDataTable(kMapTable);
    const DataRow* map = maps ? maps->row(beastRow(*bracket)->integer("MapID")) : nullptr;
    return map ? map->text("MapName") : kNoMap;
}

// Gives null when the screen is already open, so a second call neither opens nor redraws it.
engine::Node* UI_QiShou_Find() {
    if (findPage().isOpen()) return nullptr;
    engine::Node* root = findPage().open("the beast find screen does not open");
    if (!root) return nullptr;
    findPage().onTap(kFindClose, CloseUI_QiShou_Find);
    findPage().onTap(kFindWalk, walk);
    findPage().onTap(kFindFly, fly);
    InitUI_QiShou_Find();
    return root;
}

// Fills the open screen from the tables and the player's current state. It does nothing when the
// screen is closed.
void InitUI_QiShou_Find() {
    if (!findPage().isOpen()) return;
    // The items on show come from the first row of the table, whatever the player's bracket is.
    const DataRow* first = firstBeastRow();
    if (auto* list = findPage().need<engine::Widget>(kFindItems)) {
        // The old cells are cleared first, so filling the screen again does not add to the list.
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, [] { return findCells().functions(); }, 0,
                          ListData(beastShowItems(first ? first->text("ShowItems") : "")), 0, 1, 0);
    }
    const DataTable* acts = findDataTable(kActivityTable);
    const DataRow* act = acts ? acts->row(kBeastHuntActivity) : nullptr;
    if (auto* level = findPage().find<engine::Text>(kFindLevel)) {
        level->setString(fieldText(act, "needReamlv"));
        level->setColor(g_color.Orange);
    }
    if (auto* fighting = findPage().find<engine::Text>(kFindFighting)) {
        fighting->setString(fieldText(act, "fighting"));
        fighting->setColor(g_color.BightOrange);
    }
    MMR_EditRichText_Plus(findPage().find(kFindTime),
                          run(kRulesSize, g_rich_color.White, kRulesIndent + fieldText(act, "showTime")), {},
                          std::nullopt, std::nullopt, kRulesWrap);
    MMR_EditRichText_Plus(findPage().find(kFindRules),
                          run(kRulesSize, g_rich_color.White, kRulesIndent + fieldText(act, "word2")), {},
                          std::nullopt, std::nullopt, kRulesWrap);
    const Actor_Data* me = Player_GetPlayers();
    const bool vip = me && me->viplvl >= kVipToFly;
    // The hint is hidden from players who pass the same VIP test that fly() makes.
    if (engine::Node* hint = findPage().find(kFindVipPanel)) hint->setVisible(!vip);
    if (auto* hint = findPage().find<engine::Text>(kFindVipText)) {
        hint->setString("需要 VIP2");
        hint->setColor(g_color.BightOrange);
    }
    MMR_EditRichText_Plus(findPage().find(kFindCount),
                          run(kCountSize, g_rich_color.Green,
                              std::to_string(QiShou_Num().QiShou_UsedNum) + "/" +
                                  std::to_string(QiShou_Num().QiShou_TotalNum)),
                          "居中");
    const std::string_view orange = g_rich_color.Orange, green = g_rich_color.Green;
    MMR_EditRichText_Plus(findPage().find(kFindHint),
                          run(kTextSize, orange, "您当前") + run(kTextSize, green, std::to_string(mainRoleLevel())) +
                              run(kTextSize, orange, "级,请前往") + run(kTextSize, green, QiShou_AddMapName()) +
                              run(kTextSize, orange, "追踪奇兽"));
}

void UpdateUI_QiShou_Find() {}

void CloseUI_QiShou_Find() {
    if (!findPage().isOpen()) return;
    // The list has to be cleared while the page is open, since its widget is looked up through the
    // page.
    if (auto* list = findPage().find<engine::Widget>(kFindItems)) Cls_MMR_ListView(list);
    findPage().close();
}
void SetVisibleUI_QiShou_Find(bool visible) { findPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_QiShou_Find() { return findPage().visible(); }
engine::Node* qiShouFindRoot() { return findPage().root(); }

void UI_QiShou_Dia(std::optional<int> code, std::optional<int64_t> tmpId, std::optional<int64_t> tableId,
                   std::optional<int64_t> x, std::optional<int64_t> y) {
    // Values left out keep what was stored before. A refusal passes just its code, so its text
    // still refers to the beast that was challenged.
    if (tmpId) g_hunt.target.dwtmpid = *tmpId;
    if (tableId) g_hunt.target.tableid = *tableId;
    if (x) g_hunt.target.xDes = *x;
    if (y) g_hunt.target.yDes = *y;
    if (diaPage().isOpen()) return;
    // Must be set before InitUI_QiShou_Dia runs, which picks the text and the buttons from it.
    g_hunt.diaCode = code;
    PushUI(InitUI_QiShou_Dia());
}

// Opens the page as well as filling it, unlike the Init functions of the other pages, and returns
// the root for the caller to push.
engine::Node* InitUI_QiShou_Dia() {
    engine::Node* root = diaPage().open("the beast's challenge dialog does not open");
    if (!root) return nullptr;
    diaPage().onTap(kDiaOk, CloseUI_QiShou_Dia);
    diaPage().onTap(kDiaClose, CloseUI_QiShou_Dia);
    diaPage().onTap(kDiaDim, CloseUI_QiShou_Dia);
    diaPage().onTap(kDiaChallenge, challenge);
    const DataTable* npcs = findDataTable(kNpcTable);
    const DataRow* npc = npcs ? npcs->row(g_hunt.target.tableid) : nullptr;
    if (auto* portrait = diaPage().find<engine::ImageView>(kDiaPortrait); portrait && npc)
        portrait->loadTexture(kPortraitFolder + fieldText(npc, "Body") + ".png");
    if (auto* name = diaPage().find<engine::Text>(kDiaName)) {
        const std::string full = npc ? npc->text("NpcName") : "";
        // Shows the name up to the first underscore: "wolf_3" becomes "wolf". Without an
        // underscore, find gives npos and substr keeps the whole name.
        name->setString(full.substr(0, full.find('_')));
    }
    MMR_EditRichText_Plus(diaPage().find(kDiaText), diaText(g_hunt.diaCode), {}, std::nullopt, std::nullopt,
                          kDiaWrap);
    // Exactly one of the two buttons shows: challenge with the greeting, OK with a refusal.
    if (engine::Node* b = diaPage().find(kDiaChallenge)) b->setVisible(!g_hunt.diaCode);
    if (engine::Node* b = diaPage().find(kDiaOk)) b->setVisible(g_hunt.diaCode.has_value());
    return root;
}

void CloseUI_QiShou_Dia() { diaPage().close(); }
void SetVisibleUI_QiShou_Dia(bool visible) { diaPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_QiShou_Dia() { return diaPage().visible(); }
engine::Node* qiShouDiaRoot() { return diaPage().root(); }

std::string qiShouClock(int64_t ms) {
    // Works in whole units, rounding down: 125999 ms is 2 minutes, and 125 - 120 leaves 5 seconds,
    // so "02:05". Negative times count as 0 and give "00:00".
    const int64_t minutes = std::max<int64_t>(ms, 0) / 60000;
    const int64_t seconds = std::max<int64_t>(ms, 0) / 1000 - 60 * minutes;
    auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes) + ":" + two(seconds);
}

engine::Node* UI_QiShou_Display(int64_t msLeft) {
    if (panel().isOpen()) return nullptr;
    engine::Node* root = panel().open("the beast fight panel does not open");
    if (!root) return nullptr;
    // Stored before InitUI_QiShou_Display, which draws the clock from it straight away.
    g_hunt.panelMs = msLeft;
    panel().onTap(kHuntFightLeave, leave);
    InitUI_QiShou_Display();
    return root;
}

void InitUI_QiShou_Display() {
    if (!panel().isOpen()) return;
    drawPanelTime();
    // Each firing takes off 1000 ms and the timer ends at 0. From 2500 ms the clock shows 00:02,
    // then 00:01 at 1500, 00:00 at 500, and 00:00 once more at 0, where it stops.
    panel().timer(
        [](double) {
            g_hunt.panelMs = std::max<int64_t>(g_hunt.panelMs - 1000, 0);
            drawPanelTime();
            return g_hunt.panelMs > 0;
        },
        1.0, std::nullopt, "奇兽副本倒计时");
}

namespace {

// The kill marker on the leave button, in place of one put on before (whose swing ends with
// it): it swings in from 90 degrees, then wobbles sideways while the panel lives.
void drawKillMark() {
    engine::Node* button = panel().find(kHuntFightLeave);
    if (!button) return;
    // The old timer is ended before its marker is removed, so two swings do not run at once.
    panel().deleteTimer(g_hunt.markTimer);
    g_hunt.markTimer = 0;
    button->removeChildByTag(kKillMarkTag);
    engine::Ref<engine::ImageView> mark = engine::ImageView::create(kKillMark);
    if (!mark) return;
    mark->setAnchorPoint({0.5f, 1});
    const engine::Size size = button->getContentSize();
    const float x = size.width / 2;
    mark->setPosition(x, size.height);
    FUN_Shader_MiaoBian(mark.get(), 1, true);
    button->addChild(mark.get(), 5, kKillMarkTag);
    // The timer can outlast the marker, so it keeps a handle rather than a bare pointer and ends
    // itself once the handle gives null.
    const engine::NodeHandle held(mark.get());
    // First the angle still to go, second the phase of the wobble. They sit behind a shared
    // pointer because the lambda is not mutable, and copies of it must go on with the same swing.
    auto swing = std::make_shared<std::pair<double, double>>(90.0, 0.0);
    g_hunt.markTimer = panel().timer(
        [held, swing, x](double) {
            engine::Node* m = held.get();
            if (!m) return false;
            auto& [a, p] = *swing;
            // The remaining angle shrinks by a tenth at each firing: 90, 81, 72.9 and so on,
            // giving rotations of 9, 17.1 and upwards. After 37 firings it is about 1.8, below the
            // limit of 2, so the rotation rests near 88.2 degrees and the wobble takes over.
            if (a > 2) {
                a *= 0.9;
                m->setRotation(static_cast<float>(90 - a));
                return true;
            }
            // The offset is added to the fixed middle x, not to the last position, so the marker
            // stays within 5 units of it and does not drift. One full wobble takes about 63
            // firings.
            m->setPositionX(x + static_cast<float>(5 * std::sin(p)));
            p += 0.1;
            return true;
        },
        "奇兽击杀标记");
}

}  // namespace

void UpdateUI_QiShou_Display() {
    // The marker is put on once a frame, from the last kill result: a burst makes one marker.
    if (panel().isOpen()) markScreenChanged("UpdateUI_QiShou_Display", drawKillMark);
}

void CloseUI_QiShou_Display() {
    // Cleared so that the leave button of the next fight asks again until that beast is dead.
    g_hunt.complete = false;
    panel().close();
}
void SetVisibleUI_QiShou_Display(bool visible) { panel().setVisible(visible); }
std::optional<bool> GetVisibleUI_QiShou_Display() { return panel().visible(); }
engine::Node* qiShouDisplayRoot() { return panel().root(); }

engine::Node* UI_Qishou_TiShi() {
    // Closes a prompt that is still up and opens a new one, where the find screen and fight panel
    // would refuse a second opening.
    CloseUI_Qishou_TiShi();
    engine::Node* root = tiShi().open("the beast's leave prompt does not open");
    if (!root) return nullptr;
    tiShi().onTap(kLeaveConfirm, [] {
        // The prompt goes away before the request is sent, so it does not wait for the server's
        // answer.
        CloseUI_Qishou_TiShi();
        send_msg(make_cmd(7, 51), netData::InsStatus());
    });
    tiShi().onTap(kLeaveClose, CloseUI_Qishou_TiShi);
    tiShi().onTap(kLeaveCancel, CloseUI_Qishou_TiShi);
    InitUI_Qishou_TiShi();
    return root;
}

void InitUI_Qishou_TiShi() {
    MMR_EditRichText_Plus(tiShi().need(kLeaveText), run(kRulesSize, kLeaveColour, "\n奇兽还未死亡,是否确定离开？"),
                          "居中", std::nullopt, std::nullopt, kTipWrap);
}

void CloseUI_Qishou_TiShi() { tiShi().close(); }
void SetVisibleUI_Qishou_TiShi(bool visible) { tiShi().setVisible(visible); }
std::optional<bool> GetVisibleUI_Qishou_TiShi() { return tiShi().visible(); }
engine::Node* qishouTiShiRoot() { return tiShi().root(); }

engine::Node* UI_QiShou_Reward(int64_t templateId) {
    if (rewardPage().isOpen()) return nullptr;
    engine::Node* root = rewardPage().open("the beast reward dialog does not open");
    if (!root) return nullptr;
    rewardPage().onTap(kRewardClaim, claimAward);
    InitUI_QiShou_Reward(templateId);
    return root;
}

// Lays out the award for one beast row, records where its icons stand and starts the countdown. A
// missing row still opens a dialog, with no cells and zeros in the text, and the award can still
// be claimed.
void InitUI_QiShou_Reward(int64_t templateId) {
    if (!rewardPage().isOpen()) return;
    // Both lists start empty, so icons of an earlier award are not mixed in with this one.
    g_hunt.icons.clear();
    g_hunt.points.clear();
    const DataRow* row = beastRow(templateId);
    if (!row) engine::logWarn(kTag, kBeastTable, " has no row ", templateId, "; the reward shows nothing");
    const auto items = beastAwardItems(row ? row->text("AwardItems") : "", kAwardCells);
    float width = 0;
    // Hides all the cells first; those beyond the number of items then stay hidden. The cell width
    // for the layout is picked up on the way.
    for (int k = 0; k < kAwardCells; ++k) {
        if (engine::Node* cell = rewardPage().find(kRewardCell1 + k)) {
            cell->setVisible(false);
            width = cell->getContentSize().width;
        }
    }
    engine::Node* root = rewardPage().root();
    const int used = static_cast<int>(items.size());
    // Centres the used cells as one row. With a root 640 wide, cells of 90 and three items, the
    // row is 270 + 40 = 310 wide and starts at 165, so the cells stand at 165, 275 and 385.
    const float rowWidth = static_cast<float>(used) * width + static_cast<float>(used - 1) * kCellGap;
    const float first = (root->getContentSize().width - rowWidth) / 2;
    for (int k = 0; k < used; ++k) {
        engine::Node* cell = rewardPage().find(kRewardCell1 + k);
        if (!cell) continue;
        cell->setVisible(true);
        // The row is worked out in the root's coordinates, but a cell's position is relative to
        // its parent, so the point goes through world space. Only x is used; the cell keeps its
        // own height on the page.
        const engine::Vec2 at = cell->getParent()->convertToNodeSpace(
            root->convertToWorldSpace({first + static_cast<float>(k) * (width + kCellGap), 0}));
        cell->setPositionX(at.x);
        const auto& [item, count] = items[static_cast<size_t>(k)];
        cell->removeChildByTag(1);
        engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item, true, count);
        // An item without an icon leaves its cell empty and adds to neither list, which keeps
        // icons and points in step.
        if (!icon) continue;
        const engine::Size size = cell->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        cell->addChild(icon.get(), 1, 1);
        const Item_Base_Data* base = findItemBase(item);
        // An unknown item records icon 0 rather than being left out, since its point is added next
        // and the lists must stay equally long.
        g_hunt.icons.push_back(base ? base->IconID : 0);
        g_hunt.points.push_back(cell->convertToWorldSpace({0, 0}) +
                                engine::Vec2{0, icon->getContentSize().width / 2});
    }
    const std::string_view orange = g_rich_color.Orange, green = g_rich_color.Green;
    MMR_EditRichText_Plus(rewardPage().find(kRewardText),
                          run(kTextSize, orange, "获得灵石：") +
                              run(kTextSize, green, std::to_string(row ? row->integer("AwardScore") : 0)) +
                              run(kTextSize, orange, "   获得经验：") +
                              run(kTextSize, green, std::to_string(row ? row->integer("exp") : 0)),
                          "居中", std::nullopt, std::nullopt, kRewardWrap);
    // Comes after the cells' world points are recorded, so they are measured on the root as it was
    // opened.
    UI_Zoom(root, 0.1);
    g_hunt.rewardLeft = kRewardSeconds;
    drawRewardCountdown();
    // Counts 20 down to 0 and claims the award at the 20th firing, then ends. The player need not
    // press the button to send the claim.
    rewardPage().timer(
        [](double) {
            g_hunt.rewardLeft = std::max(g_hunt.rewardLeft - 1, 0);
            drawRewardCountdown();
            if (g_hunt.rewardLeft > 0) return true;
            claimAward();
            return false;
        },
        1.0, std::nullopt, "奇兽奖励倒计时");
}

void CloseUI_QiShou_Reward() {
    // The lists go with the dialog, so anyone who needs the icons or points must read them before
    // this call.
    g_hunt.icons.clear();
    g_hunt.points.clear();
    rewardPage().close();
}
void SetVisibleUI_QiShou_Reward(bool visible) { rewardPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_QiShou_Reward() { return rewardPage().visible(); }
engine::Node* qiShouRewardRoot() { return rewardPage().root(); }
const std::vector<int>& qiShouRewardIcons() { return g_hunt.icons; }
const std::vector<engine::Vec2>& qiShouRewardPoints() { return g_hunt.points; }

void CallBack_28_167(const netData::stJoinKillBeast& msg) {
    // Code 0 needs no dialog; the other codes reopen the challenge dialog as a refusal.
    if (msg.retcode() == 0) return;
    UI_QiShou_Dia(msg.retcode());
}

void CallBack_28_168(const netData::stSendKBResult& msg) {
    // Set by the kill result before the reward dialog opens, so the fight panel's leave button
    // stops asking from here on.
    g_hunt.complete = true;
    UpdateUI_QiShou_Display();
    PushUI(UI_QiShou_Reward(msg.dwnpcid()));
}

void CallBack_28_169(const netData::stGetKBAward& msg) {
    switch (msg.retcode()) {
        // Must run before CloseUI_QiShou_Reward below, which empties the two lists it takes.
        case 0: DropsManager::get_instance().RewardMoveToBag(g_hunt.icons, g_hunt.points); break;
        case 1: pushMsg(kBeastAwardRefusedMsg); break;
        default: break;
    }
    // The dialog closes whatever the code was, after a refusal too.
    CloseUI_QiShou_Reward();
}

void CallBack_28_170(const netData::stSendKBRestTime& msg) {
    setQiShouDisTime(msg.dwlefttime());
    // The left-over fraction belongs to the previous countdown and would shorten the new one.
    g_hunt.restCarry = 0;
    // Without this, a second rest time would leave two timers both taking seconds off the same
    // value.
    Timer_Delete(g_hunt.restTimer);
    g_hunt.restTimer = Timer_Create(
        [](double seconds) {
            restTick(seconds);
            if (g_hunt.restSeconds > 0) return true;
            // The timer ends by returning false, so its id is forgotten here and a later
            // Timer_Delete is not handed the id of a finished timer.
            g_hunt.restTimer = 0;
            return false;
        },
        1.0, std::nullopt, "奇兽休息倒计时");
}

// The limit counts accepted pairs, not entries read. "101,5;;x,2;102,3" gives (101,5) and (102,3):
// the empty entry is passed over silently, and "x,2" is logged.
std::vector<std::pair<int64_t, int64_t>> beastAwardItems(const std::string& text, size_t most) {
    std::vector<std::pair<int64_t, int64_t>> out;
    size_t at = 0;
    while (at < text.size() && out.size() < most) {
        // For the last entry find gives npos, which min turns into the end of the text.
        const size_t end = std::min(text.find(';', at), text.size());
        const std::string entry = text.substr(at, end - at);
        // Moves on before parsing, so an entry that throws is not read again.
        at = end + 1;
        if (entry.empty()) continue;
        try {
            const size_t comma = entry.find(',');
            if (comma == std::string::npos) throw std::invalid_argument("no count");
            size_t used = 0;
            const int64_t id = std::stoll(entry.substr(0, comma), &used);
            // stoll stops at the first character it cannot read, so the length check is what turns
            // down an id such as "12a": 2 characters used, comma at 3.
            if (used != comma) throw std::invalid_argument("id");
            const std::string n = entry.substr(comma + 1);
            const int64_t count = std::stoll(n, &used);
            if (used != n.size()) throw std::invalid_argument("count");
            out.emplace_back(id, count);
        } catch (const std::exception&) {
            // Numbers too large for stoll also end up here, as out_of_range. One bad entry costs
            // that entry alone.
            engine::logWarn(kTag, "beast award \"", entry, "\" is not an item and a count; skipped");
        }
    }
    return out;
}

// Unlike the award list, an empty id between two bars is logged: "11|22x||33" gives 11 and 33 with
// two log lines. An empty text or a bar at the very end logs nothing.
std::vector<int64_t> beastShowItems(const std::string& text) {
    std::vector<int64_t> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('|', at), text.size());
        const std::string id = text.substr(at, end - at);
        at = end + 1;
        try {
            size_t used = 0;
            const int64_t n = std::stoll(id, &used);
            if (used != id.size()) throw std::invalid_argument("id");
            out.push_back(n);
        } catch (const std::exception&) {
            engine::logWarn(kTag, "beast show item \"", id, "\" is not an item id; skipped");
        }
    }
    return out;
}

// Lists the beast table's fields that the code above reads through integer() and text(), with
// matching types. A newly read field belongs here too.
void declareBeastHuntTables() {
    declareTableFields(kBeastTable, {{"DownLv", FieldType::Integer},
                                     {"UpLv", FieldType::Integer},
                                     {"MapID", FieldType::Integer},
                                     {"AwardItems", FieldType::Text},
                                     {"AwardScore", FieldType::Integer},
                                     {"exp", FieldType::Integer},
                                     {"ShowItems", FieldType::Text}});
}

// The handlers are registered under these strings, so renaming a function does not change the name
// it is registered by.
void loadBeastHuntModule() {
    registerHandler("CallBack_28_167", CallBack_28_167);
    registerHandler("CallBack_28_168", CallBack_28_168);
    registerHandler("CallBack_28_169", CallBack_28_169);
    registerHandler("CallBack_28_170", CallBack_28_170);
}

// The frame's reset has ended every timer already: the countdown's id is only forgotten.
void resetBeastHunt() { g_hunt = HuntState(); }

}  // namespace client
