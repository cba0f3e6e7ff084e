/*
 * Keeps the player's activity counts, their total and the chest mask, and draws them as a
 * three-tab list with a progress bar and five chests. The 9-46 message works the total out afresh
 * and 9-47 changes it by differences, whether the list is open or not. With the list open, the
 * handlers note in the state what is due and ask for a redraw at the frame, which redrawDue
 * carries out. CheckRedDot works with the list open or closed, as the HUD's dot depends on it.
 */
#include "client/activities/DailyActivityList.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/WelfareState.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/StringTools.h"
#include "client/hud/HudTags.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemTips.h"
#include "client/kit/FullScreen.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kVisitedKey = "Activity_";
constexpr int kVisitedScope = 1;
constexpr int kChests = 5;
constexpr int kClaimBase = 55000;
constexpr int64_t kFullActiveness = 100;
// The marker's travel at full activeness: a total of 40 puts it at 810 * 0.4 = 324.
constexpr float kMarkerSpan = 805 + 5;
constexpr float kChestIconScale = 0.7f;
// The glow is a child of the icon and shares its 0.7 scale, so it comes out at about 1.54 * 0.7 =
// 1.08.
constexpr float kGlowScale = 1 / 0.65f;
constexpr int kChestPointsSize = 20;
constexpr engine::Color3B kChestPointsColour = {239, 116, 3};
constexpr int64_t kTypeExpInstance = 17;
constexpr float kRowSpacing = 5;

using Rows = std::vector<AcitivityInfo_Row>;

// The tabs numbered 1 to 3 sit at indexes 0 to 2. The counts, total and mask outlive a closed
// list; current and due are cleared by the close.
struct ListState {
    std::map<int64_t, int64_t> counts;
    int64_t total = 0;
    int64_t mask = 0;
    std::array<Rows, 3> tabs;
    int current = 0;  // 0: closed
    std::function<void()> onClose;
    // What the open list redraws at the frame: the whole tab (9-46), else the cells of the
    // entries changed (9-47, each id once) and the progress; then the chests that claim replies
    // named, drawn claimed last, so that a whole tab's redraw from the mask leaves them grey.
    struct Due {
        bool whole = false;
        bool progress = false;
        std::vector<int64_t> cells;
        std::unordered_set<int64_t> cellIds;
        std::vector<int> claimed;
    } due;
};

ListState& state() {
    static ListState s;
    return s;
}

