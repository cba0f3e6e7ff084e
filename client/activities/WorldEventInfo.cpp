/*
 * Drives two info screens, each in its own ScreenSlot: one for the event kind given to
 * UI_ActivityView, one for the spirit-stone contest. The first keeps a ViewState, and a scheduled
 * check turns its join button's animation on and off by the server clock; the second fills itself
 * once at opening. In both, the opening function opens the slot, hooks up the buttons and then
 * calls the Init function, which reads the tables and writes texts and rewards. Closing takes down
 * what opening set up, and resetWorldEventInfo also forgets the kind and the times.
 */
#include "client/activities/WorldEventInfo.h"

#include <ctime>

#include "client/activities/ActivityRewards.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/effects/Animation.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kCellLayout = "背包格子";
constexpr const char* kCounter = "funCounter";
constexpr float kRulesWidth = 280, kConditionsWidth = 315, kStonesWidth = 290;
constexpr float kStonesGap = 10;
// The dwType by which InitUI_Catch_JS picks the contest's row out of the daily activities.
constexpr int64_t kStonesType = 31;
const std::string kStonesIndent(14, ' ');

// The slot is a function-local static, so it is built at the first call and the same one serves
// each later opening.
ScreenSlot& view() {
    static ScreenSlot slot(kWorldEventLayout, {.logTag = kTag, .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& stones() {
    static ScreenSlot slot(kCatchJSLayout, {.logTag = kTag, .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// What the event screen holds between calls. Closing releases the rewards and the cell template
// but leaves kind and times, which the next opening writes anew.
struct ViewState {
    int kind = 0;
    std::string times;
    AutoListViewHandler<int64_t> rewards;
    engine::Ref<engine::Layout> cellTemplate;
};
ViewState& state() {
    static ViewState s;
    return s;
}

// The name that stands for a kind in the timed-activity table. Kinds without one give null, and
// InitUI_ActivityView then shows no texts or rewards for them.
const char* rowName(int kind) {
    if (kind == static_cast<int>(ActivityCategory::kDemonTurtoil)) return "妖魔动荡";
    if (kind == static_cast<int>(ActivityCategory::kMonCity)) return "妖兽入侵";
    return nullptr;
}

// Searches by the name column, since the caller has a kind and not a row id. The result points
// into the table itself and must not outlive it.
const DataRow* eventRow(int kind) {
    const char* name = rowName(kind);
    const DataTable* table = findDataTable(kDayActivityInfoTable);
    if (!name || !table) return nullptr;
    for (const auto& [id, row] : table->rows) {
        if (row.text("name") == name) return &row;
    }
    return nullptr;
}

// The style prefix goes in front and nothing is added behind, so pieces of different colour are
// joined by plain concatenation, each carrying its own prefix.
std::string white(const std::string& text) { return "</F0,20,246-208-162-255,noneF/>" + text; }
std::string gold(const std::string& text) { return "</F0,20,255-173-0-255,noneF/>" + text; }

void rich(ScreenSlot& slot, int tag, const std::string& text, float width) {
    if (engine::Node* n = slot.find(tag)) MMR_EditRichText_Plus(n, text, "", 0, n->getContentSize().height, width);
}

// Can be called over and over with the same value: the animation is found again by its child tag,
// so it is neither added twice nor restarted. If loading fails the button stays plain, and the
// next call with on tries again.
void setGlow(ScreenSlot& slot, int tag, const char* animation, bool on) {
    engine::Node* join = slot.find(tag);
    if (!join) return;
    engine::Node* glow = join->getChildByTag(kJoinGlowTag);
    if (!on) {
        if (glow) glow->removeFromParent();
        return;
    }
    if (glow) return;
    if (engine::Ref<engine::Layout> play = loadAnimation_Plus(animation, 0.5, 0.5, -1, {}, AnimationOwner(1))) {
        const engine::Size size = join->getContentSize();
        play->setPosition(size.width / 2, size.height / 2);
        join->addChild(play.get(), 5, kJoinGlowTag);
    }
}

// Goes by the time zone of the device, not of the server: an instant that is 14:30 locally gives
// 14 x 60 + 30 = 870.
int localMinuteOfDay(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 60 + local.tm_min;
}

// Runs from the scheduler and from UpdateUI_ActivityView, so it must bear being called while the
// screen is closed.
void inTimeCheck() {
    if (!view().isOpen()) return;
    const bool on = activityInTime(state().times, localMinuteOfDay(TimeManager.GetServerTimeSeconds()));
    setGlow(view(), kEventJoin, "Effect_Action/44071", on);
}

// Builds an empty cell; fillRewardCell puts the item in later. The frame is cloned from the loaded
// bag-cell layout, and if the layout, the frame or the cast to a widget is lacking, a blank image
// takes its place so that the list still gets a cell.
engine::Ref<engine::Widget> makeRewardCell(const int64_t&) {
    ViewState& s = state();
    engine::Ref<engine::Widget> cell;
    if (s.cellTemplate) {
        if (engine::Node* frame = FindWidByTag(s.cellTemplate.get(), 71070)) {
            engine::Ref<engine::Node> copy = frame->clone();
            cell = engine::Ref<engine::Widget>(dynamic_cast<engine::Widget*>(copy.get()));
        }
    }
    if (!cell) cell = engine::ImageView::create();
    cell->setPosition(0, 0);
    engine::Ref<CBagCell> item = CBagCell::create();
    item->setName("reward");
    cell->addChild(item.get());
    return cell;
}

// Looks for the item by type, because a cloned frame may bring children of its own beside the
// CBagCell that makeRewardCell added.
engine::Widget* fillRewardCell(engine::Widget* cell, const int64_t& id) {
    for (const auto& child : cell->getChildren()) {
        if (auto* item = dynamic_cast<CBagCell*>(child.get())) {
            item->setItem(id);
            item->setLockVisible(false);
            item->setNumVisible(false);
            item->setTouchEvent();
            item->setTouchEnabled(true);
        }
    }
    return cell;
}

// The kind is copied before closing, so the message does not depend on what closing does to the
// state.
void join() {
    const int kind = state().kind;
    CloseUI_ActivityView();
    sendActMsg_JoinDayActivity(kind);
}

}  // namespace

// Both ends are cut down to whole minutes: the window 36000/37800 becomes 600 to 630, so 10:30
// still counts through its last second and 10:31 (631) does not.
bool activityInTime(const std::string& times, int minuteOfDay) {
    for (const auto& [begin, end] : readActivitySchedule("", times).windows) {
        if (begin / 60 <= minuteOfDay && minuteOfDay <= end / 60) return true;
    }
    return false;
}

// Returns null without a kind, when the screen is already open, or when the layout fails to open.
// The kind must be stored before InitUI_ActivityView, which chooses pictures and row by it.
engine::Node* UI_ActivityView(std::optional<ActivityCategory> kind) {
    if (!kind || view().isOpen()) return nullptr;
    engine::Node* root = view().open("the world-event info screen does not open");
    if (!root) return nullptr;
    ViewState& s = state();
    s.kind = static_cast<int>(*kind);
    view().onTap(kEventClose, CloseUI_ActivityView);
    view().onTap(kEventJoin, join);
    // The screen may be closed again within the 0.3 s, so the sound asks first whether it is still
    // open.
    view().timer(
        [] {
            if (view().isOpen()) playEffect(kInterfaceSound);
            return false;
        },
        0.3, 0, "延时播放音效");
    TimeManager.AddSchedulerFunction(kCounter, inTimeCheck);
    // Must come before InitUI_ActivityView, whose reward list clones its cells from this template.
    s.cellTemplate = LoadUI(kCellLayout);
    InitUI_ActivityView();
    return root;
}

// The pictures are set before the row is checked, so a kind with pictures but no row name still
// gets them. A kind with no pictures listed here keeps those of the layout.
void InitUI_ActivityView() {
    ViewState& s = state();
    const DataRow* row = eventRow(s.kind);
    const char* images[2] = {nullptr, nullptr};
    if (s.kind == static_cast<int>(ActivityCategory::kJSBattle)) {
        images[0] = "ym_01.png";
        images[1] = "ym_03.png";
    } else if (s.kind == static_cast<int>(ActivityCategory::kMonCity)) {
        images[0] = "ym_01_2.png";
        images[1] = "ym_04.png";
    }
    for (int i = 0; i < 2; ++i) {
        if (!images[i]) continue;
        if (auto* image = view().find<engine::ImageView>(i == 0 ? kEventImageA : kEventImageB)) {
            image->loadTexture(std::string(kMission) + images[i]);
        }
    }
    // Without a row the old times are dropped, or the glow check would go on using the windows of
    // the event shown before.
    if (!row) {
        engine::logWarn(kTag, "world event ", s.kind, ": no timed-activity row");
        s.times.clear();
        return;
    }
    s.times = row->text("times");
    if (auto* holder = view().find<engine::Widget>(kEventRewards)) {
        // Cells from an earlier fill are let go first, since this function can be called again on
        // an open screen.
        s.rewards.release();
        s.rewards.init(holder, engine::ScrollDirection::Horizontal, fillRewardCell, makeRewardCell,
                       activityRewardIds(row->text("reward")));
    }
    rich(view(), kEventRules, white("玩法说明：") + gold(row->text("word2")), kRulesWidth);
    const bool conditions = s.kind == static_cast<int>(ActivityCategory::kMonCity) ||
                            s.kind == static_cast<int>(ActivityCategory::kDemonTurtoil);
    rich(view(), kEventConditions,
         conditions ? white("需要等级:") + gold(std::to_string(row->integer("needReamlv"))) + "\n" + white("推荐战力:") +
                          gold(row->text("fighting")) + "\n" + white("活动时间:") + gold(row->text("showTime"))
                    : std::string(),
         kConditionsWidth);
}

void UpdateUI_ActivityView() { inTimeCheck(); }

// The scheduled check is removed under the same name it was added with; the two must stay equal,
// or it would keep running after the close.
void CloseUI_ActivityView() {
    ViewState& s = state();
    s.rewards.release();
    s.cellTemplate = nullptr;
    TimeManager.RemoveSchedulerFunction(kCounter);
    view().close();
}

void SetVisibleUI_ActivityView(bool visible) { view().setVisible(visible); }
std::optional<bool> GetVisibleUI_ActivityView() { return view().visible(); }

engine::Node* UI_Catch_JS() {
    if (stones().isOpen()) return nullptr;
    engine::Node* root = stones().open("the spirit-stone contest screen does not open");
    if (!root) return nullptr;
    stones().onTap(kStonesClose, CloseUI_Catch_JS);
    stones().onTap(kStonesJoin, [] {
        sendActMsg_JoinDayActivity(static_cast<int>(ActivityCategory::kJSBattle));
        CloseUI_Catch_JS();
    });
    InitUI_Catch_JS();
    return root;
}

// Takes two steps: the first daily row of type 31 names, in timeHuodong, the timed row that holds
// the texts and rewards. If either is missing, a warning is logged and the layout stays as loaded.
void InitUI_Catch_JS() {
    const DataRow* entry = nullptr;
    for (const DataRow* row : dailyActivityRows()) {
        if (row->integer("dwType") == kStonesType) {
            entry = row;
            break;
        }
    }
    const DataRow* row = entry ? dayActivityInfoRow(entry->integer("timeHuodong")) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "spirit-stone contest: no daily entry of type 31 with its timed row");
        return;
    }
    if (auto* l = stones().find<engine::Text>(kStonesLevel)) l->setString(std::to_string(row->integer("needReamlv")));
    if (auto* l = stones().find<engine::Text>(kStonesPower)) l->setString(row->text("fighting"));
    rich(stones(), kStonesTime, gold(kStonesIndent + row->text("showTime")), kStonesWidth);
    rich(stones(), kStonesRules, gold(kStonesIndent + row->text("word2")), kStonesWidth);
    fillActivityRewards(stones().find(kStonesRewards), activityRewardIds(row->text("reward")), kStonesGap);
    // The glow is put on whatever the hour; unlike the other screen, this one has no time check.
    setGlow(stones(), kStonesJoin, "Effect_Action/qx_01", true);
}

void UpdateUI_Catch_JS() {}

void CloseUI_Catch_JS() {
    if (engine::Node* rewards = stones().find(kStonesRewards)) rewards->removeAllChildren();
    stones().close();
}

void SetVisibleUI_Catch_JS(bool visible) { stones().setVisible(visible); }
std::optional<bool> GetVisibleUI_Catch_JS() { return stones().visible(); }

// Differs from closing in that both slots are released, not just closed, and the kind and times go
// back to their starting values.
void resetWorldEventInfo() {
    ViewState& s = state();
    s.rewards.release();
    s.cellTemplate = nullptr;
    TimeManager.RemoveSchedulerFunction(kCounter);
    view().release();
    stones().release();
    s.kind = 0;
    s.times.clear();
}

}  // namespace client
