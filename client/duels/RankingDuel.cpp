/*
 * Runs the ranking duel's main screen and answers its server messages from one shared state
 * record. A panel message (7-88) replaces the record and the rows, then opens the screen or marks
 * the open one for a redraw, and the drawing functions read what it left there. A tap on a row
 * sends the challenge and keeps a copy of that row, which the accepting answer needs for the
 * bout's screen. A finished bout goes into a three-slot log on the device, with a copy in memory
 * to spare reads. One screen timer counts down to the next points payment.
 */
#include "client/duels/RankingDuel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "about_fight.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/DuelShowcase.h"
#include "client/duels/DuelText.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/effects/NodeLooks.h"
#include "client/instances/InstanceData.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/ranks/RankScreens.h"
#include "client/world/Actors.h"
#include "client/world/NpcClick.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr int kReviewMsg = 54000;
constexpr const char* kReviewText = "非活动期间，尚未开启";
constexpr int kChallengeAccepted = 380020, kChallengeRefused = 380021, kPurchasesUsedUp = 380002;
constexpr int kUpsellBelowVip = 10;
constexpr const char* kRobotTable = "mydb_jiqiren_tbl";
constexpr const char* kBandTable = "mydb_daohuzhenfeng_tbl";

// Holds everything the duel remembers except the log cache, so resetRankingDuel restores it by
// assigning a fresh State; a field added here is reset without further work.
struct State {
    DaoHuInfo info;
    DaoHuPKInfo lastBout;
    std::vector<Duel_Fighter_Data> rows;
    // A copy, not a pointer into rows: the next 7-88 and the closing of the screen both empty
    // rows, and the answer to the challenge may come after either.
    std::optional<Duel_Fighter_Data> chosen;
    // Derived from info.myrank by Daohu_Main_JiFenFaFang, so it keeps its old value after a new
    // panel until that function runs.
    int64_t pointsPerPayment = 0;
    int64_t storedTries = 0;
    // 0 while no countdown runs.
    int countdownTimer = 0;
};
State g_state;

ScreenSlot& page() {
    static ScreenSlot slot("道湖争锋01", {.logTag = kTag, .missing = SlotMissingLine::isMissing("duel widget")});
    return slot;
}

std::string mainRoleName() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->Name : std::string();
}

// A null node and a node that is not a Text both fail the cast and are skipped, so callers pass
// the result of a search without checking it.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

// Fills one list row; entry counts from 1. The range check is needed because the purchase answer
// refreshes entries 1 to 10 however many rows there are: with 6 rows, entries 7 to 10 end here.
void fillRow(engine::Widget* row, int entry) {
    if (entry < 1 || entry > static_cast<int>(g_state.rows.size())) return;
    const Duel_Fighter_Data& data = g_state.rows[entry - 1];
    setText(FindWidByTagEx(row, kDuelRowRank), std::to_string(data.nowrank));
    auto* name = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kDuelRowName));
    if (name) {
        name->setString(data.name);
        name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    if (auto* fight = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kDuelRowFight))) {
        fight->setString(std::to_string(data.fightscore));
        fight->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kDuelRowChallenge));
    engine::Node* caption = FindWidByTagEx(row, kDuelRowCaption);
    // The player's own row is recognised by name alone. It loses its challenge button.
    if (data.name == mainRoleName()) {
        if (name) name->setColor(g_color.BightOrange);
        if (button) button->setVisible(false);
    } else {
        if (name) name->setColor(g_color.Orange);
        if (button) {
            // The same widget can be filled again, so this branch sets every button property in
            // both directions. When a purchase takes the tries from 0 to 1, this is what enables
            // the button and removes its shader.
            button->setVisible(true);
            const bool open = getTiaoZhanNum() > 0;
            button->setTouchEnabled(open);
            button->setEnabled(open);
            if (open) {
                FUN_Shader_Close(button);
                if (caption) FUN_Shader_Close(caption);
            } else {
                FUN_Shader_HD(button);
                if (caption) FUN_Shader_HD(caption);
            }
            // The tap comes long after this call, when a new 7-88 may have emptied the rows that
            // data refers into, so the closure owns its own copy.
            const Duel_Fighter_Data copy = data;
            ScreenSlot::bindTap(button, [copy] { duelChallenge(copy); }, {.sound = playButtonSound});
        }
    }
    if (data.sex == 0) {
        if (auto* portrait = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kDuelRowPortrait)))
            portrait->loadTexture(kDuelRowFemalePortrait);
    }
}

