/*
 * Draws the two-cell rows of the daily activity list and keeps their text, buttons and dots
 * current while the list is open. SetDataUI_AcitivityInfo_Element stores a copy of the rows, then
 * drawRow fills a row's cells from the activity table, today's counts and the player's level and
 * fight score. Between full draws, the countdown timer, updateStat, updateAcitivityElementPanel
 * and g_SetGuajiTime rewrite parts of cached widgets in place. They share one RowsState, which
 * holds the rows, the remaining seconds per cell, the timer and the idle entry's nodes. Row
 * numbers start at 1; cells are 0 and 1 internally but 1 and 2 in updateStat and limitTimeLeft.
 */
#include "client/activities/DailyActivityRows.h"

#include <cmath>
#include <map>
#include <string>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/WelfareCells.h"
#include "client/copies/CopyScreens.h"
#include "client/duels/ArenaData.h"
#include "client/duels/DuelCalls.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/QuestServices.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kIconFrame = "res/UIEditor/zerarurezudare/beibao/gezi_4.png";
constexpr const char* kIconFolder = "res/img/icon/";
constexpr std::string_view kOpenColour = "0-252-0-255";
constexpr std::string_view kNameColour = "255-173-0-255";
constexpr std::string_view kValueColour = "255-173-0-255";
constexpr std::string_view kEarnedColour = "22-210-53-255";
constexpr float kNameWidth = 177, kConditionWidth = 218, kCountWidth = 220;
constexpr int kNameSize = 23, kConditionSize = 18, kCountSize = 20;
constexpr int kGreyTint = 178;
// The lines show whole seconds, so a half-second step keeps a displayed value at most about half a
// second behind.
constexpr double kCountdownStep = 0.5;

// The daily-list types the rows treat apart.
constexpr int64_t kTypeMultiCopy = 6, kTypeArena = 8, kTypeBounty = 13, kTypePersonal = 16,
                  kTypeExp = 17, kTypeGold = 18, kTypePet = 19, kTypeTreasury = 22, kTypeDuel = 26,
                  kTypeSiege = 27, kTypeIdle = 28, kTypeBeastHunt = 29, kTypeClanQuest = 33,
                  kTypeNewCopies = 34, kTypeTower = 35;
// The tower reports only what is left, so the used number is derived from this: 3 left gives 5 - 3
// = 2, shown as 2/5.
constexpr int kTowerChallenges = 5;
// The ShowTimes flags.
constexpr int64_t kShowCount = 1, kShowBought = 2, kShowUnlimited = 4, kShowResets = 8, kShowIdle = 16;

// The nodes of the idle entry's cell, kept so that g_SetGuajiTime can rewrite the time without
// redrawing the row. The handles are tested with alive() because the widgets can be destroyed
// while this state remains.
struct IdleRefs {
    engine::NodeHandle countText, button, label;
    // The second line of the count text. It is stored because a change of the idle time rewrites
    // the whole text, both lines at once.
    std::string activenessLine;
    bool held() const { return countText.alive() && button.alive() && label.alive(); }
};

struct RowsState {
    // A copy of the list's data, so drawing does not depend on the caller's container. Row n is
    // element n - 1; rowOf does the conversion and the range check.
    std::vector<AcitivityInfo_Row> rows;
    // Row -> cell (0, 1) -> seconds to the next opening.
    std::map<int, std::array<std::optional<double>, 2>> countdown;
    // 0 while no countdown timer is held.
    int timer = 0;
    IdleRefs idle;
    // The items made, by row (a row's item is the list module's cached widget).
    int made = 0;
};

RowsState& state() {
    static RowsState s;
    return s;
}

// Declared ahead because items() hands it to the module as the draw callback.
void drawRow(engine::Widget* item, int rowNo);

ListItemModule& items() {
    static ListItemModule module(kDailyActivityRowLayout, drawRow);
    return module;
}

// Both cells of a row use the same layout tags, the second shifted by one stride: cell 0 looks up
// tag itself, cell 1 tag + kRowCellStride. The result can be null, so callers test it before use.
engine::Node* part(engine::Node* item, int cell, int tag) {
    return FindWidByTag(item, tag + kRowCellStride * cell, kDailyActivityRowLayout);
}

