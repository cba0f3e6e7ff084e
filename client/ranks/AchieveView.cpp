/*
 * Draws the achievement window and the short popup for a target just reached, both from the shared
 * model AchieveInfoManage. Opening, updating and tapping a group tab all end in refresh, which
 * copies the model's targets into per-group lists and then builds or refills the tab list and the
 * row list. A row's claim button only sends the request; the row changes when a later refresh
 * reads the new state from the model. The window and the popup each live in their own ScreenSlot,
 * while the chosen group and the lists sit in a static View, so opening and closing must release
 * the lists themselves. Tapping the popup closes it and opens the window at the group of its
 * target.
 */
#include "client/ranks/AchieveView.h"

#include <array>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/ranks/RankMain.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr float kTabMargin = 1, kRowMargin = 5;
constexpr float kConditionWidth = 403, kRewardWidth = 402;
constexpr const char* kLeft = "左对齐";

ScreenSlot& page() {
    static ScreenSlot slot(kAchieveViewLayout, {.logTag = kTag,
                                                .namedLookups = true,
                                                .missing = SlotMissingLine::isMissing("achievement window widget"),
                                                .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& popup() {
    static ScreenSlot slot(kAchievePopupLayout, {.logTag = kTag,
                                                 .namedLookups = true,
                                                 .missing = SlotMissingLine::isMissing("achievement popup widget"),
                                                 .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// One instance lives in view() and must stay at its address, because the release hook captures
// this. The lists hold copies of the targets, so a change in the model shows only after the next
// refresh.
struct View {
    int group = g_AchieveGroup::Grow;
    std::vector<int> groups;
    std::array<std::vector<Achieve_Data>, 7> targets;
    AutoListViewHandler<int> tabs;
    AutoListViewHandler<Achieve_Data> rows;
    // The lists' rows go with the screens when the frame resets or the program ends.
    ReleaseHook release{[this] {
        tabs.release();
        rows.release();
    }};
};
View& view() {
    static View v;
    return v;
}

struct Popup {
    // The target shown: its row's fields with the progress and state reported.
    Achieve_Data shown;
};
Popup& popupState() {
    static Popup p;
    return p;
}

// Returns a reference in every case, so a group outside 1 to 7 gets a static empty list instead of
// a temporary. Group 3 reads targets[2].
const std::vector<Achieve_Data>& groupTargets(int group) {
    static const std::vector<Achieve_Data> none;
    if (group < 1 || group > 7) return none;
    return view().targets[static_cast<size_t>(group - 1)];
}

std::string labelOf(const std::string& text, std::string_view colour) { return rankFont(colour) + text; }

// A missing widget, or one that is not a Text, is passed over without a log line.
void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

// Declared ahead because the tap set in fillTab calls refresh, while refresh hands fillTab to the
// tab list.
void refresh();

// Runs for a tab when the list is built and again when it is refilled, so everything that depends
// on the current group is set here each time. A row of another type goes back untouched.
engine::Widget* fillTab(engine::Widget* row, const int& group) {
    auto* cell = dynamic_cast<CAchieveCell01*>(row);
    if (!cell) return row;
    // Must come before setRedPoint, which asks the model about the cell's own group.
    cell->group = group;
    if (group >= 1 && group <= 7) cell->setDataName(kAchieveGroupImages[group - 1]);
    cell->setSelect(group == view().group);
    cell->setRedPoint();
    // The tap sits on the idle image, which setSelect has just hidden if this is the current
    // group. The closure copies the number, since the parameter is a reference that need not
    // outlive this call.
    if (auto* idle = dynamic_cast<engine::Widget*>(cell->idleImage())) {
        idle->setName(std::to_string(group));
        ScreenSlot::bindTap(idle,
                            [group] {
                                view().group = group;
                                refresh();
                            },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    return row;
}

engine::Widget* fillRow(engine::Widget* row, const Achieve_Data& target) {
    if (auto* cell = dynamic_cast<CAchieveCell02*>(row)) cell->refreshData(target);
    return row;
}

// Rebuilds the seven target lists from the model, then shows the tabs and the rows of the current
// group. getAchieveInfo sorts first and the copying keeps that order, so each group also lists
// claimable targets before open ones and taken ones last. Without a model the tabs still appear,
// over empty rows.
void refresh() {
    if (!page().isOpen()) return;
    View& v = view();
    v.groups.assign(std::begin(kAchieveGroups), std::end(kAchieveGroups));
    for (auto& list : v.targets) list.clear();
    if (AchieveInfoManage) {
        for (const Achieve_Data& a : AchieveInfoManage->getAchieveInfo()) {
            // A target with dwMainId 3 goes to targets[2]; one outside 1 to 7 belongs to no tab
            // and is left out, which also keeps the index inside the array.
            if (a.dwMainId >= 1 && a.dwMainId <= 7) v.targets[static_cast<size_t>(a.dwMainId - 1)].push_back(a);
        }
    }
    // An empty list_view means the list is not built yet in this window. The first pass creates it
    // in its holder, later passes only hand it new entries.
    if (!v.tabs.list_view) {
        if (auto* holder = page().need<engine::Widget>(kAVTabs)) {
            v.tabs.set_items_margin(kTabMargin);
            v.tabs.init(holder, engine::ScrollDirection::Vertical, fillTab,
                        [](const int&) -> engine::Ref<engine::Widget> { return CAchieveCell01::create(); }, v.groups);
        }
    } else {
        v.tabs.refresh_all_item(v.groups);
    }
    if (!v.rows.list_view) {
        if (auto* holder = page().need<engine::Widget>(kAVRows)) {
            v.rows.set_items_margin(kRowMargin);
            v.rows.init(holder, engine::ScrollDirection::Vertical, fillRow,
                        [](const Achieve_Data&) -> engine::Ref<engine::Widget> { return CAchieveCell02::create(); },
                        groupTargets(v.group));
        }
    } else {
        v.rows.refresh_all_item(groupTargets(v.group));
        // Entries count from 1, so any refresh of existing rows, whether from a tab tap or
        // UpdateUI_AchieveView, scrolls back to the top where the claimable targets are.
        v.rows.jump_to_item(1);
    }
}

// The model's list is sorted in place by getAchieveInfo, so take what is needed from this pointer
// before the next refresh and do not keep it.
const Achieve_Data* rowOf(int64_t subId) { return AchieveInfoManage ? AchieveInfoManage->find(subId) : nullptr; }

}  // namespace

// If the layout is missing, the three image handles stay empty and the setters skip them, so the
// cell still takes its place in the list.
CAchieveCell01::CAchieveCell01() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> root = LoadUI(kAchieveTabLayout)) {
        root->setPosition(0, 0);
        addChild(root.get());
        image_ = engine::NodeHandle(FindWidByTagEx(root.get(), kAVTabImage));
        selected_ = engine::NodeHandle(FindWidByTagEx(root.get(), kAVTabSelected));
        idle_ = engine::NodeHandle(FindWidByTagEx(root.get(), kAVTabIdle));
    } else {
        engine::logWarn(kTag, "layout \"", kAchieveTabLayout, "\" is missing; the group tab stays empty");
    }
    // The dot is made in code and not taken from the layout. Anchored at its top right corner, it
    // sits at 176, 78 in the 180 x 82 cell, 4 units in from both edges, and stays hidden until
    // setRedPoint decides.
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDotImage);
    dot->setAnchorPoint({1, 1});
    dot->setPosition(kWidth - 4, kHeight - 4);
    dot->setVisible(false);
    addChild(dot.get(), 10);
    dot_ = engine::NodeHandle(dot.get());
}

engine::Ref<CAchieveCell01> CAchieveCell01::create() { return engine::make<CAchieveCell01>(); }

void CAchieveCell01::setDataName(const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(image_.get())) image->loadTexture(path);
}

void CAchieveCell01::setSelect(bool selected) {
    if (engine::Node* n = selected_.get()) n->setVisible(selected);
    if (engine::Node* n = idle_.get()) n->setVisible(!selected);
}

// Depends on group being set. Without a model the dot is hidden.
void CAchieveCell01::setRedPoint() {
    if (engine::Node* dot = dot_.get())
        dot->setVisible(AchieveInfoManage && AchieveInfoManage->haveAccomplishAchieveByGroup(group).has_value());
}

CAchieveCell02::CAchieveCell02() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> root = LoadUI(kAchieveRowLayout)) {
        root->setPosition(0, 0);
        addChild(root.get());
        root_ = engine::NodeHandle(root.get());
        // Bound once per row, unlike the tab's tap. The closure reads target when tapped, so a row
        // refilled with another target claims the one it shows at that moment.
        if (auto* claim = dynamic_cast<engine::Widget*>(part(kAVRowClaim)))
            ScreenSlot::bindTap(claim, [this] { sendMsg_AchieveReceive(target.subId); },
                                {.enableTouch = true, .sound = playButtonSound});
        // The taken mark is only a sign, so it accepts no touches and is greyed.
        if (auto* taken = dynamic_cast<engine::Widget*>(part(kAVRowTaken))) {
            taken->setTouchEnabled(false);
            taken->setColor(g_color.Gray);
        }
    } else {
        engine::logWarn(kTag, "layout \"", kAchieveRowLayout, "\" is missing; the target row stays empty");
    }
}

engine::Ref<CAchieveCell02> CAchieveCell02::create() { return engine::make<CAchieveCell02>(); }

engine::Node* CAchieveCell02::part(int tag) const {
    engine::Node* root = root_.get();
    return root ? FindWidByTagEx(root, tag) : nullptr;
}

// Called again whenever a row is reused, so it compares with what is already shown: the icon and
// the name are rewritten only on a change, while condition, colour and state marks are set each
// time.
void CAchieveCell02::refreshData(const Achieve_Data& t) {
    target = t;
    if (t.Picture != shownPicture_) {
        if (auto* icon = dynamic_cast<engine::ImageView*>(part(kAVRowIcon))) icon->loadTexture(achieveIconPath(t));
        shownPicture_ = t.Picture;
        ++iconLoads;
    }
    if (t.Name != shownName_) {
        setText(part(kAVRowName), t.Name);
        shownName_ = t.Name;
        ++nameSets;
    }
    if (auto* condition = dynamic_cast<engine::Text*>(part(kAVRowCondition))) {
        condition->setString(achieveCondition(t));
        condition->setColor(t.state == Incomplete ? g_color.Red : g_color.Green);
    }
    if (auto* reward = dynamic_cast<engine::Text*>(part(kAVRowReward))) {
        if (const std::optional<std::string> text = achieveRewardText(t)) {
            reward->setString(*text);
            reward->setColor(g_color.Green);
        }
    }
    // Both are hidden first, then at most one comes back. State 0 shows neither, state 1 shows the
    // claim button and the reached mark, state 2 shows the taken mark and the reached mark.
    engine::Node* claim = part(kAVRowClaim);
    engine::Node* taken = part(kAVRowTaken);
    if (claim) claim->setVisible(false);
    if (taken) taken->setVisible(false);
    if (engine::Node* reached = part(kAVRowReached)) reached->setVisible(t.state != Incomplete);
    if (claim && t.state == Accomplish) claim->setVisible(true);
    if (taken && t.state == BeReceived) taken->setVisible(true);
}

// Returns null if the window is already open or cannot be opened; an open window keeps its group
// even when a subId is given. A known subId picks the starting group, so a target with dwMainId 4
// opens on group 4, and an unknown one leaves Grow.
engine::Node* UI_AchieveView(std::optional<int64_t> subId) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the achievement window does not open");
    if (!root) return nullptr;
    // Lists from an earlier window are let go before refresh runs, because refresh builds new ones
    // in the new holders only while list_view is empty.
    view().tabs.release();
    view().rows.release();
    view().group = g_AchieveGroup::Grow;
    if (subId) {
        if (const Achieve_Data* a = rowOf(*subId)) view().group = static_cast<int>(a->dwMainId);
    }
    page().onTap(kAVClose, CloseUI_AchieveView);
    InitUI_AchieveView();
    return root;
}