// A single shared module, so that the purchase answer can refresh single rows of the list that
// buildList made.
ListItemModule& rowModule() {
    static ListItemModule module("道湖争锋02", fillRow);
    return module;
}

// Runs at opening and again at each redraw, so the list is cleared before it is built anew.
void buildList() {
    auto* list = page().find<engine::Widget>(kDuelMainList);
    if (!list) return;
    Cls_MMR_ListView(list);
    // The rows draw from the panel's own list: the list view is given its length alone, not a
    // copy of a list that may be long.
    MMR_ListView_Plus(list, [] { return rowModule().functions(); }, 1, ListData(std::vector<char>(g_state.rows.size())),
                      0, 1, 0.0f);
}

// The name is escaped because it is joined into a string where "</F" starts a font run; a name
// with such characters would otherwise be read as markup. Rank 5 gives "—5名" after the name.
void drawPlayerLine() {
    const std::string line = duelFontRun(g_rich_color.PaleGold, 23, RichText_Escape(mainRoleName())) +
                             duelFontRun(g_rich_color.BightOrange, 23, "—" + std::to_string(g_state.info.myrank) + "名");
    MMR_EditRichText_Plus(page().find(kDuelMainPlayer), line, "居中");
}

void drawCounts() {
    setText(page().find(kDuelMainTries), std::to_string(g_state.info.lefttime));
    setText(page().find(kDuelMainWins), std::to_string(g_state.info.wincount));
    const Actor_Data* me = Player_GetPlayers();
    // The actor may be absent, or present without its attributes; both cases show 0.
    setText(page().find(kDuelMainFight), std::to_string(me && me->Attribute ? me->Attribute->FightScore : 0));
}

// The points are computed first because DaoJiShi receives them by value and builds them into its
// suffix once; in the other order the countdown would show the points of the earlier rank.
void restartCountdown() {
    Daohu_Main_JiFenFaFang();
    DaoJiShi(page().root(), page().find(kDuelMainCountDown), static_cast<double>(g_state.info.timesendprize), 1,
             g_state.pointsPerPayment);
}

// The values are matched to DuelRobot's fields by position, and all six have the same type, so a
// changed order on either side would still compile and mix them up.
DuelRobot robotOfRow(const DataRow& row) {
    return DuelRobot{row.integer("hp"),     row.integer("fightscore"), row.integer("weaponid"),
                     row.integer("suitid"), row.integer("wingid"),     row.integer("sex")};
}

// The robot table's rows by name, made once for each load of the table: for a name on several
// rows, the first in id order, as a search of the table finds it.
const DataRow* robotNamed(const std::string& name) {
    // The index holds bare pointers into the table's rows and only a weak reference to the table,
    // so it does not keep an old load alive. Callers copy the values out at once and do not keep
    // the returned pointer.
    struct Index {
        std::weak_ptr<const DataTable> table;
        const DataTable* loaded = nullptr;
        std::unordered_map<std::string, const DataRow*> rows;
    };
    static Index index;
    const std::shared_ptr<const DataTable> robots = sharedDataTable(kRobotTable);
    if (!robots) return nullptr;
    // Both tests are needed: the address tells a new table from one that is still alive, and
    // expiry catches a new table placed at the address of a freed one.
    if (index.table.expired() || index.loaded != robots.get()) {
        index.rows.clear();
        // emplace leaves a name that is already present alone, which is what keeps the first row
        // for a repeated name.
        for (const auto& [id, row] : robots->rows) index.rows.emplace(row.text("botname"), &row);
        index.table = robots;
        index.loaded = robots.get();
    }
    const auto it = index.rows.find(name);
    return it == index.rows.end() ? nullptr : it->second;
}