// Null for a row number outside 1 to rows.size(); with three rows, 0 and 4 both give null.
const AcitivityInfo_Row* rowOf(int rowNo) {
    const auto& rows = state().rows;
    if (rowNo < 1 || rowNo > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(rowNo - 1)];
}

// An entry absent from the map has not been done today and counts as 0.
int64_t countOf(int64_t id) {
    const auto& counts = g_GetHuoyueNums();
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}

int64_t playerLevel() { return mainRoleLevel(); }
// 0 until the player and its attributes exist, which leaves entries with a fight score requirement
// locked.
int64_t playerFightScore() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->FightScore : 0;
}

std::string label(const std::string& text) { return activityRun(kCountSize, kLabelColour, text); }
std::string value(const std::string& text) { return activityRun(kCountSize, kValueColour, text); }
std::string usedOf(int64_t used, int64_t total) {
    return value(std::to_string(used)) + label("/") + value(std::to_string(total));
}

// The personal instances' entries today: (used, total) over the rows the level allows.
std::pair<int64_t, int64_t> personalEntries() {
    const auto& progress = g_Getcpinfos();
    // {0, 0} fails countLine's used < total test, so no count is shown for it and the next flag
    // gets its turn.
    if (progress.empty()) return {0, 0};
    const DataTable* table = findDataTable("mydb_InstanceInfo_tbl");
    if (!table) return {0, 0};
    const int64_t level = playerLevel();
    int64_t total = 0, left = 0;
    for (const auto& [id, row] : table->rows) {
        // Only ids ending in 1 start a pair; the loop below then takes that id and the one after
        // it, each checked for existence and level on its own.
        if (!(id > kFirstPersonalRow - 1 && id < kLastPersonalRow + 1) || id % 10 != 1) continue;
        for (int64_t k : {id, id + 1}) {
            const DataRow* r = table->row(k);
            if (!r || r->integer("LimitLevel") > level) continue;
            const int64_t times = r->integer("nStoryTime");
            auto it = progress.find(k);
            const int64_t used = it == progress.end() ? 0 : it->second.ccnt;
            total += times;
            // Clamped per row, so an instance entered more often than its allowance does not eat
            // into another's. With allowances 2 and 2 and entries 3 and 0, left is 0 + 2 and the
            // result is (2, 4), not (3, 4).
            left += std::max<int64_t>(0, times - used);
        }
    }
    return {total - left, total};
}

// An instance of the page-2 list (1 experience, 2 gold, 3 pets): 1 when it was entered today.
int64_t pageTwoUsed(size_t entry, bool greyed) {
    const auto& page = FuBen_Page2_Data();
    // entry counts from 1, hence the comparison with size() and the - 1 below. A greyed entry or a
    // list too short for it reports no use.
    if (greyed || entry > page.size()) return 0;
    return page[entry - 1].bCanEnter == 0 ? 1 : 0;
}