ScreenSlot& page() {
    static ScreenSlot slot(kDailyActivityListLayout, {.logTag = kTag,
                                                       .missing = SlotMissingLine::isMissing("daily list widget"),
                                                       .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

int tabIndex(int tab) { return std::clamp(tab, kActivityTabInstances, kActivityTabTimed) - 1; }

int64_t playerLevel() { return mainRoleLevel(); }
int64_t playerFightScore() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->FightScore : 0;
}

// The chest rows: its points and its item with count, when they read.
struct Chest {
    int64_t points = 0;
    std::optional<std::pair<int64_t, int64_t>> item;
    bool valid = false;
};
// The text must split into exactly two numbers: "1001|2" gives item 1001 with count 2, while
// "1001" or "1001|2|3" logs a warning and leaves valid false. As valid is set last, a valid chest
// has its item, and drawChest may read it without asking again.
Chest chestOf(int k) {
    const DataTable* table = findDataTable(kDailyRewardTable);
    const DataRow* row = table ? table->row(k) : nullptr;
    Chest chest;
    if (!row) {
        engine::logWarn(kTag, "activeness chest ", k, ": no reward row");
        return chest;
    }
    const auto parts = SplitForInt(row->text("chRewards"), "|");
    if (parts.size() != 2 || !parts[0] || !parts[1]) {
        engine::logWarn(kTag, "activeness chest ", k, ": rewards \"", row->text("chRewards"),
                        "\" are not id|count");
        return chest;
    }
    chest.points = row->integer("dwVal");
    chest.item = std::pair{static_cast<int64_t>(*parts[0]), static_cast<int64_t>(*parts[1])};
    chest.valid = true;
    return chest;
}

void sendClaim(int k) {
    netData::stGetDailyRewardsReq req;
    req.set_index(k);
    send_msg(make_cmd(9, 63), req);
}

// Draws chest k, counted from 1. The old icon goes first, since a chest is drawn again after a new
// mask or a claim reply and icons would pile up. A chest whose row does not read gets no icon and
// an empty label.
void drawChest(int k, bool claimed) {
    engine::Node* frame = page().need(kDailyChests[k - 1]);
    if (!frame) return;
    if (engine::Node* old = frame->getChildByTag(kChestIconTag)) old->removeFromParent();
    const Chest chest = chestOf(k);
    auto* points = page().find<engine::Text>(kDailyChestPoints[k - 1]);
    if (!chest.valid) {
        if (points) points->setString("");
        return;
    }
    if (points) {
        points->setString(std::to_string(chest.points));
        points->setColor(kChestPointsColour);
        points->setFontSize(kChestPointsSize);
        points->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(chest.item->first, true, chest.item->second);
    if (!icon) return;
    const engine::Size size = frame->getContentSize();
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(size.width / 2, size.height / 2);
    icon->setScale(kChestIconScale);
    frame->addChild(icon.get(), 1, kChestIconTag);
    const int64_t templateId = chest.item->first;
    // Reaching the points exactly is enough: at a total of 40 the chest for 40 can be claimed. The
    // tap then only sends the claim, and the chest changes when the reply comes. Any other chest
    // opens its item's tip.
    const bool claimable = !claimed && state().total >= chest.points;
    if (claimed) {
        FUN_Shader_HD(icon.get());
    } else {
        FUN_Shader_Close(icon.get());
    }
    if (claimable) {
        if (engine::Ref<engine::Layout> glow =
                loadAnimation_Plus("Effect_Action/huoyue_01", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
            const engine::Size is = icon->getContentSize();
            glow->setPosition(is.width / 2, is.height / 2);
            glow->setScale(kGlowScale);
            icon->addChild(glow.get(), 5, kChestGlowTag);
        }
        ScreenSlot::bindTap(icon.get(), [k] { sendClaim(k); }, {.enableTouch = true});
    } else {
        ScreenSlot::bindTap(icon.get(), [templateId] { Item_ClickEvent_Model(templateId); },
                            {.enableTouch = true});
    }
}

void drawChests(int64_t mask) {
    // Bit k - 1 stands for chest k: a mask of 5, binary 101, draws chests 1 and 3 claimed.
    for (int k = 1; k <= kChests; ++k) drawChest(k, (mask >> (k - 1)) & 1);
}

void drawProgress() {
    const int64_t total = state().total;
    // Bar and marker stop at the full length while the label goes on: a total of 130 gives ratio 1
    // and reads 130.
    const double ratio = total >= kFullActiveness ? 1.0 : std::clamp(static_cast<double>(total) / kFullActiveness, 0.0, 1.0);
    if (engine::Node* bar = page().find(kDailyBar)) bar->setScaleX(static_cast<float>(ratio));
    if (auto* label = page().find<engine::Text>(kDailyTotalLabel)) label->setString(std::to_string(total));
    if (engine::Node* marker = page().find(kDailyMarker)) {
        marker->setPositionX(static_cast<float>(kMarkerSpan * ratio));
    }
}

void buildTabs() {
    std::vector<const DataRow*> rows = dailyActivityRows();
    // The sort is stable, so entries of the same level keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const DataRow* a, const DataRow* b) {
        return a->integer("dwLevel") < b->integer("dwLevel");
    });
    ListState& s = state();
    for (Rows& tab : s.tabs) tab.clear();
    std::array<int, 3> placed{};
    for (const DataRow* row : rows) {
        const int64_t attach = row->integer("dwAttach");
        if (attach < kActivityTabInstances || attach > kActivityTabTimed) continue;
        Rows& tab = s.tabs[static_cast<size_t>(attach - 1)];
        // Counts the entries placed on this tab. An even count opens a new row of two, so the
        // fifth entry, k = 4, becomes the first cell of the third row.
        const int k = placed[static_cast<size_t>(attach - 1)]++;
        if (k % 2 == 0) tab.emplace_back();
        tab.back().cells[static_cast<size_t>(k % 2)] = AcitivityInfo_Cell{row->id, false};
    }
    // The experience instance takes the fourth place of the instances' tab.
    Rows& instances = s.tabs[0];
    // With fewer than four entries there is no fourth place and the order stays. Otherwise the
    // first entry of type 17 swaps with the fourth, so just those two move; if it is already there
    // the swap changes nothing.
    if (instances.size() >= 2 && instances[1].cells[1]) {
        for (AcitivityInfo_Row& r : instances) {
            for (auto& cell : r.cells) {
                if (!cell) continue;
                const DataRow* row = dailyActivityRow(cell->index);
                if (row && row->integer("dwType") == kTypeExpInstance) {
                    std::swap(*cell, *instances[1].cells[1]);
                    return;
                }
            }
        }
    }
}

void showTab(int tab, const std::optional<std::string>& highlight, bool force) {
    ListState& s = state();
    // A tap on the tab already shown does nothing. force is for redrawDue, which must draw that
    // same tab again; after a close current is 0, so an opening gets through without it.
    if (tab == s.current && !force) return;
    auto* list = page().find<engine::Widget>(kDailyList);
    if (list) Cls_MMR_ListView(list);
    for (int t = kActivityTabInstances; t <= kActivityTabTimed; ++t) {
        for (int tag : {kDailyTabs[t - 1], kDailyTabLabels[t - 1]}) {
            engine::Node* n = page().find(tag);
            if (!n) continue;
            if (t == tab) {
                FUN_Shader_Close(n);
            } else {
                FUN_Shader_Paint(n);
            }
        }
    }
    Rows& rows = s.tabs[static_cast<size_t>(tabIndex(tab))];
    // The mark is set before the list is built from these rows. Entries are matched by their des
    // text; a text that no entry of this tab has marks nothing.
    if (highlight) {
        for (AcitivityInfo_Row& r : rows) {
            for (auto& cell : r.cells) {
                const DataRow* row = cell ? dailyActivityRow(cell->index) : nullptr;
                if (row && row->text("des") == *highlight) cell->HaHa = true;
            }
        }
    }
    if (list) {
        MMR_ListView_Plus(list, ListView_AcitivityInfo_Element, 1, ListData(rows), 0, 1, kRowSpacing,
                          page().find(kDailyScrollBar));
    }
    if (tab == kActivityTabTimed) ShowLimitTime();
    s.current = tab;
}

void openTotalActiveness() {
    PushUI(UI_AcitivityInfo_All());
    CloseUI_AcitivityInfo();
}

// Whether entries were looked at today, for a pass over many of them: the account's key prefix
// and today's date are read once (a scope-0 key is stored as it stands).
struct VisitedToday {
    std::string prefix = formLocalKey(kVisitedScope, kVisitedKey);
    std::string today = activityToday();
    bool operator()(int64_t id) const { return Load_Local_Data(0, prefix + std::to_string(id)) == today; }
};

// The first two tabs ask for level, fight score and no visit today; the device read comes last, so
// a failed check saves it. Timed entries take the level from their timed row and must be open now,
// and a visit does not put their dot out.
bool entryAvailable(const DataRow& row, const VisitedToday& visited) {
    const int64_t tab = row.integer("dwAttach");
    if (tab == kActivityTabInstances || tab == kActivityTabDaily) {
        return playerLevel() >= row.integer("dwLevel") && playerFightScore() >= row.integer("dwFightScore") &&
               !visited(row.id);
    }
    if (tab == kActivityTabTimed) {
        const DataRow* info = dayActivityInfoRow(row.integer("timeHuodong"));
        return info && playerLevel() >= info->integer("needReamlv") &&
               isDayActivityOpen(row.integer("timeHuodong"));
    }
    return false;
}

void setDot(int tag, bool on) {
    if (engine::Node* dot = page().find(tag)) dot->setVisible(on);
}

// The cells of an entry on the tab shown, with its count as it stands.
void redrawCells(int64_t id) {
    ListState& s = state();
    const DataRow* row = dailyActivityRow(id);
    if (!row || row->integer("dwAttach") != s.current) return;
    const auto it = s.counts.find(id);
    const int64_t count = it == s.counts.end() ? 0 : it->second;
    const Rows& rows = s.tabs[static_cast<size_t>(tabIndex(s.current))];
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 2; ++c) {
            const auto& cell = rows[r].cells[static_cast<size_t>(c)];
            // updateStat counts rows and cells from 1: an entry at r = 2, c = 1 is redrawn as row
            // 3, cell 2.
            if (cell && cell->index == id) updateStat(static_cast<int>(r) + 1, c + 1, count);
        }
    }
}