// A row of the panel; a robot without a row of the robot table keeps the message's values and
// is counted in `unknownRobots` (its name the first such when none was named yet).
Duel_Fighter_Data rowOf(const netData::stRaceHumanInfo& in, int& unknownRobots, std::string& firstUnknown) {
    Duel_Fighter_Data row;
    // Converted before anything else uses it: the robot search and fillRow's comparison with the
    // player's name both work on the converted form.
    row.name = Return_UTF8_Name(in.name());
    row.isrobot = in.isrobot();
    row.nowrank = in.nowrank();
    row.valid = in.valid();
    // The last decimal digit of the equipment id is the job: 1203 gives 3.
    row.job = in.equipid() % 10;
    row.hp = in.hp();
    row.fightscore = in.fightscore();
    row.equipid = in.equipid();
    row.suitid = in.suitid();
    row.wingid = in.wingid();
    row.sex = in.sex();
    // For a robot the table's row replaces the six fighting and appearance values; name, rank and
    // valid stay as the message gave them.
    if (row.isrobot == 1) {
        if (const DataRow* found = robotNamed(row.name)) {
            const DuelRobot robot = robotOfRow(*found);
            row.hp = robot.hp;
            row.fightscore = robot.fightscore;
            row.equipid = robot.weaponid;
            row.suitid = robot.suitid;
            row.wingid = robot.wingid;
            // The increment counts each unknown robot while the comparison sees the old count, so
            // just the first one leaves its name. Three unknown robots give one warning with the
            // number 3.
            row.sex = robot.sex;
        } else if (unknownRobots++ == 0) {
            firstUnknown = row.name;
        }
    }
    return row;
}

std::string slotKey(const char* key, int n) { return key + std::to_string(n); }

// One slot of the duel log ring as stored: time, result, rank and name.
using LogSlot = std::array<std::string, 4>;
// The order is that of LogSlot and of the fresh slot in CallBack_7_87. The time must stay first,
// since an empty element 0 marks a free slot. With the slot number appended the keys read "Time_1"
// to "targetName_3".
constexpr const char* kSlotKeys[] = {"Time_", "battleResult_", "nowRankID_", "targetName_"};

LogSlot readSlot(int n) {
    LogSlot slot;
    for (size_t k = 0; k < slot.size(); ++k) slot[k] = Load_Local_Data(1, slotKey(kSlotKeys[k], n));
    return slot;
}

// The three slots as last read or written here, while the device store has taken no other
// write since and the same account is logged in: a burst of bouts reads the account's key
// alone, not twelve keys a bout.
struct LogRead {
    std::string account;
    uint64_t writes = 0;
    std::array<LogSlot, 3> slots;
};
std::optional<LogRead> g_logRead;

// Reads the device again if nothing is cached, if the write counter has moved or if the account
// differs. The reference points into the cache, so CallBack_7_87 copies the slots before changing
// them.
const std::array<LogSlot, 3>& readSlots() {
    const std::string account = Load_Local_Data(0, "account");
    const uint64_t writes = localDataUses().writes;
    if (!g_logRead || g_logRead->writes != writes || g_logRead->account != account) {
        g_logRead = LogRead{account, writes, {readSlot(1), readSlot(2), readSlot(3)}};
    }
    return g_logRead->slots;
}

// The slots as this client just wrote them: the next bout compares with them without reading
// the twelve keys back.
void rememberSlots(const std::array<LogSlot, 3>& slots) {
    if (g_logRead) {
        // Read after the save, because the save itself moves the counter; an older number would
        // make the next readSlots go back to the device.
        g_logRead->writes = localDataUses().writes;
        g_logRead->slots = slots;
    }
}