// The two numbers of the count line, or nothing for a type that has no count. countLine shows them
// only while the first is below the second, so {0, 0} has the same effect as nothing.
std::optional<std::pair<int64_t, int64_t>> countSource(int64_t type, bool greyed) {
    switch (type) {
        case kTypeBounty: return std::pair{getRiChang_surplusNum(), getRiChang_totalCirNum()};
        case kTypePersonal: return personalEntries();
        case kTypeTreasury: {
            const auto& page = FuBen_Page5_Data();
            if (page.empty()) return std::pair<int64_t, int64_t>{0, 0};
            return std::pair{page[0].nNowEnterTimes, page[0].nAllEnterTimes};
        }
        case kTypeDuel: return std::pair{getDaohuUseTime(), vipValue("nRaceTime")};
        case kTypeArena: return std::pair{Get_LeiTai_DATA().usedTime, vipValue("nLtTime")};
        case kTypeExp: return std::pair<int64_t, int64_t>{pageTwoUsed(1, greyed), 1};
        case kTypeGold: return std::pair<int64_t, int64_t>{pageTwoUsed(2, greyed), 1};
        case kTypePet: return std::pair<int64_t, int64_t>{pageTwoUsed(3, greyed), 1};
        case kTypeBeastHunt: {
            const QiShouCounts& q = QiShou_Num();
            return std::pair{q.QiShou_TotalNum - q.QiShou_UsedNum, q.QiShou_TotalNum};
        }
        case kTypeMultiCopy: {
            const MultiFuBen_Count& m = getMultiFuBenCount();
            return std::pair{m.Left_MultiFuBenCount, m.Max_MultiFuBenCount};
        }
        case kTypeClanQuest: {
            const JiaZuMisInfo& clan = getJiaZuMisInfo();
            return std::pair{clan.surplusNum, clan.totalCirNum};
        }
        case kTypeNewCopies: {
            const NewMultiFuBen_Count& m = getNewMultiFuBenCount();
            return std::pair{m.Max_TotalFuBenCount - m.Left_TotalFuBenCount, m.Max_TotalFuBenCount};
        }
        case kTypeTower:
            // A missing challenge count is taken as none left: 5 of 5 used, which countLine does
            // not show.
            return std::pair<int64_t, int64_t>{kTowerChallenges - getLeftChallengeCount().value_or(0),
                                               kTowerChallenges};
        default: return std::nullopt;
    }
}

// Same contract as countSource, for the three types whose extra entries can be bought.
std::optional<std::pair<int64_t, int64_t>> boughtSource(int64_t type) {
    switch (type) {
        case kTypePersonal: return g_GetSingleTicket();
        case kTypeDuel: return std::pair{getDaohuBuyTime(), vipValue("nRaceBuyTime")};
        case kTypeArena: return std::pair{Get_LeiTai_DATA().buyedTime, vipValue("nLtBuyTime")};
        default: return std::nullopt;
    }
}

std::string idleLine() {
    return label("今日挂机时间:") + value(g_LeftTimeMap <= 0 ? "无" : activityDurationShort(g_LeftTimeMap));
}

// The count line the ShowTimes flags choose: the first flag that gives a line wins.
std::string countLine(const DataRow& row, bool greyed) {
    const int64_t flags = row.integer("ShowTimes");
    const int64_t type = row.integer("dwType");
    if (flags & kShowCount) {
        // A used-up count does not end the search. An arena row with flags 1 and 2 set, 5/5 used
        // and 1/3 bought, skips this line and shows the purchases as 1/3. When no flag yields a
        // line, the text at the end says the day's entries are gone.
        if (auto src = countSource(type, greyed); src && src->first < src->second) {
            return label(type == kTypeNewCopies ? "今日奖励次数:" : "次数:") + usedOf(src->first, src->second);
        }
    }
    if (flags & kShowBought) {
        if (auto src = boughtSource(type); src && src->first < src->second) {
            return label("购买次数:") + usedOf(src->first, src->second);
        }
    }
    if (flags & kShowUnlimited) return label("无限制");
    if (flags & kShowResets && type == kTypePet) {
        const auto& page = FuBen_Page2_Data();
        // The pets are the third element of the page-2 list; until that list has arrived, the
        // resets used count as 0.
        const int64_t used = page.size() >= 3 ? page[2].rePlayTimes : 0;
        const int64_t allowed = vipValue("resetTimeCW");
        if (used < allowed) return label("重置次数:") + usedOf(used, allowed);
    }
    if (flags & kShowIdle && type == kTypeIdle) return idleLine();
    return label("今日次数用完");
}

std::string activenessLine(const DataRow& row, int64_t count) {
    const int64_t reward = row.integer("dwRewardVal");
    // Before the first completion the line shows what the entry can give in full, afterwards what
    // it has given. With dwDoneVal 5 and dwRewardVal 2 it reads 10 at count 0, then 6 at count 3.
    if (count < 1) return label("参加可获得活跃:") + value(std::to_string(row.integer("dwDoneVal") * reward));
    return label("已获得活跃:") + activityRun(kCountSize, kEarnedColour, std::to_string(count * reward));
}