void InitUI_AchieveView() { refresh(); }

void UpdateUI_AchieveView() {
    if (!page().isOpen()) return;
    refresh();
}

// The lists are released before the page closes, since their rows stand inside its widgets. The
// early return means the bag's update hook runs only when a window was really open.
void CloseUI_AchieveView() {
    if (!page().isOpen()) return;
    view().tabs.release();
    view().rows.release();
    page().close();
    runItemHook("UpdateUI_BagView_Role");
}

void SetVisibleUI_AchieveView(bool visible) { page().setVisible(visible); }
// A window that is not there counts as not visible; the popup relies on this to decide whether it
// may appear.
bool GetVisibleUI_AchieveView() { return page().visible().value_or(false); }

// The popup appears only for a claimable target, and only while no other popup is open and the
// window is not visible. A second target reached while one is announced therefore gets no popup of
// its own.
engine::Node* UI_AchieveAccomplish(const Achieve_Data& target) {
    if (popup().isOpen() || GetVisibleUI_AchieveView() || target.state != Accomplish) return nullptr;
    const Achieve_Data* row = rowOf(target.subId);
    if (!row) {
        engine::logWarn(kTag, "reached target ", target.subId, " has no row; no popup");
        return nullptr;
    }
    engine::Layout* root = popup().open("the achievement popup does not open");
    if (!root) return nullptr;
    // The texts and the reward come from the table row, while progress and state come from the
    // report, so the popup does not depend on the model having taken in the message already.
    popupState().shown = *row;
    popupState().shown.curNum = target.curNum;
    popupState().shown.state = target.state;
    InitUI_AchieveAccomplish();
    popup().timer([] { CloseUI_AchieveAccomplish(); return false; }, kAchievePopupSeconds, 1, "目标达成自动关闭");
    popup().onTap(kAVPopupPanel, [] {
        // The id is taken first, then the popup closes, then the window opens on that target's
        // group.
        const int64_t subId = popupState().shown.subId;
        CloseUI_AchieveAccomplish();
        PushUI(UI_AchieveView(subId));
    });
    return root;
}