// Adds the slot's four key and value pairs to a list, so the caller can store several slots with
// one save.
void addSlotWrites(std::vector<std::pair<std::string, std::string>>& writes, int n, const LogSlot& slot) {
    for (size_t k = 0; k < slot.size(); ++k) writes.emplace_back(slotKey(kSlotKeys[k], n), slot[k]);
}

}  // namespace

// Handed out for writing: a caller's change reaches what the screen draws next and what
// getTiaoZhanNum returns.
DaoHuInfo& Player_DaoHuInfo() { return g_state.info; }
DaoHuPKInfo& DaoHuPK_PInfos() { return g_state.lastBout; }
// The reference stays good, but its elements do not: the next 7-88 and the closing of the screen
// empty the list.
const std::vector<Duel_Fighter_Data>& duelFighterRows() { return g_state.rows; }
const std::optional<Duel_Fighter_Data>& duelChosenOpponent() { return g_state.chosen; }

// Replaces the whole panel, so nothing of the earlier one survives. The state has to be complete
// before the last step, because opening the screen draws from it at once.
void CallBack_7_88(const netData::stRaceClientUIInfo& msg) {
    g_state.rows.clear();
    // Filled by position: the order must follow the fields of DaoHuInfo, which are all of one
    // type.
    g_state.info = {msg.timesendprize(), msg.lefttime(), msg.wincount(), msg.myrank()};
    int unknownRobots = 0;
    std::string firstUnknown;
    g_state.rows.reserve(static_cast<size_t>(msg.infos_size()));
    for (const auto& in : msg.infos()) g_state.rows.push_back(rowOf(in, unknownRobots, firstUnknown));
    if (unknownRobots > 0) {
        engine::logWarn(kTag, "7-88: ", unknownRobots, " robots have no row, the first \"", firstUnknown,
                        "\"; the message's values stay");
    }
    // The server sends the panel in rank order: a list already in order is not sorted again.
    const auto byRank = [](const Duel_Fighter_Data& a, const Duel_Fighter_Data& b) { return a.nowrank < b.nowrank; };
    // Rows of equal rank keep the order of the message, since the sort is stable; ranks 3, 1, 2
    // become 1, 2, 3.
    if (!std::is_sorted(g_state.rows.begin(), g_state.rows.end(), byRank))
        std::stable_sort(g_state.rows.begin(), g_state.rows.end(), byRank);
    if (!page().isOpen()) {
        PushUI(UI_DaoHu_Mian());
    } else {
        // The open screen draws the frame's last panel once, its countdown restarted from it.
        markScreenChanged("UpdateUI_DaoHu_Mian", UpdateUI_DaoHu_Mian);
    }
}

void CallBack_7_75(const netData::stQueryDoRace_Ret& msg) {
    if (msg.code() != 0) {
        pushMsg(kChallengeRefused);
        return;
    }
    pushMsg(kChallengeAccepted);
    setDaohuUseTime(1);
    // The optional can be empty here, for example when the state was reset between the request and
    // its answer, and there is then no opponent to build the bout's screen from.
    if (!g_state.chosen) {
        engine::logWarn(kTag, "7-75: a challenge was accepted but none was asked for");
        return;
    }
    PushUI(UI_DaoHu_TiaoZhan_Main(*g_state.chosen, msg._win()));
}