// An empty text clears the line, which the callers rely on when a reused row or a finished
// countdown must show nothing.
void writeCondition(engine::Node* item, int cell, const std::string& text) {
    if (engine::Node* line = part(item, cell, kRowCellCondition)) {
        MMR_EditRichText_Plus(line, text, "右对齐", 0, line->getContentSize().height, kConditionWidth);
    }
}
std::string lightRed(const std::string& text) {
    return activityRun(kConditionSize, g_rich_color.LightRed, text);
}
std::string waitLine(double seconds) {
    const std::string left = activityDurationLong(static_cast<int64_t>(std::floor(seconds)));
    // An empty duration gives an empty line, so the suffix never stands without a time in front of
    // it.
    return left.empty() ? std::string() : lightRed(left + "后开启");
}

// Sets the button and its label completely in either direction, since a cached row may still carry
// the look of its previous state. outlined has no effect on a greyed button.
void setButton(engine::Node* item, int cell, bool greyed, bool outlined) {
    auto* button = dynamic_cast<engine::Widget*>(part(item, cell, kRowCellGo));
    engine::Node* text = part(item, cell, kRowCellGoLabel);
    if (greyed) {
        // The cast gives both list elements the same type; a null button stays null and is skipped
        // in the loop.
        for (engine::Node* n : {static_cast<engine::Node*>(button), text}) {
            if (!n) continue;
            FUN_Shader_HD(n);
            n->setColor({kGreyTint, kGreyTint, kGreyTint});
        }
        if (button) button->setTouchEnabled(false);
        return;
    }
    for (engine::Node* n : {static_cast<engine::Node*>(button), text}) {
        if (!n) continue;
        FUN_Shader_Close(n);
        n->setColor({255, 255, 255});
    }
    if (button) button->setTouchEnabled(true);
    // The outline is applied last because the loop above has just cleared the label's shader.
    if (text && outlined) FUN_Shader_MiaoBian(text, 1);
}

void setDot(engine::Node* item, int cell, bool on) {
    if (engine::Node* dot = part(item, cell, kRowCellDot)) dot->setVisible(on);
}

// The siege's and the clan quest's own button states, which override the condition's.
void buttonOverrides(engine::Node* item, int cell, const DataRow& row, bool outlined) {
    // Has to run after the condition's setButton, or that call would undo it. A siege that is
    // closed but within the player's level keeps a working button; a clan quest without a clan is
    // greyed and loses its dot, whatever the condition said.
    const int64_t type = row.integer("dwType");
    if (type == kTypeSiege && playerLevel() >= row.integer("dwLevel")) setButton(item, cell, false, outlined);
    if (type == kTypeClanQuest) {
        if (Ret_HaveJiaZuClan()) {
            setButton(item, cell, false, outlined);
        } else {
            setButton(item, cell, true, false);
            setDot(item, cell, false);
        }
    }
}

// The seconds to the next opening of a closed timed entry.
std::optional<double> nextOpening(const DataRow& row) {
    const int64_t now = TimeManager.GetServerTimeSeconds();
    // Get_NextOpenTime is a point in time, so the current server time is subtracted.
    // nextActivityOpening below receives the current time and its result is used directly as the
    // seconds left.
    if (row.integer("dwType") == kTypeSiege) return static_cast<double>(Get_NextOpenTime() - now);
    const DataRow* info = dayActivityInfoRow(row.integer("timeHuodong"));
    if (!info) return std::nullopt;
    const std::optional<int64_t> next =
        nextActivityOpening(readActivitySchedule(info->text("week"), info->text("times")), now);
    if (!next) return std::nullopt;
    return static_cast<double>(*next);
}

// Where a timed entry stands: no timed-activity row, below its level, open, or closed.
enum class Timed { Broken, Locked, Open, Closed };