// The frame's redraw of the open list from the last counts, total and mask.
void redrawDue() {
    ListState& s = state();
    // Taken out and cleared before drawing, so whatever is marked during the drawing is kept for a
    // later redraw. The assignment after it is needed because a move leaves the two flags as they
    // were.
    const ListState::Due due = std::move(s.due);
    s.due = {};
    if (!page().isOpen() || s.current == 0) return;
    if (due.whole) {
        InitUI_AcitivityInfo(s.current, std::nullopt, true);
    } else {
        for (const int64_t id : due.cells) redrawCells(id);
        if (due.progress) drawProgress();
    }
    for (const int k : due.claimed) drawChest(k, true);
}

void markListChanged() { markScreenChanged("UpdateUI_AcitivityInfo", redrawDue); }

}  // namespace

engine::Node* UI_AcitivityInfo(std::optional<int> tab, std::optional<std::string> highlight,
                               std::function<void()> onClose) {
    // A second call while the list is open leaves the first caller's onClose in place.
    if (page().isOpen()) return nullptr;
    state().onClose = std::move(onClose);
    engine::Node* root = page().open("the daily activity list does not open");
    if (!root) return nullptr;
    page().onTap(kDailyClose, CloseUI_AcitivityInfo);
    for (int t = kActivityTabInstances; t <= kActivityTabTimed; ++t) {
        page().onTap(kDailyTabs[t - 1], [t] { showTab(t, std::nullopt, false); });
    }
    page().onTap(kDailyTotalButton, openTotalActiveness);
    InitUI_AcitivityInfo(tab, highlight);
    Check_FuBen_IS_Able();
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效");
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// The order matters: buildTabs makes anew the rows that showTab then highlights and lists. The
// chests are drawn from the mask last stored, and no tab given means the first.
void InitUI_AcitivityInfo(std::optional<int> tab, const std::optional<std::string>& highlight, bool force) {
    if (!page().isOpen()) return;
    for (int tag : {kDailyTotalButton, kDailyTotalNeighbour}) {
        if (engine::Node* n = page().find(tag)) FUN_Shader_Paint(n);
    }
    drawChests(state().mask);
    CheckRedDot();
    buildTabs();
    showTab(tab.value_or(kActivityTabInstances), highlight, force);
    drawProgress();
}

void UpdateUI_AcitivityInfo() {}

void CloseUI_AcitivityInfo() {
    // This check pairs the close with the opening: a second close neither leaves the full-screen
    // mode again nor goes on to onClose.
    if (!page().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    if (auto* list = page().find<engine::Widget>(kDailyList)) Cls_MMR_ListView(list);
    page().close();
    state().current = 0;
    state().due = {};
    // Asked after the page is closed, so CheckRedDot only works out the HUD's dot and sets none of
    // the page's own.
    activityHudHooks().functionTipsShow(hudtag::kDaily, CheckRedDot());
    // The callback is taken out of the state before it runs, so it may open the list again with an
    // onClose of its own without that one being wiped.
    if (std::function<void()> done = std::move(state().onClose)) {
        state().onClose = nullptr;
        done();
    }
}

void SetVisibleUI_AcitivityInfo(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_AcitivityInfo() { return page().visible(); }
int currentActivityTab() { return state().current; }

const std::map<int64_t, int64_t>& g_GetHuoyueNums() { return state().counts; }
int64_t activenessTotal() { return state().total; }
int64_t activenessMask() { return state().mask; }

// The key holds a date, not a flag, so a visit lapses by itself when the date changes.
// VisitedToday reads the same entries by their full key, so a change of key here must be made
// there too.
bool activityVisitedToday(int64_t id) {
    return Load_Local_Data(kVisitedScope, kVisitedKey + std::to_string(id)) == activityToday();
}
void markActivityVisited(int64_t id) {
    Save_Local_Data(kVisitedScope, kVisitedKey + std::to_string(id), activityToday());
}

bool CheckRedDot() {
    std::array<bool, 3> tabs{};
    std::array<bool, 3> has{};
    const VisitedToday visited;
    for (const DataRow* row : dailyActivityRows()) {
        const int64_t tab = row->integer("dwAttach");
        if (tab < kActivityTabInstances || tab > kActivityTabTimed) continue;
        has[static_cast<size_t>(tab - 1)] = true;
        bool& dot = tabs[static_cast<size_t>(tab - 1)];
        // Once a tab's dot is lit its other entries are not checked, which saves their device
        // reads.
        if (!dot && entryAvailable(*row, visited)) dot = true;
    }
    // The instance tab's dot stays off when the table has no entry for that tab, even if
    // g_GetSingleFB_IsOpen2 says yes.
    if (has[0] && g_GetSingleFB_IsOpen2()) tabs[0] = true;
    const bool total = g_ActivityAll_RedDot();
    const bool any = tabs[0] || tabs[1] || tabs[2] || total;
    if (page().isOpen()) {
        setDot(kDailyDot, any);
        for (int t = 0; t < 3; ++t) setDot(kDailyTabDots[t], tabs[static_cast<size_t>(t)]);
        setDot(kDailyTotalDot, total);
    }
    return any;
}

void CallBack_9_46(const netData::stSendHuoYueDuInfo& msg) {
    ListState& s = state();
    int64_t total = 0;
    if (msg.huoyueduinfo_size() == 0) s.counts.clear();
    for (const auto& e : msg.huoyueduinfo()) {
        // Entries without an id, a count or a reward value add nothing. The rest are summed from
        // 0: 5 points by 3 and 10 points by 1 make 25.
        if (!e.has_nid() || !e.has_ncomnums()) continue;
        const DataRow* row = dailyActivityRow(e.nid());
        if (!row || !row->has("dwRewardVal")) continue;
        s.counts[e.nid()] = e.ncomnums();
        total += row->integer("dwRewardVal") * static_cast<int64_t>(e.ncomnums());
    }
    s.total = total;
    // The mask is stored before the chests are drawn, so a chest just claimed draws claimed.
    s.mask = msg.nrewardlog();
    if (page().isOpen()) {
        // The whole tab is drawn again at the frame, its chests with the mask then held.
        s.due = {};
        s.due.whole = true;
        markListChanged();
    }
}

void CallBack_9_47(const netData::stFreshHuoYueDuInfo& msg) {
    ListState& s = state();
    // Each id once, in the order first named: the device store is reached, and the open tab's
    // cells are marked for the frame, once an id however often the message names it; the cells
    // draw the id's last count.
    std::vector<int64_t> order;
    std::unordered_map<int64_t, bool> counted;
    for (const auto& e : msg.huoyueduinfo()) {
        const DataRow* row = dailyActivityRow(e.nid());
        if (!row) continue;
        const int64_t count = e.ncomnums();
        auto it = s.counts.find(e.nid());
        const int64_t old = it == s.counts.end() ? 0 : it->second;
        // Only the difference is added, as the old count is already in the total: from 2 to 5 at
        // 10 points adds 30. An id named twice, 2 to 3 and then 3 to 5, adds 10 and 20, which is
        // the same.
        s.total += row->integer("dwRewardVal") * (count - old);
        s.counts[e.nid()] = count;
        auto [at, added] = counted.try_emplace(e.nid(), false);
        if (added) order.push_back(e.nid());
        at->second = at->second || count > 0;
    }
    const bool open = page().isOpen();
    const VisitedToday visited;
    for (const int64_t id : order) {
        // The visited date goes to the device once a day: a key already holding today's date
        // is not written again. Any entry of the id with a count marks it.
        if (counted[id] && !visited(id)) markActivityVisited(id);
        // Single cells are listed only while the whole tab is not due, as that redraw covers them.
        if (open && !s.due.whole && s.due.cellIds.insert(id).second) s.due.cells.push_back(id);
    }
    s.mask = msg.nrewardlog();
    if (open) {
        s.due.progress = true;
        markListChanged();
    }
}

void CallBack_9_68(const netData::stGetDailyRewardsRet& msg) {
    if (msg.code() == 0 && page().isOpen()) {
        // The range check guards the chest arrays, which are read at k - 1. The mask is not
        // changed here; it comes with 9-46 or 9-47.
        if (msg.index() >= 1 && msg.index() <= kChests) {
            // The chest draws claimed at the frame, each chest once however many replies name it.
            std::vector<int>& claimed = state().due.claimed;
            const int k = static_cast<int>(msg.index());
            if (std::find(claimed.begin(), claimed.end(), k) == claimed.end()) claimed.push_back(k);
            markListChanged();
        } else {
            engine::logWarn(kTag, "9-68: no chest ", msg.index());
        }
    }
    // Pushed for any code, success included, and with the list closed too.
    pushMsg(sysMsgIdOfCode(kClaimBase, msg.code()));
}

// Releases the page without calling onClose, which is dropped with the rest of the state.
void resetDailyActivityList() {
    page().release();
    state() = ListState{};
}

// The name must match exactly; any other gives nullopt and not a default tab.
std::optional<int> activityTabNamed(std::string_view name) {
    if (name == "副本") return kActivityTabInstances;
    if (name == "日常活动") return kActivityTabDaily;
    if (name == "限时活动") return kActivityTabTimed;
    return std::nullopt;
}

}  // namespace client