// Code 0 means the try was bought. Code 1 means no more can be bought, and code 2 opens the
// not-enough-yuanbao dialog.
void CallBack_7_77(const netData::stQueryBuyRaceTimes_Ret& msg) {
    switch (msg._code()) {
        case 0:
            // The new try is counted here without waiting for another panel. The label is set
            // directly, and the rows are refreshed because their buttons depend on whether any try
            // is left.
            g_state.info.lefttime += 1;
            setText(page().find(kDuelMainTries), std::to_string(g_state.info.lefttime));
            if (page().isOpen() && !g_state.rows.empty())
                for (int i = 1; i <= 10; ++i) rowModule().update(i);
            break;
        case 1: {
            const Actor_Data* me = Player_GetPlayers();
            // A player below VIP 10 is shown the dialog about more purchases, from 10 on just a
            // message. A missing actor counts as VIP 0 and gets the dialog.
            if ((me ? me->viplvl : 0) < kUpsellBelowVip)
                PushUI(UI_DaoHu_BuyMoreTips());
            else
                pushMsg(kPurchasesUsedUp);
            break;
        }
        case 2: PushUI(UI_DaoHu_BuyTips_NoYb()); break;
        default: engine::logDebug(kTag, "7-77: code ", msg._code(), " does nothing");
    }
}

void CallBack_7_87(const netData::stRaceBattleOver_2Client& msg) {
    DaoHuPKInfo bout{msg.endbattletime(), msg.battleresult(), msg.nowrankid(), Return_UTF8_Name(msg.targetname())};
    g_state.lastBout = bout;
    // Built as text in the order of the stored keys, so it compares directly with what the device
    // holds.
    const LogSlot fresh{std::to_string(bout.endBattleTime), std::to_string(bout.battleResult),
                        std::to_string(bout.nowRankID), bout.targetName};
    std::array<LogSlot, 3> slots = readSlots();
    // A bout the log already holds (the same message again) is not logged twice.
    for (const LogSlot& slot : slots) {
        // All four values must match; a second bout against the same opponent with another end
        // time is logged as a new one.
        if (slot == fresh) {
            engine::logDebug(kTag, "7-87: the bout is already in the duel log");
            return;
        }
    }
    // Only the slots that change are written.
    std::vector<std::pair<std::string, std::string>> writes;
    // Finds the first slot whose time is empty. Two filled slots give 3; three give 4, which means
    // the log is full.
    int n = 1;
    while (n <= 3 && !slots[n - 1][0].empty()) ++n;
    if (n <= 3) {
        addSlotWrites(writes, n, fresh);
        slots[n - 1] = fresh;
    } else {
        // A full log drops its oldest bout: A, B, C with a new D becomes B, C, D. These writes
        // take their values from the old array, so they must come before it is reassigned below.
        addSlotWrites(writes, 1, slots[1]);
        addSlotWrites(writes, 2, slots[2]);
        addSlotWrites(writes, 3, fresh);
        // The right side is built completely from the old values before the assignment, so no slot
        // is overwritten before it is copied.
        slots = {slots[1], slots[2], fresh};
    }
    // One call stores 4 values for a free slot and 12 for a shifted log. The cache is updated only
    // afterwards.
    Save_Local_Data_All(1, writes);
    rememberSlots(slots);
}