// The timed entry's condition line and countdown slot; greyed unless open.
Timed timedCondition(engine::Node* item, int rowNo, int cell, const DataRow& row) {
    // operator[] creates the row's slots on first use, which is also what makes countdownTick
    // start visiting the row.
    std::optional<double>& slot = state().countdown[rowNo][static_cast<size_t>(cell)];
    const DataRow* info = dayActivityInfoRow(row.integer("timeHuodong"));
    if (!info) {
        writeCondition(item, cell, lightRed("表格配置错误"));
        return Timed::Broken;
    }
    // The level comes from the timed-activity row, not from the list row's dwLevel. It is checked
    // before the opening hours, so a player below it sees the level needed even while the activity
    // is open.
    const int64_t need = info->integer("needReamlv");
    if (playerLevel() < need) {
        writeCondition(item, cell, lightRed(std::to_string(need) + "级开启"));
        slot.reset();
        return Timed::Locked;
    }
    if (isDayActivityOpen(row.integer("timeHuodong"))) {
        writeCondition(item, cell, activityRun(kConditionSize, kOpenColour, "可参与"));
        // The slot is emptied for locked and open entries alike; otherwise countdownTick would
        // overwrite the line just written with a waiting time.
        slot.reset();
        return Timed::Open;
    }
    slot = nextOpening(row);
    writeCondition(item, cell, slot ? waitLine(*slot) : std::string());
    return Timed::Closed;
}

// Steps 4 to 9 of a cell: condition, button, dot, count text, idle references, overrides.
void drawCellState(engine::Node* item, int rowNo, int cell, const AcitivityInfo_Cell& entry,
                   const DataRow& row, int64_t count) {
    const int64_t tab = row.integer("dwAttach");
    const int64_t type = row.integer("dwType");
    bool greyed = false;
    // Cleared first because the widget is reused and no branch below writes a line when the level
    // and fight score suffice.
    writeCondition(item, cell, {});
    if (tab == kActivityTabTimed) {
        greyed = timedCondition(item, rowNo, cell, row) != Timed::Open;
    } else if (playerLevel() < row.integer("dwLevel")) {
        writeCondition(item, cell, lightRed(std::to_string(row.integer("dwLevel")) + "级开启"));
        greyed = true;
    } else if (playerFightScore() < row.integer("dwFightScore")) {
        writeCondition(item, cell, lightRed("开启活动战斗力为" + std::to_string(row.integer("dwFightScore"))));
        greyed = true;
    }
    setButton(item, cell, greyed, entry.HaHa);
    // The dot's rules are applied in rising priority. A timed entry shows it whenever it is open;
    // on the other tabs a visit today removes it, but an open personal instance sets it again.
    // Completion comes last and wins: with dwDoneVal 3 and count 3 the dot is off in every case.
    bool dot = !greyed;
    if (tab != kActivityTabTimed) {
        dot = !(activityVisitedToday(row.id) || greyed);
        if (type == kTypePersonal && g_GetSingleFB_IsOpen2()) dot = true;
    }
    if (row.integer("dwDoneVal") <= count) dot = false;
    setDot(item, cell, dot);
    const std::string activeness = activenessLine(row, count);
    engine::Node* text = part(item, cell, kRowCellCount);
    if (text) {
        MMR_EditRichText_Plus(text, countLine(row, greyed) + "\n" + activeness, "", 0,
                              text->getContentSize().height, kCountWidth);
    }
    // Captured after the text is written, so the stored activeness line matches what the cell
    // shows.
    if (type == kTypeIdle) {
        IdleRefs& idle = state().idle;
        idle.countText = engine::NodeHandle(text);
        idle.activenessLine = activeness;
        idle.button = engine::NodeHandle(part(item, cell, kRowCellGo));
        idle.label = engine::NodeHandle(part(item, cell, kRowCellGoLabel));
    }
    if (type == kTypeBounty && getRiChang_surplusNum() > getRiChang_totalCirNum()) setButton(item, cell, true, false);
    // Comes after the general setButton call so that it prevails: with no idle time left the
    // button is greyed even if level and fight score suffice. buttonOverrides does not touch this
    // type.
    if (type == kTypeIdle && g_LeftTimeMap <= 0) setButton(item, cell, true, false);
    buttonOverrides(item, cell, row, entry.HaHa);
}

