/*
 * Runs the war-god tower screen: it caches the page state the server sends, turns it into a list
 * of floor entries, and draws the list, the counts, the sweep reward and the reward mark from that
 * cache. CallBack_19_79 fills the shared TowerState and schedules the redraw, so the drawing
 * functions read the state instead of the message. The entries must be rebuilt before the mark or
 * the list is drawn, because both read them. Tapping a row changes the selected floor, which the
 * challenge and sweep buttons send. Closing the screen clears its timer ids and marker but keeps
 * the page data for the next opening.
 */
#include "client/instances/MarsTower.h"

#include <algorithm>
#include <cmath>

#include "about_equip.pb.h"
#include "about_pet_3.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/BossText.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/items/ItemIcons.h"
#include "client/kit/FullScreen.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kTower = "res/UIEditor/zerarurezudare/zhanshenta/";
constexpr const char* kMarkerMale = "res/UIEditor/zerarurezudare/map/dt_09.png";
constexpr const char* kMarkerFemale = "res/UIEditor/zerarurezudare/map/dt_09_02.png";
constexpr const char* kActivityTable = "mydb_DailyActivity_tbl";
// The row of the activity table whose dwLevel gates the screen.
constexpr int64_t kTowerActivityRow = 23;
constexpr int kGateMsg = 380058, kSweepBase = 188000;
constexpr int kBitsPerWord = 32;
// Rows for floors above this keep their place in the list, but all their children are hidden and
// nothing is bound to them.
constexpr int64_t kLastDrawnFloor = 100;
constexpr int kDimmed = 128, kLit = 255;
constexpr float kSweepGap = 20, kPreview3 = 374, kPreview4 = 498, kBob = 10;
constexpr int kMarkerZ = 10;
// How wide a preview's unlock text may run (a plain node has no width of its own to wrap at).
constexpr float kPreviewNeedWidth = 200;
constexpr double kBobSpeed = 4, kWobbleSpeed = 30, kWobbleAngle = 15, kTopImageDelay = 0.1;
// Serves both as the interval of the timer that holds the list at its bottom and as the amount
// each firing takes off its budget, so the two stay in step.
constexpr double kHoldTick = 0.005;
constexpr float kSkillBlockWidth = 502, kSkillBlockPad = 100;