// Each refusal returns before the page is opened, so a refused call changes nothing on the screen.
// It draws from the stored panel, which 7-88 fills before calling it.
engine::Node* UI_DaoHu_Mian() {
    if (page().isOpen()) return nullptr;
    if (Game_IOS_DEBUG) {
        pushMsg(kReviewMsg, std::string(kReviewText));
        return nullptr;
    }
    if (const FunctionLock lock = worldMsgHudHooks().functionLock(kRankingDuelFunction); !lock.Learned) {
        pushMsg(lock.msg);
        return nullptr;
    }
    engine::Layout* root = page().open("the ranking duel does not open");
    if (!root) return nullptr;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kDuelMainClose, CloseUI_DaoHu_Mian, sound);
    // The rank is read when the button is tapped, so a panel that arrives while the screen is open
    // needs no new binding.
    page().onTap(kDuelMainHelp, [] { PushUI(UI_DaoHu_Info(g_state.info.myrank)); }, sound);
    page().onTap(kDuelMainTitle, [] { PushUI(UI_DaoHu_ChengHao_Info(Temp_Player_7_73()._HistoryJf)); }, sound);
    page().onTap(kDuelMainShop, [] { PushUI(UI_DaoHu_JiFen_Shop()); }, sound);
    page().onTap(kDuelMainTop3,
                 [] {
                     // The showcase opens without waiting for this request's answer, which arrives
                     // on its own as 7-82.
                     send_msg(make_cmd(7, 81), netData::stQueryRaceTop3_Ret());
                     PushUI(UI_ZhanShen_Rank());
                 },
                 sound);
    page().onTap(kDuelMainRank, [] { PushUI(UI_RankMain(13)); }, sound);
    page().onTap(kDuelMainLog, [] { PushUI(UI_DaoHu_TiaoZhanRiZhi()); }, {.enableTouch = true});
    page().onTap(kDuelMainBuy, duelBuyTap, sound);
    buildList();
    drawPlayerLine();
    drawCounts();
    // Drawn at opening and not by UpdateUI_DaoHu_Mian; other code reaches the label through
    // duelMainPointsLabel.
    setText(page().find(kDuelMainPoints), std::to_string(Temp_Player_7_73()._Jf));
    const Actor_Data* me = Player_GetPlayers();
    if (me && me->sex == 1) {
        if (auto* portrait = page().find<engine::ImageView>(kDuelMainPortrait)) portrait->loadTexture(kDuelFemalePortrait);
    }
    restartCountdown();
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "道湖争锋打开音效", ScreenSlot::TimerEnd::NextTick);
    return root;
}

// The early return lets the close-all and login closes call this at any time. The timer and the
// list are handled before page().close(), while the page's widgets can still be found. The panel
// record stays, so getTiaoZhanNum keeps its value after closing.
void CloseUI_DaoHu_Mian() {
    if (!page().isOpen()) return;
    g_state.rows.clear();
    page().deleteTimer(g_state.countdownTimer);
    g_state.countdownTimer = 0;
    if (auto* list = page().find<engine::Widget>(kDuelMainList)) Cls_MMR_ListView(list);
    page().close();
}

// 7-88 defers this call to the frame's redraw, and the screen may have closed by then, hence the
// check.
void UpdateUI_DaoHu_Mian() {
    if (!page().isOpen()) return;
    buildList();
    drawPlayerLine();
    drawCounts();
    restartCountdown();
}

engine::Node* getDaoHuMainNode() { return page().root(); }
engine::Text* duelMainPointsLabel() { return page().find<engine::Text>(kDuelMainPoints); }

void duelChallenge(const Duel_Fighter_Data& row) {
    netData::stQueryDoRace ask;
    ask.set_targetcurrentrankid(static_cast<int32_t>(row.nowrank));
    // Turns the name back from the form that rowOf made for display into the one the server gets.
    ask.set_targetname(Return_ASC(row.name));
    send_msg(make_cmd(7, 74), ask);
    // The 7-75 handler takes the opponent from here, not from the answer.
    g_state.chosen = row;
}

void duelBuyTap() {
    // With no purchases left the confirmation is skipped and the request goes out anyway; the code
    // in the 7-77 answer then decides what the player sees. The request uses the answer's message
    // type with no field set.
    if (getBoolDengLuTips() == 1 && getDaoHu_BuyTips().LeftTimes != 0)
        PushUI(UI_DaoHu_BuyTips());
    else
        send_msg(make_cmd(7, 76), netData::stQueryBuyRaceTimes_Ret());
}

int64_t getTiaoZhanNum() { return g_state.info.lefttime; }

// The daily allowance comes from the VIP table's row for the player's level. Without an actor it
// is the row of level 0, and without the table or the row the result is 0.
int64_t getTotalTiaoZhanNum() {
    const DataTable* vip = findDataTable(kVipTable);
    const Actor_Data* me = Player_GetPlayers();
    const DataRow* row = vip ? vip->row(me ? me->viplvl : 0) : nullptr;
    return row ? row->integer("nRaceTime") : 0;
}

int64_t getMain_JiFen_Num() { return g_state.pointsPerPayment; }
void Daohu_Main_JiFenFaFang() { g_state.pointsPerPayment = FindPlayerJiFen(g_state.info.myrank); }