void tapGo(int64_t id) {
    // Looked up again at the time of the tap, since the handler captures only the id and not a
    // pointer to the row.
    const DataRow* row = dailyActivityRow(id);
    if (!row) return;
    const int64_t tab = row->integer("dwAttach");
    // Visits are recorded only for the two tabs whose dots depend on them; the timed tab's dot
    // follows the opening hours instead.
    if (tab == kActivityTabInstances || tab == kActivityTabDaily) markActivityVisited(id);
    g_OpenPanel_huoyue(row->integer("dwType"));
}

void drawIcon(engine::Node* item, int cell, const DataRow& row) {
    engine::Node* holder = part(item, cell, kRowCellIcon);
    if (!holder) return;
    // The holder belongs to a reused row, so the previous icon must go or the new one would be
    // stacked on top of it.
    holder->removeAllChildren();
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kIconFrame);
    const engine::Size size = holder->getContentSize();
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(size.width / 2, size.height / 2);
    const std::string icon = row.text("icon");
    if (!icon.empty()) {
        engine::Ref<engine::ImageView> image = engine::ImageView::create(kIconFolder + icon + ".png");
        const engine::Size f = frame->getContentSize();
        image->setAnchorPoint({0.5f, 0.5f});
        // The image is a child of the frame, so it is centred in the frame's own coordinates: a
        // frame of 80 by 80 puts it at (40, 40).
        image->setPosition(f.width / 2, f.height / 2);
        frame->addChild(image.get());
    }
    const int64_t id = row.id;
    ScreenSlot::bindTap(frame.get(), [id] { Item_ClickEvent_ActivityInfo(id); }, {.enableTouch = true});
    holder->addChild(frame.get());
}

void drawCell(engine::Node* item, int rowNo, int cell, const std::optional<AcitivityInfo_Cell>& entry) {
    engine::Node* container = part(item, cell, kRowCellContainer);
    const DataRow* row = entry ? dailyActivityRow(entry->index) : nullptr;
    // Covers both an empty cell, normal when a tab has an odd number of entries, and an entry
    // whose table row is missing. Only the second is logged; both hide the cell.
    if (!row) {
        if (entry) engine::logWarn(kTag, "daily list: no row for entry ", entry->index);
        if (container) container->setVisible(false);
        return;
    }
    // Shown again explicitly, because the same widget may have been hidden for an empty cell
    // earlier.
    if (container) container->setVisible(true);
    drawIcon(item, cell, *row);
    if (engine::Node* name = part(item, cell, kRowCellName)) {
        MMR_EditRichText_Plus(name, activityRun(kNameSize, kNameColour, row->text("des")), "", 0,
                              name->getContentSize().height, kNameWidth);
    }
    if (auto* go = dynamic_cast<engine::Widget*>(part(item, cell, kRowCellGo))) {
        const int64_t id = row->id;
        ScreenSlot::bindTap(go, [id] { tapGo(id); }, {.sound = playButtonSound});
    }
    drawCellState(item, rowNo, cell, *entry, *row, countOf(row->id));
}

// The tab of the first cell that has a table row. A row without one gives 0, and drawRow then
// leaves the countdowns and idle nodes alone.
int64_t rowTab(const AcitivityInfo_Row& row) {
    for (const auto& cell : row.cells) {
        if (!cell) continue;
        if (const DataRow* r = dailyActivityRow(cell->index)) return r->integer("dwAttach");
    }
    return 0;
}

void drawRow(engine::Widget* item, int rowNo) {
    const AcitivityInfo_Row* row = rowOf(rowNo);
    if (!row) return;
    // The highest row number drawn so far, which bounds the loop in CloseUI_AcitivityInfo_Element.
    state().made = std::max(state().made, rowNo);
    for (int cell = 0; cell < 2; ++cell) drawCell(item, rowNo, cell, row->cells[static_cast<size_t>(cell)]);
    const int64_t tab = rowTab(*row);
    // Cached rows are shared by the tabs, so slots left from the timed tab would make
    // countdownTick write waiting times into entries that have none.
    if (tab == kActivityTabInstances || tab == kActivityTabDaily) state().countdown.clear();
    // Nodes captured on the daily tab are dropped once another tab's row is drawn; otherwise
    // g_SetGuajiTime would write the idle time over a different entry's text.
    if (tab == kActivityTabInstances || tab == kActivityTabTimed) state().idle = {};
}