ScreenSlot& page() {
    static ScreenSlot slot(kMarsTowerLayout, {.logTag = kTag,
                                              .missing = SlotMissingLine::isMissing("tower widget"),
                                              .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& skillPage() {
    static ScreenSlot slot(kMarsTowerSkillLayout, {.logTag = kTag, .tap = {.enableTouch = true}});
    return slot;
}

// Outlives the screen: closing resets the timer ids and the marked row, while the rest stays until
// the next page info or resetMarsTower. The three optionals are empty until the server has sent a
// value.
struct TowerState {
    std::optional<int64_t> left, rank, passTime;
    // With these defaults floor 1 is open and nothing is passed, so the screen can be drawn before
    // the first page info arrives.
    int64_t openTop = 1, passTop = 0, rewardFloor = 1;
    std::vector<uint32_t> words;  // empty before any page info: every floor unclaimed
    std::optional<int64_t> selected;
    std::vector<MarsTower_FloorEntry> entries;
    bool mark = false;
    // Id of the running wobble timer; 0 means none is running, and drawMark relies on that to
    // avoid starting a second one.
    int wobble = 0;
    double wobblePhase = 0;
    // The row that carries the marker, and its bob.
    engine::NodeHandle markedRow;
    int bob = 0;
    double bobPhase = 0;
};
TowerState& state() {
    static TowerState s;
    return s;
}

const DataTable* floorTable() { return findDataTable(kMarsTowerTable); }
// A missing table counts as zero floors, which callers use as the sign to draw no list and to
// avoid dividing by the count.
int64_t floorCount() {
    const DataTable* t = floorTable();
    return t ? static_cast<int64_t>(t->rows.size()) : 0;
}
const DataRow* floorRow(int64_t floor) {
    const DataTable* t = floorTable();
    return t ? t->row(floor) : nullptr;
}
bool hasFloorReward(const std::string& award) { return !award.empty() && award != "0"; }

// The highest open floor, read as the table's floors at most.
int64_t openFloors() {
    // The lower bound of 0 keeps a negative server value from reaching the loops, and a missing
    // table gives 0 open floors.
    const int64_t n = floorCount();
    return std::clamp<int64_t>(state().openTop, 0, n);
}

// Lists the open floors from 1 up, then locked ones: first as many as are needed to reach three
// entries, then up to two more within the table. With 100 floors and 10 open, this gives 1 to 10
// open and 11 and 12 locked; with 1 open, it gives 1 open and 2 to 5 locked. The claimed flag is
// copied into each entry, so new reward words show only after a rebuild.
void buildEntries() {
    TowerState& s = state();
    s.entries.clear();
    const int64_t n = floorCount();
    const auto add = [&](int64_t floor, bool lock) {
        const DataRow* row = floorRow(floor);
        s.entries.push_back({floor, lock, row ? row->text("FloorReward") : std::string(), marsTowerClaimed(floor)});
    };
    const int64_t open = openFloors();
    for (int64_t f = 1; f <= open; ++f) add(f, false);
    while (n > 0 && static_cast<int64_t>(s.entries.size()) < 3) add(static_cast<int64_t>(s.entries.size()) + 1, true);
    // Taken once after the padding, because each add below makes the list longer. At 99 entries of
    // 100 only floor 100 is left to add, and at 100 neither branch runs.
    const int64_t count = static_cast<int64_t>(s.entries.size());
    if (count < n - 1) {
        add(count + 1, true);
        add(count + 2, true);
    } else if (count == n - 1) {
        add(count + 1, true);
    }
}

// True when some listed floor has a reward, is unclaimed and lies at or below rewardFloor. It
// reads the entries, so it gives a stale answer unless buildEntries ran after the last state
// change.
bool computeMark() {
    for (const MarsTower_FloorEntry& e : state().entries) {
        if (hasFloorReward(e.floorAward) && e.awardOpen == 0 && e.floor <= state().rewardFloor) return true;
    }
    return false;
}

// Brings the red dot and the button's wobble in line with the entries. Repeated calls with the
// mark still set leave the running wobble alone, so a redraw does not restart the motion.
void drawMark() {
    TowerState& s = state();
    s.mark = computeMark();
    engine::Node* button = page().find(kTowerFloorAward);
    if (engine::Node* dot = page().find(kTowerRedDot)) dot->setVisible(s.mark);
    if (!s.mark) {
        page().deleteTimer(s.wobble);
        s.wobble = 0;
        // The timer may have been stopped in mid-swing, so the button is put upright again.
        if (button) button->setRotation(0);
        return;
    }
    if (s.wobble != 0 || !button) return;
    // Rotation turns about the anchor, so it is moved to the middle to make the button rock in
    // place.
    if (auto* b = dynamic_cast<engine::Widget*>(button)) ChangeAnchor(b, 0.5f, 0.5f);
    const engine::NodeHandle handle(button);
    s.wobblePhase = 0;
    s.wobble = page().timer(
        [handle](double elapsed) {
            // The handle yields null once the button is gone, and returning false then ends the
            // timer.
            engine::Node* b = handle.get();
            if (!b) return false;
            TowerState& t = state();
            t.wobblePhase += elapsed * kWobbleSpeed;
            // Out of every 60 units of phase the button rocks for the first 20 and rests for 40.
            // The phase grows by 30 per unit of elapsed time, so one full cycle takes 2.
            const bool shaking = static_cast<int64_t>(std::floor(t.wobblePhase)) % 60 < 20;
            b->setRotation(shaking ? static_cast<float>(kWobbleAngle * std::sin(t.wobblePhase)) : 0.0f);
            return true;
        },
        "战神塔奖励晃动");
}

// Rebuilds the sweep reward strip for the selected floor from CleanReward, a text of item and
// count pairs such as "12,5|13,2". The list is emptied before the row is looked up, so having no
// selection or no table row leaves an empty strip and not the previous floor's items.
void drawSweepReward() {
    auto* list = page().find<engine::ListView>(kTowerSweepReward);
    if (!list) return;
    list->setDirection(engine::ScrollDirection::Horizontal);
    list->setItemsMargin(kSweepGap);
    list->removeAllItems();
    const DataRow* row = state().selected ? floorRow(*state().selected) : nullptr;
    if (!row) return;
    for (const std::string& pair : Split(row->text("CleanReward"), "|")) {
        const std::vector<std::string> parts = Split(pair, ",");
        // A part that does not split in exactly two, such as an empty one, is skipped without a
        // log line; a pair whose halves are not numbers is logged below.
        if (parts.size() != 2) continue;
        const std::optional<int64_t> id = bossNumber(parts[0]);
        const std::optional<int64_t> count = bossNumber(parts[1]);
        if (!id || !count) {
            engine::logWarn(kTag, "war-god tower: sweep reward \"", pair, "\" is no item and count");
            continue;
        }
        engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(*id);
        if (!cell) continue;
        cell->setAnchorPoint({0, 0});
        // The unit suffix belongs to the second branch alone, since + binds tighter than ?:. Gold
        // is shown as a shortened number without it, any other item as its count followed by the
        // unit.
        if (engine::Ref<engine::Text> label = engine::Text::create(
                *id == kGoldItemID ? Return_BigNum(static_cast<double>(*count)) : std::to_string(*count) + "个", "Arial", 18)) {
            label->setName("count");
            label->setPosition({cell->getContentSize().width / 2, 0});
            cell->addChild(label.get());
        }
        list->pushBackCustomItem(cell.get());
    }
    list->refreshView();
}

void drawFloorNumber() {
    if (auto* t = page().find<engine::Text>(kTowerFloorNumber))
        t->setString(std::to_string(state().selected.value_or(0)));
}

// Switches the button's look by whether the selected floor lies above the highest passed one. No
// selection counts as floor 0, which is not above the default passTop of 0.
void drawSweepButton() {
    engine::Node* sweep = page().find(kTowerSweep);
    if (!sweep) return;
    if (state().selected.value_or(0) > state().passTop) {
        FUN_Shader_Paint(sweep);
    } else {
        FUN_Shader_Close(sweep);
    }
}

void drawCounts() {
    const TowerState& s = state();
    if (engine::Node* left = page().find(kTowerLeft)) {
        // A count that has not arrived yet reads as 0 and is therefore drawn in red.
        const int64_t n = s.left.value_or(0);
        MMR_EditRichText_Plus(left, bossRun(g_rich_color.White, "今日剩余通关次数：") +
                                        bossRun(n > 0 ? g_rich_color.Green : g_rich_color.Red, std::to_string(n)) +
                                        bossRun(g_rich_color.White, "/5"));
    }
    // Rank 0 and a rank not yet received both read as unranked, so the dereference in the other
    // branch never meets an empty optional.
    if (auto* rank = page().find<engine::Text>(kTowerRank))
        rank->setString(s.rank.value_or(0) == 0 ? "榜外" : std::to_string(*s.rank));
    // The record shown is rewardFloor and not passTop; 0 stands for no record.
    if (auto* best = page().find<engine::Text>(kTowerBest))
        best->setString("最高纪录：" + (s.rewardFloor != 0 ? std::to_string(s.rewardFloor) + "层" : std::string("暂无")));
}

// The floor rows.

void fillRow(engine::Widget* row, int index);
// Ties the row layout to fillRow, which in turn reads the list data back through this same module;
// hence the forward declaration above.
ListItemModule& rows() {
    static ListItemModule module(kMarsTowerRowLayout, fillRow);
    return module;
}

// Reverses the entries so that the highest floor is at the top of the list and floor 1 at the
// bottom.
std::vector<MarsTower_FloorEntry> shownEntries() {
    std::vector<MarsTower_FloorEntry> shown(state().entries.rbegin(), state().entries.rend());
    return shown;
}

// The index is 1-based and counts in the shown order, so index 1 is the highest listed floor. An
// index outside the data leaves the row unfilled.
void fillRow(engine::Widget* row, int index) {
    fitRowToBackground(row);
    const auto* data = rows().data().get<MarsTower_FloorEntry>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    MarsTowerItemInit(row, (*data)[static_cast<size_t>(index - 1)]);
}

engine::Node* rowPart(engine::Node* row, int tag) { return FindWidByTag(row, tag, kMarsTowerRowLayout); }

std::string needText(int64_t floor) {
    const DataRow* r = floorRow(floor);
    return bossRun(g_rich_color.Red, "需要" + std::to_string(r ? r->integer("NeedLev") : 0) + "级解锁");
}

// Moves the player's figure to this row and dims the button of the row that had it. Calling it
// again for the same row keeps the figure and restarts its bob. The row's own button is not lit
// here; the callers do that.
void placeMarker(engine::Node* row) {
    TowerState& s = state();
    if (engine::Node* previous = s.markedRow.get(); previous && previous != row) {
        if (engine::Node* figure = previous->getChildByTag(kTowerMarker)) figure->removeFromParent();
        if (engine::Node* button = rowPart(previous, kTowerRowButton)) button->setOpacity(kDimmed);
    }
    // The old bob timer is dropped before a new one starts, so at most one timer advances the
    // shared bobPhase.
    page().deleteTimer(s.bob);
    s.bob = 0;
    s.markedRow = engine::NodeHandle(row);
    if (!row->getChildByTag(kTowerMarker)) {
        const Actor_Data* role = Player_GetPlayers();
        // A missing role falls to the second picture, as does any sex value other than 1.
        engine::Ref<engine::ImageView> figure =
            engine::ImageView::create(role && role->sex == 1 ? kMarkerMale : kMarkerFemale);
        if (!figure) return;
        figure->setTag(kTowerMarker);
        // Over the floor's button, which the layout lays above the row.
        figure->setLocalZOrder(kMarkerZ);
        row->addChild(figure.get());
    }
    const engine::NodeHandle handle(row);
    s.bobPhase = 0;
    // Shared by the first placement and the timer. It looks the figure up through the row each
    // time, so it reports false, which ends the timer, once either the row or the figure is gone.
    const auto place = [handle] {
        engine::Node* r = handle.get();
        engine::Node* figure = r ? r->getChildByTag(kTowerMarker) : nullptr;
        if (!figure) return false;
        const engine::Size size = r->getContentSize();
        figure->setPosition({size.width / 2, size.height / 2 + static_cast<float>(kBob * std::sin(state().bobPhase))});
        return true;
    };
    // Placed once at once, so the figure does not sit at the row's origin until the timer first
    // fires.
    place();
    s.bob = page().timer(
        [place](double elapsed) {
            state().bobPhase += elapsed * kBobSpeed;
            return place();
        },
        "战神塔标记");
}

// Builds the box for a locked floor beyond the list, with its number in the middle and the unlock
// text to the right. The tag lets MarsTowerItemInit find and remove the box when the row is filled
// again.
engine::Ref<engine::Node> preview(int64_t floor, float above, int tag) {
    engine::Ref<engine::ImageView> box = engine::ImageView::create(std::string(kTower) + "zs_02.png");
    if (!box) return nullptr;
    box->setTag(tag);
    box->setAnchorPoint({0, 0});
    box->setPositionY(above);
    if (engine::Ref<engine::Text> number = engine::Text::create(std::to_string(floor), "Arial", 22)) {
        number->setPosition({box->getContentSize().width / 2, box->getContentSize().height / 2});
        box->addChild(number.get());
    }
    engine::Ref<engine::Node> need = engine::Node::create();
    MMR_EditRichText_Plus(need.get(), needText(floor), "", 0, 0, kPreviewNeedWidth);
    need->setPosition({box->getContentSize().width, box->getContentSize().height / 2});
    box->addChild(need.get());
    return box;
}

}  // namespace

std::optional<int64_t> getLeftChallengeCount() { return state().left; }
std::optional<int64_t> getRank() { return state().rank; }
int64_t getTopFloor() { return state().passTop; }
std::optional<int64_t> getTopFloorTime() { return state().passTime; }
int64_t getOpenTopFloor() { return state().openTop; }
int64_t returnRewardFloor() { return state().rewardFloor; }

// Unpacks each reward word into 32 flags, lowest bit first, so the first flag of the first word is
// floor 1. A word of 5 gives 1, 0, 1 and then zeros: floors 1 and 3 are claimed. The last word may
// hold flags past the last floor.
std::vector<std::vector<int>> getAwardInfo() {
    std::vector<std::vector<int>> out;
    for (uint32_t word : state().words) {
        std::vector<int> bits;
        for (int b = 0; b < kBitsPerWord; ++b) bits.push_back(static_cast<int>((word >> b) & 1u));
        out.push_back(std::move(bits));
    }
    return out;
}

// Floors count from 1 and bits from 0, so floor 32 is bit 31 of word 0 and floor 33 is bit 0 of
// word 1. A floor beyond the received words reads as unclaimed. The first check also keeps the
// shift from going negative, as floor 0 would shift by -1.
int marsTowerClaimed(int64_t floor) {
    if (floor < 1) return 0;
    const size_t word = static_cast<size_t>((floor - 1) / kBitsPerWord);
    if (word >= state().words.size()) return 0;
    return static_cast<int>((state().words[word] >> ((floor - 1) % kBitsPerWord)) & 1u);
}

// The reference points at the live list, which buildEntries clears and refills, so pointers to its
// elements do not survive an update.
const std::vector<MarsTower_FloorEntry>& getTowersItemData() { return state().entries; }
std::optional<int64_t> g_getSelectFloor() { return state().selected; }
engine::Node* g_ReturnMarsTowerMain() { return page().root(); }
engine::Node* aaasss() { return page().find(kTowerList); }
bool marsTowerRewardMark() { return state().mark; }

// An empty floor leaves the selection alone, and a floor above the open top is lowered to it. The
// list is not redrawn here, so a caller that wants the highlight to move must do so itself, as the
// row's tap handler does.
void g_setSelectFloor(std::optional<int64_t> floor) {
    if (!floor) return;
    state().selected = std::min(*floor, getOpenTopFloor());
    UpdateUI_MarsTowerWithoutList();
}

// Opens the screen from the cached state and then asks for fresh data. It returns null when the
// screen is already open, when the role's level is below the activity's level, or when the layout
// does not open.
engine::Node* UI_MarsTower() {
    if (page().isOpen()) return nullptr;
    const DataTable* activities = findDataTable(kActivityTable);
    const DataRow* gate = activities ? activities->row(kTowerActivityRow) : nullptr;
    const int64_t need = gate ? gate->integer("dwLevel") : 0;
    const Actor_Data* role = Player_GetPlayers();
    // Without a role or without the activity row the gate lets the call through, as the required
    // level then is 0 or is not compared.
    if (role && role->Attribute->Level < need) {
        const SysMsgRow* msg = findSysMsgRow(kGateMsg);
        pushMsg(kGateMsg, fillPlaceholders(msg ? msg->CONTENT : "", {std::to_string(need)}));
        return nullptr;
    }
    engine::Node* root = page().open("no war-god tower screen");
    if (!root) return nullptr;
    page().onTap(kTowerClose, CloseUI_MarsTower);
    page().onTap(kTowerRanking, [] { PushUI(UI_RankMain(40)); });
    page().onTap(kTowerRankAward, [] { PushUI(UI_MarsTowerRankAward()); });
    // The help text is looked up at the tap, and a missing entry opens the page with empty text.
    page().onTap(kTowerRules, [] {
        const auto& help = Help_Data_UI_Config_GongLue();
        auto it = help.find("战神塔");
        PushUI(UI_NewMultiply_Info(it == help.end() ? std::string() : it->second));
    });
    page().onTap(kTowerSkillButton, [] {
        const auto& help = Help_Data_UI_Config_GongLue();
        auto it = help.find("战神塔2");
        PushUI(UI_MarsTowerRandomSkill(it == help.end() ? std::string() : it->second));
    });
    page().onTap(kTowerFloorAward, [] { PushUI(UI_MarsTowerFloorAwardView()); });
    // The floor is read when the button is tapped, so the request carries the current selection
    // and not the one from when the screen was opened.
    page().onTap(kTowerChallenge, [] {
        netData::stQueryCopyEnter enter;
        enter.set_btcopynum(kMarsTowerCopy);
        enter.set_nfloor(static_cast<int32_t>(state().selected.value_or(0)));
        send_msg(make_cmd(20, 3), enter);
    });
    page().onTap(kTowerSweep, [] {
        netData::stBattleTowerSaodang sweep;
        sweep.set_nfloor(static_cast<int32_t>(state().selected.value_or(0)));
        send_msg(make_cmd(19, 85), sweep);
    });
    TowerState& s = state();
    // Ids left from an earlier opening must not survive: a non-zero wobble would make drawMark
    // return before starting its timer.
    s.wobble = 0;
    s.bob = 0;
    s.markedRow = engine::NodeHandle();
    // Each opening starts again at the reward floor, or at floor 1 when that is 0; an earlier
    // selection is not kept.
    s.selected = s.rewardFloor == 0 ? 1 : s.rewardFloor;
    // The mark reads the entries, and InitUI_MarsTower draws the list from them without building
    // them itself, so this comes first.
    buildEntries();
    drawMark();
    send_msg(make_cmd(19, 81));
    InitUI_MarsTower();
    return root;
}

void InitUI_MarsTower() {
    if (!page().isOpen()) return;
    TowerState& s = state();
    // From here on getLeftChallengeCount gives 0 instead of an empty value, even if no page info
    // has come.
    if (!s.left) s.left = 0;
    drawFloorNumber();
    if (auto* caption = page().find<engine::Text>(kTowerSkillCaption)) caption->setString("BOSS可能随机到的技能");
    drawCounts();
    drawSweepReward();
    drawSweepButton();
    auto* list = page().need<engine::Widget>(kTowerList);
    if (!list) return;
    MMR_ListView_Plus(list, ListView_MarsTowerItem, 1, ListData(shownEntries()), 0, 1, 0.0f);
    // The zero check guards the division below. With 100 floors, 22 entries and floor 5 selected,
    // the budget is (22 + 4 - 5) / 100 / 2 = 0.105, about 21 firings of 0.005. When the top open
    // floor is selected the list is not held.
    const int64_t n = floorCount();
    if (n > 0 && s.selected != getOpenTopFloor()) {
        // Keeps the list at its bottom (the lowest floors) for a short while after drawing.
        auto budget = std::make_shared<double>(
            (static_cast<double>(s.entries.size()) + 4 - static_cast<double>(s.selected.value_or(0))) /
            static_cast<double>(n) / 2);
        const engine::NodeHandle handle(list);
        page().timer(
            [budget, handle](double) {
                // Checked on each firing, since the list can go away before the budget is used up;
                // a budget that starts at zero or below ends here without a jump.
                auto* view = dynamic_cast<engine::ScrollView*>(handle.get());
                if (!view || *budget <= 0) return false;
                view->jumpToBottom();
                *budget -= kHoldTick;
                return *budget > 0;
            },
            kHoldTick, std::nullopt, "战神塔列表置底");
    }
}

// Redraws the open screen after new page info and leaves the selection as it is. The entries are
// rebuilt before the mark and the list, which both depend on them.
void UpdateUI_MarsTower() {
    if (!page().isOpen()) return;
    drawSweepReward();
    drawFloorNumber();
    drawCounts();
    buildEntries();
    drawMark();
    if (auto* list = page().find<engine::Widget>(kTowerList)) MMR_ListView_Update(list, ListData(shownEntries()));
    drawSweepButton();
}

void UpdateUI_MarsTowerWithoutList() {
    if (!page().isOpen()) return;
    drawSweepReward();
    drawFloorNumber();
    drawSweepButton();
}

void CloseUI_MarsTower() {
    if (!page().isOpen()) return;
    // The list's own clean-up needs the widget, so it runs before the page is closed.
    if (auto* list = page().find<engine::Widget>(kTowerList)) Cls_MMR_ListView(list);
    state().wobble = 0;
    state().bob = 0;
    state().markedRow = engine::NodeHandle();
    page().close();
}

void SetVisibleUI_MarsTower(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_MarsTower() { return page().visible(); }

// Takes the server's page state into the cache, whether or not the screen is open. Left count,
// rank and pass time keep their old value when the message omits them, while the three floor
// values are overwritten each time.
void CallBack_19_79(const netData::stBattleTowerHPageInfo& msg) {
    TowerState& s = state();
    if (msg.has_nleftcnt()) s.left = msg.nleftcnt();
    if (msg.has_nrank()) s.rank = msg.nrank();
    const int64_t n = floorCount();
    s.openTop = msg.opentopfloor();
    // A server that knows more floors than the local table would lead to entries without rows, so
    // the value is cut to the table's count and logged.
    if (s.openTop > n) {
        engine::logWarn(kTag, "war-god tower: open floor ", s.openTop, " above the table's ", n, "; read as ", n);
        s.openTop = n;
    }
    s.passTop = msg.passtopfloor();
    if (msg.has_passtopfloortime()) s.passTime = msg.passtopfloortime();
    s.rewardFloor = msg.topfloorofreward();
    s.words.clear();
    if (n > 0) {
        // One word per 32 floors, rounded up: 32 floors need 1 word, 33 need 2 and 100 need 4.
        // Words the message lacks are filled with 0, which reads as unclaimed, and extra ones are
        // ignored.
        const int64_t words = (n - 1) / kBitsPerWord + 1;
        for (int64_t k = 0; k < words; ++k)
            s.words.push_back(k < msg.rwdrecord_size() ? static_cast<uint32_t>(msg.rwdrecord(static_cast<int>(k))) : 0u);
    }
    // The tower and its floor rewards are drawn once a frame, from the last message of a burst.
    markScreenChanged("UpdateUI_MarsTower", UpdateUI_MarsTower);
    // The floor-reward view shows the same claimed flags, so it is scheduled along with the tower.
    markScreenChanged("UpdateUI_MarsTowerFloorAwardView", UpdateUI_MarsTowerFloorAwardView);
}

void CallBack_19_86(const netData::stBattleTowerSaodangRet& msg) {
    if (msg.thecode() == 0) {
        MarsTowerItems items;
        for (const auto& item : msg.itemrwd()) items.emplace_back(item.itemid(), item.itemcount());
        // Code 5 is passed over without a message; the other non-zero codes are turned into a
        // system message counted from kSweepBase.
        PushUI(UI_MarsTowerGetFloorAward(items, true));
    } else if (msg.thecode() != 5) {
        pushMsg(sysMsgIdOfCode(kSweepBase, msg.thecode()));
    }
}

ListView_ItemFUNs ListView_MarsTowerItem() { return rows().functions(); }

// Fills one row for one floor. A row may be filled more than once, so what an earlier fill added
// or hid is undone first: previews are removed, children shown again and a marker on an unselected
// row taken off.
void MarsTowerItemInit(engine::Widget* row, const MarsTower_FloorEntry& entry) {
    if (!row) return;
    for (int tag : {kTowerPreview3, kTowerPreview4}) row->removeChildByTag(tag);
    // This sets all direct children alike, so it must come before the lock, need and reward parts
    // are shown or hidden one by one.
    for (const auto& child : row->getChildren()) child->setVisible(entry.floor <= kLastDrawnFloor);
    if (entry.floor > kLastDrawnFloor) return;
    const TowerState& s = state();
    const int64_t n = floorCount();
    const bool selected = s.selected == entry.floor;
    auto* button = dynamic_cast<engine::Button*>(rowPart(row, kTowerRowButton));
    if (button) button->setOpacity(selected ? kLit : kDimmed);
    if (auto* number = dynamic_cast<engine::Text*>(rowPart(row, kTowerRowNumber)))
        number->setString(std::to_string(entry.floor));
    // The top floor has its own picture. It is loaded a moment later by a one-shot timer, because
    // the unlocked branch below sets the ordinary picture in this same call and would replace it.
    if (entry.floor == n && button) {
        const engine::NodeHandle handle(button);
        page().timer(
            [handle](double) {
                if (auto* b = dynamic_cast<engine::Button*>(handle.get()))
                    b->loadTextureNormal(std::string(kTower) + "zs_14.png");
                return false;
            },
            kTopImageDelay, 0, "战神塔顶层");
    }
    engine::Node* lock = rowPart(row, kTowerRowLock);
    engine::Node* need = rowPart(row, kTowerRowNeed);
    if (entry.lock) {
        if (button) button->setTouchEnabled(false);
        if (lock) lock->setVisible(true);
        if (need) {
            need->setVisible(true);
            MMR_EditRichText_Plus(need, needText(entry.floor));
        }
    } else {
        if (lock) lock->setVisible(false);
        if (need) need->setVisible(false);
        if (button) {
            button->loadTextureNormal(std::string(kTower) + "zs_03.png");
            // Copied because the tap handler outlives the entry reference.
            const int64_t floor = entry.floor;
            ScreenSlot::bindTap(button, [row, floor] {
                if (state().selected == floor) return;
                // This redraws the screen without the list, so the handler lights the new row
                // itself and placeMarker dims the old one.
                g_setSelectFloor(floor);
                if (auto* b = rowPart(row, kTowerRowButton)) b->setOpacity(kLit);
                placeMarker(row);
            }, {.enableTouch = true});
        }
    }
    // Without a reward both badges stay hidden. The unclaimed badge also shows on floors not
    // reached yet, unlike computeMark, which stops at rewardFloor.
    const bool award = hasFloorReward(entry.floorAward);
    if (engine::Node* claimed = rowPart(row, kTowerRowClaimed)) claimed->setVisible(award && entry.awardOpen == 1);
    if (engine::Node* open = rowPart(row, kTowerRowUnclaimed)) open->setVisible(award && entry.awardOpen != 1);
    if (selected) {
        placeMarker(row);
    } else if (engine::Node* figure = row->getChildByTag(kTowerMarker)) {
        figure->removeFromParent();
    }
    // The list ends two floors above the open top, so its row carries boxes for the third and
    // fourth. With floor 10 open of 100 these are 13 and 14; with 97 open, only 100 is left to
    // preview.
    if (!entry.lock && entry.floor == getOpenTopFloor()) {
        if (entry.floor + 3 <= n) {
            if (engine::Ref<engine::Node> p = preview(entry.floor + 3, kPreview3, kTowerPreview3)) row->addChild(p.get());
        }
        if (entry.floor + 4 <= n) {
            if (engine::Ref<engine::Node> p = preview(entry.floor + 4, kPreview4, kTowerPreview4)) row->addChild(p.get());
        }
    }
}

// Shows the help text as one block in a scrolling list. It returns null if the page is already
// open, and a page without the list widget is still returned, just without text.
engine::Node* UI_MarsTowerRandomSkill(const std::string& text) {
    if (skillPage().isOpen()) return nullptr;
    engine::Node* root = skillPage().open("no random-skill help");
    if (!root) return nullptr;
    skillPage().onTap(kTowerSkillClose, CloseUI_MarsTowerRandomSkill);
    auto* list = skillPage().find<engine::ListView>(kTowerSkillList);
    if (!list) return root;
    engine::Ref<engine::Layout> block = engine::Layout::create();
    float height = kSkillBlockPad;
    if (!text.empty()) {
        engine::Ref<engine::Node> holder = engine::Node::create();
        const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(holder.get(), text, "", 0, 0, kSkillBlockWidth);
        // The block's height is the fixed pad plus the measured text, so the text must be laid out
        // before the holder is placed and the block is sized. Empty text leaves a blank block of
        // the pad's height.
        height += laid ? laid->height : 0;
        holder->setPosition({0, height});
        block->addChild(holder.get());
    }
    block->setContentSize({kSkillBlockWidth, height});
    list->pushBackCustomItem(block.get());
    list->refreshView();
    return root;
}

void CloseUI_MarsTowerRandomSkill() { skillPage().close(); }

// Declares the columns read here with the types they are read as; a new column used by this screen
// belongs in this list too.
void declareMarsTowerTable() {
    declareTableFields(kMarsTowerTable, {{"FloorReward", FieldType::Text},
                                         {"CleanReward", FieldType::Text},
                                         {"NeedLev", FieldType::Integer}});
}

void loadMarsTowerModule() {
    bindMsg(19, 79, CallBack_19_79, {"CallBack_19_79", "instances"});
    bindMsg(19, 86, CallBack_19_86, {"CallBack_19_86", "instances"});
}

// Drops the page data as well, which closing the screen does not do.
void resetMarsTower() { state() = TowerState(); }

}  // namespace client