// The row's key is the band's first rank and levelMin its last, despite the name: key 11 with
// levelMin 20 would cover ranks 11 to 20, both included. The first band that fits wins.
int64_t FindPlayerJiFen(int64_t rank) {
    if (const DataTable* bands = findDataTable(kBandTable)) {
        for (const auto& [first, row] : bands->rows)
            if (first <= rank && rank <= row.integer("levelMin")) return row.integer("point");
    }
    engine::logDebug(kTag, "no points band holds rank ", rank);
    return 0;
}

std::optional<DuelRobot> get_robot(const std::string& name) {
    const DataRow* row = robotNamed(name);
    if (!row) return std::nullopt;
    return robotOfRow(*row);
}

// The running countdown is ended before the arguments are checked, so a call with a null label
// simply stops it. The screen has to be the main page's root, because the timer belongs to that
// page.
void DaoJiShi(engine::Node* screen, engine::Node* label, double seconds, std::optional<int> form, int64_t points) {
    page().deleteTimer(g_state.countdownTimer);
    g_state.countdownTimer = 0;
    if (!screen || !label || screen != page().root()) return;
    // The label can be destroyed while the timer runs, so the callback asks the handle each time
    // and ends itself when the node is gone.
    engine::NodeHandle target(label);
    // An empty form never equals 1, so it selects hours, minutes and seconds.
    const bool minutes = form == 1;
    const std::string suffix = duelFontRun(g_rich_color.Green, 20, "(+" + std::to_string(points) + ")");
    // The remaining time is shared through a pointer, so it lasts from one tick to the next
    // although the callback's captures are constant.
    auto left = std::make_shared<double>(seconds);
    g_state.countdownTimer = page().timer(
        [target, minutes, suffix, left](double dt) {
            engine::Node* at = target.get();
            if (!at) return false;
            *left -= dt;
            // Time is shown rounded down: from 125 seconds, half a second later 124.5 remain and
            // the label reads "02分04秒". The tick that reaches 0 still draws a zero time before the
            // timer ends.
            const bool done = *left <= 0;
            const double whole = done ? 0 : std::floor(*left);
            const std::string time = minutes ? Return_OtherTime(whole) : Return_Time(whole);
            MMR_EditRichText_Plus(at, duelFontRun(g_rich_color.Orange, 20, time) + suffix, {}, std::nullopt, std::nullopt, 180);
            // The timer ends itself by returning false, so its number is forgotten here and not
            // deleted later.
            if (done) g_state.countdownTimer = 0;
            return !done;
        },
        "道湖争锋奖励倒计时");
}

// The fraction of a second is cut off: 125.9 gives "02分05秒". Minutes run past 59, so 4000 gives
// "66分40秒".
std::string Return_OtherTime(double seconds) {
    if (seconds <= 0) return "00分00秒";
    const int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60));
    const int64_t rest = static_cast<int64_t>(seconds - 60.0 * static_cast<double>(minutes));
    // Two numbers of at most 20 characters and two three-byte characters fit with the closing
    // zero.
    char text[64];
    std::snprintf(text, sizeof text, "%02lld分%02lld秒", static_cast<long long>(minutes), static_cast<long long>(rest));
    return text;
}

// 3725 gives "01:02:05". Hours are not wrapped into days: 90061 gives "25:01:01".
std::string Return_Time(double seconds) {
    if (seconds <= 0) return "00:00:00";
    const int64_t whole = static_cast<int64_t>(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    return text;
}

void Sort_Item() {}
// Nothing reads the stored value; the screen shows the tries of its own message.
void setTiaoZhanNum(int64_t n) { g_state.storedTries = n; }

void resetRankingDuel() {
    g_state = State();
    // The log cache lies outside State and is dropped separately. The log on the device stays, and
    // the next bout reads it again.
    g_logRead.reset();
}

}  // namespace client