// The lines show whole seconds, so a step redraws a cell only when its whole second changes (a
// row drawn later writes the time left as it then stands).
void countdownTick(double elapsed) {
    RowsState& s = state();
    // With no cached rows nothing is subtracted either, so the stored seconds stand still until
    // rows exist again.
    if (s.countdown.empty() || items().cachedRowCount() == 0) return;
    for (auto& [rowNo, cells] : s.countdown) {
        engine::Node* item = items().cachedRow(rowNo);
        for (int cell = 0; cell < 2; ++cell) {
            std::optional<double>& left = cells[static_cast<size_t>(cell)];
            // Finished slots are skipped, which stops the subtraction once a value has reached 0
            // or less.
            if (!left || *left <= 0) continue;
            const double shownBefore = std::floor(*left);
            *left -= elapsed;
            // The subtraction above also happens for rows without a widget, so their time stays
            // right. From 65.2 a step of 0.5 gives 64.7 and a rewrite; the next gives 64.2, still
            // 64, and the text is left alone.
            if (!item || std::floor(*left) == shownBefore) continue;
            if (std::floor(*left) <= 0) {
                // Below one second the line is emptied. The button and dot stay as they are until
                // updateAcitivityElementPanel or a redraw finds the entry open.
                writeCondition(item, cell, {});
            } else {
                writeCondition(item, cell, waitLine(*left));
            }
        }
    }
}

}  // namespace

ListView_ItemFUNs ListView_AcitivityInfo_Element() {
    return {UI_AcitivityInfo_Element, CloseUI_AcitivityInfo_Element, SetDataUI_AcitivityInfo_Element,
            UpdateUI_AcitivityInfo_Element};
}

engine::Widget* UI_AcitivityInfo_Element(int rowNo, bool circular) { return items().create(rowNo, circular); }

// The order matters: the label shaders are cleared while the widgets can still be reached through
// the cache, and made is reset only after the loop has used it. The row data itself is kept.
void CloseUI_AcitivityInfo_Element() {
    RowsState& s = state();
    s.idle = {};
    for (int rowNo = 1; rowNo <= s.made; ++rowNo) {
        engine::Node* item = items().cachedRow(rowNo);
        if (!item) continue;
        for (int cell = 0; cell < 2; ++cell) {
            if (engine::Node* text = part(item, cell, kRowCellGoLabel)) FUN_Shader_Close(text);
        }
    }
    items().close();
    s.made = 0;
    Timer_Delete(s.timer);
    s.timer = 0;
    s.countdown.clear();
}

void SetDataUI_AcitivityInfo_Element(const ListData& rows, std::optional<int> mode,
                                     std::optional<int> perItem, std::optional<float> spacing) {
    const auto* list = rows.get<AcitivityInfo_Row>();
    // Stored before the module gets the data, because drawRow reads its rows from here. Data of
    // another type leaves the list empty.
    state().rows = list ? *list : std::vector<AcitivityInfo_Row>{};
    items().setData(rows, mode, perItem, spacing);
}

bool UpdateUI_AcitivityInfo_Element(int rowNo) { return items().update(rowNo); }

// Redraws a row in place and does nothing if it has no widget yet; such a row is filled when the
// module creates it.
void InitUI_AcitivityInfo_Element(int rowNo) {
    if (engine::Widget* item = items().cachedRow(rowNo)) drawRow(item, rowNo);
}

// Refreshes one cell's state for a given count, without touching its icon, name or tap handlers.
// cell is 1 or 2 here, so 2 addresses cells[1]. The count is used for this draw only; a full draw
// reads it again through countOf.
void updateStat(int rowNo, int cell, int64_t count) {
    engine::Widget* item = items().cachedRow(rowNo);
    const AcitivityInfo_Row* row = rowOf(rowNo);
    if (!item || !row || cell < 1 || cell > 2) return;
    const auto& entry = row->cells[static_cast<size_t>(cell - 1)];
    const DataRow* r = entry ? dailyActivityRow(entry->index) : nullptr;
    if (r) drawCellState(item, rowNo, cell - 1, *entry, *r, count);
}