// Only id, progress and state are filled in; the other overload finds the rest in the model by
// subId.
engine::Node* UI_AchieveAccomplish(const netData::stTarget& target) {
    Achieve_Data t;
    t.subId = target.subid();
    t.curNum = target.curnum();
    t.state = target.state();
    return UI_AchieveAccomplish(t);
}

// Draws from the stored copy, so it can be repeated while the popup is open without asking the
// model again.
void InitUI_AchieveAccomplish() {
    if (!popup().isOpen()) return;
    const Achieve_Data& shown = popupState().shown;
    if (auto* icon = popup().need<engine::ImageView>(kAVPopupIcon)) icon->loadTexture(achieveIconPath(shown));
    setText(popup().need(kAVPopupName), shown.Name);
    if (engine::Node* line = popup().need(kAVPopupCondition))
        MMR_EditRichText_Plus(line,
                              labelOf("条件：", g_rich_color.PaleGold) + labelOf(achieveCondition(shown), g_rich_color.Green),
                              kLeft, std::nullopt, std::nullopt, kConditionWidth);
    // A reward item the item table does not know leaves the whole reward line empty.
    if (engine::Node* line = popup().need(kAVPopupReward)) {
        const std::optional<std::string> reward = achieveRewardText(shown);
        MMR_EditRichText_Plus(line,
                              reward ? labelOf("奖励：", g_rich_color.PaleGold) + labelOf(*reward, g_rich_color.Green)
                                     : std::string(),
                              kLeft, std::nullopt, std::nullopt, kRewardWidth);
    }
}
void UpdateUI_AchieveAccomplish() { InitUI_AchieveAccomplish(); }
void CloseUI_AchieveAccomplish() { popup().close(); }
void SetVisibleUI_AchieveAccomplish(bool visible) { popup().setVisible(visible); }
// Unlike the window's getter, this one passes on the empty value when there is no popup to ask.
std::optional<bool> GetVisibleUI_AchieveAccomplish() { return popup().visible(); }

engine::Node* achieveViewRoot() { return page().root(); }
engine::Node* achievePopupRoot() { return popup().root(); }
int achieveViewGroup() { return view().group; }

// Entries count from 1. One without a live cell gives null from the cast and is skipped, so a
// group can exist and still return null here.
CAchieveCell01* achieveTab(int group) {
    for (int i = 1; i <= view().tabs.entryCount(); ++i)
        if (auto* cell = dynamic_cast<CAchieveCell01*>(view().tabs.get_active_item(i)); cell && cell->group == group)
            return cell;
    return nullptr;
}

CAchieveCell02* achieveRow(int64_t subId) {
    for (int i = 1; i <= view().rows.entryCount(); ++i)
        if (auto* cell = dynamic_cast<CAchieveCell02*>(view().rows.get_active_item(i)); cell && cell->target.subId == subId)
            return cell;
    return nullptr;
}

void resetAchieveView() {
    view().tabs.release();
    view().rows.release();
    view().group = g_AchieveGroup::Grow;
    popupState() = Popup{};
}

}  // namespace client