// Re-evaluates the opening state of the timed tab's cells. The tab is recognised by the very first
// cell, so on the other tabs, or with no rows drawn, the call does nothing. Count texts are not
// rewritten.
void updateAcitivityElementPanel() {
    RowsState& s = state();
    if (s.rows.empty() || items().cachedRowCount() == 0) return;
    const auto& first = s.rows.front().cells[0];
    const DataRow* firstRow = first ? dailyActivityRow(first->index) : nullptr;
    if (!firstRow || firstRow->integer("dwAttach") != kActivityTabTimed) return;
    for (int rowNo = 1; rowNo <= static_cast<int>(s.rows.size()); ++rowNo) {
        engine::Widget* item = items().cachedRow(rowNo);
        if (!item) break;
        for (int cell = 0; cell < 2; ++cell) {
            const auto& entry = s.rows[static_cast<size_t>(rowNo - 1)].cells[static_cast<size_t>(cell)];
            const DataRow* row = entry ? dailyActivityRow(entry->index) : nullptr;
            if (!row) continue;
            bool greyed = false;
            if (row->integer("dwAttach") == kActivityTabTimed && dayActivityInfoRow(row->integer("timeHuodong"))) {
                // This also recomputes the countdown slot from the server time, replacing whatever
                // error countdownTick's repeated subtraction has built up.
                const Timed timed = timedCondition(item, rowNo, cell, *row);
                greyed = timed != Timed::Open;
                // A locked entry matches neither test and keeps the dot it was drawn with.
                if (timed == Timed::Open) setDot(item, cell, true);
                if (timed == Timed::Closed) setDot(item, cell, false);
            }
            setButton(item, cell, greyed, entry->HaHa);
            buttonOverrides(item, cell, *row, entry->HaHa);
        }
    }
}

void ShowLimitTime() {
    RowsState& s = state();
    // Any earlier timer goes first; two running at once would each subtract the elapsed time and
    // the countdown would run at double speed.
    Timer_Delete(s.timer);
    s.timer = Timer_Create([](double elapsed) { countdownTick(elapsed); }, kCountdownStep, std::nullopt,
                           "限时活动倒数计时");
}

std::optional<double> limitTimeLeft(int rowNo, int cell) {
    // find instead of operator[], so that asking about a row does not create slots for it. cell is
    // 1 or 2; an unknown row, another cell number or an empty slot gives nothing.
    auto it = state().countdown.find(rowNo);
    if (it == state().countdown.end() || cell < 1 || cell > 2) return std::nullopt;
    return it->second[static_cast<size_t>(cell - 1)];
}

// Updates the idle entry while its cell is on screen and does nothing unless all three nodes are
// alive. The seconds are only displayed, not stored: the next full draw takes the time from
// g_LeftTimeMap.
void g_SetGuajiTime(int64_t seconds) {
    IdleRefs& idle = state().idle;
    if (!idle.held()) return;
    engine::Node* text = idle.countText.get();
    const std::string left = seconds <= 0 ? "无" : activityDurationShort(seconds);
    MMR_EditRichText_Plus(text, label("今日挂机时间:") + value(left) + "\n" + idle.activenessLine, "", 0,
                          text->getContentSize().height, kCountWidth);
    if (seconds <= 0) {
        // The same grey look and touch lock as setButton gives, applied through the held nodes
        // because the row and cell numbers are not known here.
        for (engine::Node* n : {idle.button.get(), idle.label.get()}) {
            FUN_Shader_HD(n);
            n->setColor({kGreyTint, kGreyTint, kGreyTint});
        }
        if (auto* button = dynamic_cast<engine::Widget*>(idle.button.get())) button->setTouchEnabled(false);
    }
}

void resetDailyActivityRows() {
    RowsState& s = state();
    // The timer must be deleted before the state is overwritten, since its id is kept only there
    // and the callback would otherwise go on running.
    Timer_Delete(s.timer);
    items().close();
    s = RowsState{};
}

}  // namespace client
