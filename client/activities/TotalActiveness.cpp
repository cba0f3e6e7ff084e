/*
 * Drives the activeness screen with its task list, level carousel and level-up button, and two
 * popups for attributes and level-up rewards. The message callbacks write experience, level and
 * tasks into one shared state and call refresh, which updates the claimable flag at once and
 * leaves the redraw of an open screen to the frame. UpdateUI_AcitivityInfo_All then draws every
 * part from that state. InitUI_AcitivityInfo_All has to run first on a newly opened screen,
 * because it collects the levels the carousel shows.
 */
#include "client/activities/TotalActiveness.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "about_logic_5.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/WelfareCells.h"
#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/gems/SuperEquipData.h"
#include "client/hud/HudTags.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activeness";
constexpr const char* kScreenLayout = "活跃度界面03";
constexpr const char* kTaskLayout = "活跃度界面04";
constexpr const char* kRewardLayout = "活跃度界面05";
constexpr const char* kCarouselLayout = "活跃度界面06";
constexpr const char* kAttrLayout = "活跃度界面07";
constexpr const char* kAttrRowLayout = "活跃度界面08";
// The screen.
constexpr int kClose = 2, kAttrButton = 3, kBack = 4, kForward = 5, kLevelUp = 6, kLevelUpCaption = 61,
              kTopLevel = 7, kInertA = 8, kInertB = 9, kDecoration = 10, kRedDot = 11, kMarkerA = 12,
              kMarkerB = 13, kFight = 14, kLevelLabel = 15, kExpBar = 16, kExpText = 17, kPreviewLevel = 18,
              kPreviewSlotA = 19, kPreviewSlotB = 20, kTaskList = 21, kCarousel = 22;
// A task row.
constexpr int kTaskIcon = 2, kTaskReward = 3, kTaskName = 4, kTaskAchieved = 5, kTaskDone = 6,
              kTaskHighlight = 7, kTaskGo = 8;
// A carousel item.
constexpr int kItemPrize = 2, kItemLevel = 3, kItemCaption = 4, kItemReached = 5, kItemText = 6;
constexpr float kItemTextWidth = 300;
// The popups.
constexpr int kAttrDim = 2, kAttrList = 3, kAttrName = 2, kAttrArrow = 3, kAttrGain = 4;
constexpr int kRewardTitle = 2, kRewardLight = 3, kRewardSlotA = 4, kRewardSlotB = 5, kRewardClose = 6;
// The width of one carousel page; carouselOffset divides the scroll position by it to get pages.
constexpr float kPagePitch = 389;
constexpr float kPageTime = 0.5f;
constexpr double kLightTurn = 180;  // degrees a second
constexpr const char* kLevelUpAnimation = "Effect_Action/44072";
// Marks the button's animation so that a later redraw finds it again instead of adding a second
// one.
constexpr int kAnimationTag = 4407;
constexpr int kPrizeTag = 1;

ScreenSlot& screen() {
    static ScreenSlot slot(kScreenLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("activeness widget")});
    return slot;
}
ScreenSlot& attrPopup() {
    static ScreenSlot slot(kAttrLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("attribute widget")});
    return slot;
}
ScreenSlot& rewardPopup() {
    static ScreenSlot slot(kRewardLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("reward widget")});
    return slot;
}

struct AttrLine {
    int64_t type = 0, value = 0;
    // The rise at the next level; unset when the next level has no such attribute or there is no
    // next level, and the arrow is then hidden.
    std::optional<int64_t> gain;
};

struct Activeness {
    ActivenessState s;
    std::unique_ptr<AutoListViewHandler<const DataRow*>> carousel;
    std::unique_ptr<AutoListViewHandler<AttrLine>> attrs;
    // Loaded once and cloned for each new task row; the reference keeps it alive although it is in
    // no screen.
    engine::Ref<engine::Widget> taskTemplate;
    // A handle and not an owner: the list belongs to the screen, so users have to check for null.
    engine::NodeHandle taskList;
    double lightAngle = 0;
};
Activeness& state() {
    static Activeness a;
    // Lets go of the engine objects the state owns; the plain data in s is kept.
    static ReleaseHook hook([] {
        a.carousel.reset();
        a.attrs.reset();
        a.taskTemplate = nullptr;
    });
    return a;
}

const DataTable* levels() { return findDataTable(kActivenessTable); }
const DataRow* levelRow(int64_t level) {
    const DataTable* t = levels();
    return t ? t->row(level) : nullptr;
}
// The top level: the highest key counted from 1.
int64_t topLevel() {
    const DataTable* t = levels();
    // The rows are ordered by level, so the last key is the highest. A missing or empty table
    // gives 0, and then a level of 0 or more counts as the top.
    return t && !t->rows.empty() ? t->rows.rbegin()->first : 0;
}
// A Displaytype of 0 is a real kind, so a missing value has to read as -1 to count as nothing to
// display.
bool displays(const DataRow* row) { return row && row->integer("Displaytype", -1) >= 0; }

std::vector<std::pair<int64_t, int64_t>> attributesOf(const DataRow* row) {
    std::vector<std::pair<int64_t, int64_t>> out;
    if (!row) return out;
    for (const RewardPair& p : readRewardPairs(row->text("attribute"), '-', '|', kActivenessTable))
        out.push_back({p.id, p.count});
    return out;
}

std::vector<RewardPair> rewardsOf(const DataRow* row) {
    std::vector<RewardPair> out = row ? readRewardPairs(row->text("reward"), '-', '|', kActivenessTable)
                                      : std::vector<RewardPair>{};
    // The preview and the reward popup have two slots each, so further rewards are cut off here.
    if (out.size() > 2) out.resize(2);
    return out;
}

// Puts open tasks before finished ones and lower levels first within each group, then numbers them
// from 1. Finished level 10, open 30 and open 20 become open 20, open 30, finished 10. It has to
// run again after any change of a finished flag.
void sortTasks() {
    auto& tasks = state().s.tasks;
    std::stable_sort(tasks.begin(), tasks.end(), [](const Huoyue_TaskData& a, const Huoyue_TaskData& b) {
        if (a.bfinish != b.bfinish) return !a.bfinish;
        return a.dwLevel < b.dwLevel;
    });
    for (size_t n = 0; n < tasks.size(); ++n) tasks[n].nDataIndex = static_cast<int>(n) + 1;
}

// Marks the first task of this type; a type with no task in the list changes nothing.
void finishTask(int64_t type, bool finished) {
    for (Huoyue_TaskData& task : state().s.tasks)
        if (task.dwType == type) {
            task.bfinish = finished;
            return;
        }
}

// --- task rows -----------------------------------------------------------------------------

std::vector<Huoyue_TaskData> g_rowData;

engine::Ref<engine::Widget> taskRow(int index, bool) {
    Activeness& a = state();
    if (!a.taskTemplate) {
        a.taskTemplate = LoadUI(kTaskLayout);
        if (!a.taskTemplate) {
            engine::logError(kTag, "layout \"", kTaskLayout, "\" is missing; the task rows are empty");
            return nullptr;
        }
    }
    engine::Ref<engine::Node> copy = a.taskTemplate->clone();
    engine::Ref<engine::Widget> row(dynamic_cast<engine::Widget*>(copy.get()));
    if (!row) return nullptr;
    // The tag is the task's place from 1; drawTaskRow finds the row by it and rebuildTaskList
    // decides by it whether the row can stay.
    row->setTag(index);
    if (auto* go = dynamic_cast<engine::Widget*>(FindWidByTag(row, kTaskGo, kTaskLayout))) {
        ScreenSlot::bindTap(
            go,
            [index] {
                // The row remembers its place, not its task. Rows are kept while tasks are sorted
                // anew, so the task is looked up at the tap and is the one the row shows by then.
                // A place past the end falls back to the instances tab.
                state().s.selected = index;
                const size_t at = static_cast<size_t>(index - 1);
                const int64_t tab = at < g_rowData.size() ? g_rowData[at].dwAttach : kActivityTabInstances;
                PushUI(UI_AcitivityInfo(static_cast<int>(tab)));
                CloseUI_AcitivityInfo_All();
            },
            {.enableTouch = true});
    }
    return row;
}

bool drawTaskRow(int index) {
    engine::Node* list = state().taskList.get();
    engine::Node* row = list ? list->getChildByTag(index) : nullptr;
    // An index of 0 wraps to a huge unsigned number, so the one comparison below rejects both
    // ends.
    const size_t at = static_cast<size_t>(index - 1);
    if (!row || at >= g_rowData.size()) return false;
    const Huoyue_TaskData& task = g_rowData[at];
    auto find = [row](int tag) { return FindWidByTag(row, tag, kTaskLayout); };
    if (auto* icon = dynamic_cast<engine::ImageView*>(find(kTaskIcon))) {
        icon->loadTexture("res/img/icon/" + task.row->text("icon") + ".png");
        icon->setTouchEnabled(false);
    }
    setText(find(kTaskReward), "活跃度+" + std::to_string(task.row->integer("dwRewardVal")));
    setText(find(kTaskName), task.row->text("des"));
    MMR_EditRichText_Plus(find(kTaskAchieved), task.row->text("AddAchieved"));
    show(find(kTaskDone), task.bfinish);
    show(find(kTaskHighlight), task.nDataIndex == state().s.selected);
    return true;
}

// The list keeps the rows it has made: a row draws every field of its task, so a redraw draws
// the rows in place, makes only the rows it lacks and drops those past the tasks.
void rebuildTaskList() {
    auto* holder = screen().need<engine::Widget>(kTaskList);
    if (!holder) return;
    state().taskList = engine::NodeHandle(holder);
    const AllActivityItemModule& rows = ListView_AllAcitivity_Item();
    // Has to come before the count is taken, because it fills g_rowData, from which the rows are
    // counted, made and drawn.
    rows.SetDataUI_AllAcitivity_Item(state().s.tasks, 1, 1, 0);
    const int count = static_cast<int>(g_rowData.size());
    // One element more than the tasks, so that a tag counted from 1 serves directly as the index.
    std::vector<engine::Widget*> made(static_cast<size_t>(count) + 1, nullptr);
    std::vector<engine::Node*> extra;
    for (const auto& child : holder->getChildren()) {
        const int tag = child->getTag();
        auto* row = dynamic_cast<engine::Widget*>(child.get());
        // A child is kept if its tag is a current place not yet taken; a duplicate or a tag past
        // the tasks goes to extra.
        if (row && tag >= 1 && tag <= count && !made[static_cast<size_t>(tag)])
            made[static_cast<size_t>(tag)] = row;
        else
            extra.push_back(child.get());
    }
    // Removed after the walk, since taking children out while iterating over them would break the
    // loop.
    for (engine::Node* node : extra) holder->removeChild(node);
    // Rows are stacked from the top edge down: in a holder 400 high, rows of 80 get y 320, 240 and
    // so on.
    float y = holder->getContentSize().height;
    for (int n = 1; n <= count; ++n) {
        engine::Widget* row = made[static_cast<size_t>(n)];
        if (!row) {
            engine::Ref<engine::Widget> fresh = rows.UI_AllAcitivity_Item(n, false);
            // The failure is the missing or unusable template, which would fail for the later rows
            // as well.
            if (!fresh) break;
            holder->addChild(fresh.get());
            row = fresh.get();
        }
        y -= row->getContentSize().height;
        row->setPosition(0, y);
        rows.UpdateUI_AllAcitivity_Item(n);
    }
}

// --- carousel ------------------------------------------------------------------------------

engine::Ref<engine::Widget> makeItem(const DataRow* const&) {
    engine::Ref<engine::Layout> item = LoadUI(kCarouselLayout);
    if (!item) {
        engine::logError(kTag, "layout \"", kCarouselLayout, "\" is missing; the display level is empty");
        return engine::Layout::create();
    }
    return item;
}

void putPrize(engine::Node* holder, const DataRow& row) {
    if (!holder) return;
    // A carousel item may be drawn again for another level, so the former prize goes first, found
    // by its tag.
    removeCell(holder, kPrizeTag);
    const std::vector<std::string> model = Split(row.text("displayModel"), "-");
    // Reads one part of displayModel. A missing part gives 0, and so does text that is no number
    // or is out of range, because std::stoll throws and the exception is caught here.
    auto number = [&](size_t n) -> int64_t {
        try {
            return n < model.size() ? std::stoll(model[n]) : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    const engine::Size size = holder->getContentSize();
    engine::Ref<engine::Node> picture;
    switch (row.integer("Displaytype")) {
        // For an item the parts are id and count: "5001-3" shows item 5001 three times over as its
        // count.
        case 0: putItemCell(holder, number(0), number(1), true, kPrizeTag); return;
        case 1: {
            const SuperEquipRecord* fashion =
                SuperEquipDataManage ? SuperEquipDataManage->getSuperEquipOnlyInfo(number(0)) : nullptr;
            const std::optional<int64_t> model = fashion ? fashion->modelId() : std::nullopt;
            if (!model) return;
            // Model 204033 is drawn with the picture of 203033; other models use their own number.
            const int64_t shown = *model == 204033 ? 203033 : *model;
            picture = engine::ImageView::create("res/img/flag/" + std::to_string(shown) + ".png");
            break;
        }
        // The table's number is shifted by 2: 1 asks for 3.
        case 2: picture = Effect_Get_ZhanQi(static_cast<int>(number(0) + 2)); break;
        default: return;
    }
    if (!picture) return;
    picture->setPosition(size.width / 2, size.height / 2);
    picture->setTag(kPrizeTag);
    holder->addChild(picture.get());
}

engine::Widget* drawItem(engine::Widget* item, const DataRow* const& row) {
    if (!row) return item;
    auto find = [item](int tag) { return FindWidByTag(item, tag, kCarouselLayout); };
    putPrize(find(kItemPrize), *row);
    setText(find(kItemLevel), std::to_string(row->integer("level")));
    setImage(find(kItemCaption), "res/UIEditor/zerarurezudare/mainUI/" + row->text("DisplayIcon") + ".png");
    // A reached level shows its mark, an unreached one its description; the two are never visible
    // together.
    const bool reached = state().s.level >= row->integer("level");
    show(find(kItemReached), reached);
    engine::Node* text = find(kItemText);
    show(text, !reached);
    if (!reached)
        MMR_EditRichText_Plus(text, row->text("szDescption") + "\n" + row->text("szDescption1"), "居中", std::nullopt,
                              std::nullopt, kItemTextWidth);
    return item;
}

int pageCount() { return static_cast<int>(state().s.display.size()); }

void setArrows(int page) {
    // Pages count from 1: on page 1 of 4 just the forward arrow shows, on page 4 just the back
    // arrow. With no pages both are hidden.
    show(screen().find(kBack), page > 1);
    show(screen().find(kForward), page < pageCount());
}

// The carousel's offset in pages, 0 on the first page.
double carouselOffset() {
    const auto& list = state().carousel;
    if (!list || !list->list_view) return 0;
    // The inner container moves to negative x as the list scrolls, hence the minus. The list may
    // hold a part of the items, so the index of the first held one is added: index 0 and x -778
    // give 2, the third page.
    return list->cur_first_item_index + -list->list_view->getInnerContainerPosition().x / kPagePitch;
}

void moveToPage(int page) {
    Activeness& a = state();
    // The arrow taps ask for page - 1 or page + 1 unchecked, so requests past either end are
    // dropped here.
    if (!a.carousel || page < 1 || page > pageCount()) return;
    a.s.page = page;
    // A page the list currently holds is scrolled to over half a second; for another one there is
    // nothing to scroll to yet, so the list jumps.
    if (const std::optional<int> held = a.carousel->get_index_in_show_range(page)) {
        a.carousel->scroll_to_innner_index(*held, kPageTime);
    } else {
        a.carousel->jump_to_item(page);
    }
    setArrows(page);
}

void dragEnded() {
    const double p = carouselOffset();
    const double to = carouselSnap(p);
    // carouselSnap returns p itself when no move is due, so the exact comparison of doubles is
    // sound. The offset counts from 0 and pages from 1, hence the 1.
    if (to != p) moveToPage(static_cast<int>(to) + 1);
}

void drawCarousel() {
    Activeness& a = state();
    auto* holder = screen().need<engine::Widget>(kCarousel);
    if (!holder) return;
    if (!a.carousel) {
        a.carousel = std::make_unique<AutoListViewHandler<const DataRow*>>();
        a.carousel->set_items_margin(0);
        a.carousel->init(holder, engine::ScrollDirection::Horizontal, drawItem, makeItem, a.s.display,
                         [](engine::ListView*, int event) {
                             if (event == 1) dragEnded();
                         });
    } else {
        a.carousel->refresh_all_item(a.s.display);
    }
    // The target is the first displayed level above the current one, or the last page if there is
    // none. With levels 5, 10 and 20 displayed, level 5 goes to page 2, and both level 10 and
    // level 20 go to page 3.
    int target = pageCount();
    for (int n = 0; n < pageCount(); ++n)
        if (a.s.display[static_cast<size_t>(n)]->integer("level") > a.s.level) {
            target = n + 1;
            break;
        }
    // A redraw with the list already at rest on the target does not move it again. With nothing to
    // display the target is 0, which moveToPage refuses.
    if (target != a.s.page || carouselOffset() != target - 1) moveToPage(target);
    setArrows(target);
}

void drawLevelUp() {
    engine::Node* button = screen().need(kLevelUp);
    if (!button) return;
    const DataRow* next = levelRow(state().s.level + 1);
    // At the top there is no next row, so the button is grey there too.
    const bool affordable = next && state().s.exp >= next->integer("needExp");
    setButtonGrey(button, !affordable, kLevelUpCaption);
    // Looked up first, so that repeated redraws add the animation once and take it away when the
    // level-up is no longer affordable.
    engine::Node* ani = button->getChildByTag(kAnimationTag);
    if (affordable && !ani) {
        if (engine::Ref<engine::Node> loop = loadAnimation_Plus_s(kLevelUpAnimation, 0.5, 0.5, -1)) {
            const engine::Size size = button->getContentSize();
            loop->setPosition(size.width / 2, size.height / 2);
            loop->setTag(kAnimationTag);
            button->addChild(loop.get());
        }
    } else if (!affordable && ani) {
        ani->removeFromParent();
    }
}

// Chooses the level to preview in three steps: the nearest displayed level above the current one;
// at the top, the highest displayed level; otherwise the current level's own row. With levels 5
// and 10 displayed and a top of 12, level 5 previews 10, and so does level 12. If the chosen row
// displays nothing, the widgets are left as they were.
void drawPreview() {
    const ActivenessState& s = state().s;
    const DataRow* preview = nullptr;
    const DataTable* t = levels();
    if (t)
        for (const auto& [level, row] : t->rows)
            if (level > s.level && displays(&row)) {
                preview = &row;
                break;
            }
    if (!preview && s.level >= topLevel() && t)
        for (auto it = t->rows.rbegin(); it != t->rows.rend(); ++it)
            if (displays(&it->second)) {
                preview = &it->second;
                break;
            }
    if (!preview) preview = levelRow(s.level);
    if (!displays(preview)) return;
    setText(screen().need(kPreviewLevel), std::to_string(preview->integer("level")));
    const std::vector<RewardPair> rewards = rewardsOf(preview);
    const int slots[] = {kPreviewSlotA, kPreviewSlotB};
    for (int n = 0; n < 2; ++n) {
        engine::Node* slot = screen().need(slots[n]);
        // Emptied even when no reward follows, or the one from an earlier preview would stay.
        removeCell(slot);
        if (static_cast<size_t>(n) < rewards.size())
            putItemCell(slot, rewards[static_cast<size_t>(n)].id, rewards[static_cast<size_t>(n)].count, true);
    }
}

}  // namespace

const ActivenessState& activenessState() { return state().s; }

// Turns the offset where a drag ended into the page to go to. A drag on from 1 to 1.3 goes to 2,
// and a drag back from 2 to 1.7 goes to 1. Offsets within 0.1 of a page, such as 1.05, and exactly
// half ones come back unchanged, which the caller takes as no move.
double carouselSnap(double p) {
    const double whole = std::floor(p);
    const double f = p - whole;
    if (f > 0.1 && f < 0.5) return whole + 1;
    if (f > 0.5 && f < 0.9) return whole;
    return p;
}

engine::Node* UI_AcitivityInfo_All() {
    engine::logDebug("activities", "UI_AcitivityInfo_All");
    if (screen().isOpen()) return nullptr;
    engine::Layout* root = screen().open("the activeness screen does not open");
    if (!root) return nullptr;
    screen().onTap(kClose, CloseUI_AcitivityInfo_All, {.enableTouch = true});
    // The level is read at the tap, so a level-up while the screen is open is reflected.
    screen().onTap(kAttrButton, [] { PushUI(UI_ActivityAttr_info(state().s.level)); }, {.enableTouch = true});
    screen().onTap(kBack, [] { moveToPage(state().s.page - 1); }, {.enableTouch = true});
    screen().onTap(kForward, [] { moveToPage(state().s.page + 1); }, {.enableTouch = true});
    // The tap sends the request and changes nothing locally; level and experience change when a
    // message callback writes them.
    screen().onTap(kLevelUp, [] { send_msg(make_cmd(2, 158)); }, {.enableTouch = true});
    screen().onTap(
        kDailyListButton,
        [] {
            PushUI(UI_AcitivityInfo());
            CloseUI_AcitivityInfo_All();
        },
        {.enableTouch = true});
    screen().onTap(kInertA, [] {}, {.enableTouch = true});
    screen().onTap(kInertB, [] {}, {.enableTouch = true});
    InitUI_AcitivityInfo_All();
    return root;
}

void InitUI_AcitivityInfo_All() {
    if (!screen().isOpen()) return;
    Activeness& a = state();
    // The carousel starts on its first page, and drawCarousel compares its target with this value
    // to decide whether to move.
    a.s.page = 1;
    // The list holds pointers into the activeness table, in level order, and is collected anew on
    // each initialisation.
    a.s.display.clear();
    if (const DataTable* t = levels())
        for (const auto& [level, row] : t->rows)
            if (displays(&row)) a.s.display.push_back(&row);
    for (int tag : {kDailyListButton, kDecoration})
        if (engine::Node* n = screen().need(tag)) FUN_Shader_Paint(n);
    show(screen().need(kRedDot), CheckRedDot());
    UpdateUI_AcitivityInfo_All();
}

namespace {

void updateClaimable() {
    ActivenessState& s = state().s;
    const DataRow* next = levelRow(s.level + 1);
    // The exact amount is enough: with needExp 100, an experience of 100 is claimable and 99 is
    // not. Without a next level the flag is false.
    s.claimable = next && next->integer("needExp") <= s.exp;
}

// The claimable flag at once, the open screen's redraw at the frame: a burst of activeness
// messages redraws it once.
void refresh() {
    updateClaimable();
    if (screen().isOpen()) markScreenChanged("UpdateUI_AcitivityInfo_All", UpdateUI_AcitivityInfo_All);
}

}  // namespace

void UpdateUI_AcitivityInfo_All() {
    ActivenessState& s = state().s;
    const DataRow* next = levelRow(s.level + 1);
    // Done before the check for an open screen, because g_ActivityAll_RedDot reads the flag while
    // the screen is closed too.
    updateClaimable();
    if (!screen().isOpen()) return;
    show(screen().need(kMarkerA), s.claimable);
    show(screen().need(kMarkerB), s.claimable);
    const bool top = s.level >= topLevel();
    show(screen().need(kLevelUp), !top);
    show(screen().need(kTopLevel), top);
    if (top) setButtonGrey(screen().find(kTopLevel), true);
    AttrMap attrs;
    // The table's attribute types are one lower than the keys of AttrMap; the attribute popup adds
    // the same 1. A type listed twice is summed.
    for (const auto& [type, value] : attributesOf(levelRow(s.level))) attrs[static_cast<int>(type + 1)] += value;
    setText(screen().need(kFight), std::to_string(CPetDataManage::getPetFight(attrs)));
    setText(screen().need(kLevelLabel), std::to_string(s.level));
    engine::Node* bar = screen().need(kExpBar);
    if (next) {
        const int64_t need = next->integer("needExp");
        // The bar stops at full: 150 of 100 gives 1, while the text still reads 150/100. A need of
        // 0 or less also gives a full bar and avoids the division.
        const float f = need > 0 ? std::min(1.0f, static_cast<float>(s.exp) / static_cast<float>(need)) : 1.0f;
        if (bar) bar->setScaleX(f);
        setText(screen().need(kExpText), std::to_string(s.exp) + "/" + std::to_string(need));
    } else {
        if (bar) bar->setScaleX(1);
        setText(screen().need(kExpText), std::to_string(s.exp) + "/满级");
    }
    drawPreview();
    rebuildTaskList();
    drawCarousel();
    drawLevelUp();
}

void CloseUI_AcitivityInfo_All() {
    Activeness& a = state();
    if (!screen().isOpen()) return;
    // The carousel is released while the screen that holds its widgets is still open.
    if (a.carousel) a.carousel->release();
    a.carousel.reset();
    ListView_AllAcitivity_Item().CloseUI_AllAcitivity_Item();
    a.s.page = 1;
    screen().close();
    // The HUD's mark is worked out again on closing, since the state may have changed while the
    // screen was up.
    activityHudHooks().functionTipsShow(hudtag::kDaily, CheckRedDot());
}

void SetVisibleUI_AcitivityInfo_All(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_AcitivityInfo_All() { return screen().visible(); }
bool g_ActivityAll_RedDot() { return state().s.claimable; }

const AllActivityItemModule& ListView_AllAcitivity_Item() {
    // The functions are matched to the struct's members by position: make a row, close the list,
    // set the data, draw a row. Swapping them needs the struct changed as well.
    static const AllActivityItemModule module{
        taskRow,
        [] {
            if (engine::Node* list = state().taskList.get()) list->removeAllChildren();
            state().taskList = {};
            g_rowData.clear();
        },
        [](const std::vector<Huoyue_TaskData>& rows, int, int, float) { g_rowData = rows; },
        drawTaskRow,
    };
    return module;
}

// --- attribute popup -----------------------------------------------------------------------

namespace {

engine::Ref<engine::Widget> makeAttrRow(const AttrLine&) {
    engine::Ref<engine::Layout> row = LoadUI(kAttrRowLayout);
    return row ? engine::Ref<engine::Widget>(row) : engine::Ref<engine::Widget>(engine::Layout::create());
}

engine::Widget* drawAttrRow(engine::Widget* row, const AttrLine& line) {
    auto find = [row](int tag) { return FindWidByTag(row, tag, kAttrRowLayout); };
    const auto it = AffixexToAttrTypeStr.find(static_cast<int>(line.type + 1));
    // A type without a known name is still listed, under the table's own number.
    const std::string name = it != AffixexToAttrTypeStr.end() ? it->second : "属性" + std::to_string(line.type);
    setText(find(kAttrName), name + ":" + std::to_string(line.value));
    show(find(kAttrArrow), line.gain.has_value());
    show(find(kAttrGain), line.gain.has_value());
    if (line.gain) setText(find(kAttrGain), std::to_string(*line.gain));
    return row;
}

}  // namespace

engine::Node* UI_ActivityAttr_info(int64_t level) {
    if (attrPopup().isOpen()) return nullptr;
    engine::Layout* root = attrPopup().open("the attribute popup does not open");
    if (!root) return nullptr;
    attrPopup().onTap(kAttrDim, CloseUI_ActivityAttr_info, {.enableTouch = true});
    InitUI_ActivityAttr_info(level);
    return root;
}

void InitUI_ActivityAttr_info(int64_t level) {
    if (!attrPopup().isOpen()) return;
    const auto now = attributesOf(levelRow(level));
    const auto next = attributesOf(levelRow(level + 1));
    std::vector<AttrLine> lines;
    // Walks the attributes of the current level, so one that first appears at the next level is
    // not listed. An attribute of 120 now and 150 at the next level gets a gain of 30.
    for (const auto& [type, value] : now) {
        AttrLine line{type, value, std::nullopt};
        for (const auto& [t, v] : next)
            if (t == type) {
                line.gain = v - value;
                break;
            }
        lines.push_back(line);
    }
    Activeness& a = state();
    auto* holder = attrPopup().need<engine::Widget>(kAttrList);
    if (!holder) return;
    a.attrs = std::make_unique<AutoListViewHandler<AttrLine>>();
    a.attrs->init(holder, engine::ScrollDirection::Vertical, drawAttrRow, makeAttrRow, lines);
}

void UpdateUI_ActivityAttr_info() {}
void CloseUI_ActivityAttr_info() {
    // As with the carousel, the list is released before the popup that holds it is closed.
    if (state().attrs) state().attrs->release();
    state().attrs.reset();
    attrPopup().close();
}
void SetVisibleUI_ActivityAttr_info(bool visible) { attrPopup().setVisible(visible); }
std::optional<bool> GetVisibleUI_ActivityAttr_info() { return attrPopup().visible(); }

// --- level-up reward popup -----------------------------------------------------------------

engine::Node* UI_AllActivity_Reward(int64_t level) {
    if (rewardPopup().isOpen()) return nullptr;
    engine::Layout* root = rewardPopup().open("the level-up reward popup does not open");
    if (!root) return nullptr;
    rewardPopup().onTap(kRewardClose, CloseUI_AllActivity_Reward, {.enableTouch = true});
    InitUI_AllActivity_Reward(level);
    return root;
}

void InitUI_AllActivity_Reward(int64_t level) {
    if (!rewardPopup().isOpen()) return;
    MMR_EditRichText_Plus(rewardPopup().need(kRewardTitle), run(kLabelColour, "升级成功！", 24), "居中");
    const std::vector<RewardPair> rewards = rewardsOf(levelRow(level));
    const int slots[] = {kRewardSlotA, kRewardSlotB};
    for (int n = 0; n < 2; ++n) {
        engine::Node* slot = rewardPopup().need(slots[n]);
        // With a single reward the second slot is hidden altogether, unlike in the preview, where
        // it stays empty.
        show(slot, static_cast<size_t>(n) < rewards.size());
        if (static_cast<size_t>(n) < rewards.size())
            putItemCell(slot, rewards[static_cast<size_t>(n)].id, rewards[static_cast<size_t>(n)].count, true);
    }
    // Starts the light from the same position each time, since the angle outlives the popup.
    state().lightAngle = 0;
    rewardPopup().timer(
        [](double dt) {
            Activeness& a = state();
            // Scaled by the time passed, so the speed does not depend on the frame rate: at 180
            // degrees a second a turn takes 2 s, after which the angle goes back to 0.
            a.lightAngle += kLightTurn * dt;
            if (a.lightAngle >= 360) a.lightAngle = 0;
            if (engine::Node* light = rewardPopup().find(kRewardLight)) light->setRotation(static_cast<float>(a.lightAngle));
        },
        "总活跃度奖励面板旋转");
}

void UpdateUI_AllActivity_Reward() {}
void CloseUI_AllActivity_Reward() { rewardPopup().close(); }
void SetVisibleUI_AllActivity_Reward(bool visible) { rewardPopup().setVisible(visible); }
std::optional<bool> GetVisibleUI_AllActivity_Reward() { return rewardPopup().visible(); }

// --- messages ------------------------------------------------------------------------------

void CallBack_2_161(const netData::stHuoyueToatlInfo& msg) {
    // The full state: the task list is rebuilt from the table and not patched, so finished marks
    // missing from the message are gone afterwards.
    ActivenessState& s = state().s;
    s.exp = msg.ncurexp();
    s.level = msg.level();
    s.tasks.clear();
    for (const DataRow* row : dailyActivityRows()) {
        // A row with AllRewardVal 0 does not become a task of this screen.
        if (row->integer("AllRewardVal") == 0) continue;
        // Tasks start as unfinished and with place 0; the message's marks and sortTasks fill in
        // both.
        s.tasks.push_back({row, row->integer("dwType"), row->integer("dwAttach"), row->integer("dwLevel"), false, row->id, 0});
    }
    for (const auto& info : msg.actitakeninfo()) finishTask(info.type(), info.bfinish());
    // Comes after the marks, because the order depends on them.
    sortTasks();
    refresh();
}

void CallBack_2_160(const netData::stHyueActiUpdate& msg) {
    // A single task was finished: the message brings the new experience total, and the task moves
    // behind the open ones.
    state().s.exp = msg.curexp();
    finishTask(msg.type(), true);
    sortTasks();
    refresh();
}

void CallBack_2_159(const netData::stHyueTotalUpLvRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kActivenessRefusedBase, msg.thecode()));
        // A refusal leaves level and experience untouched, so no redraw is needed.
        return;
    }
    state().s.exp = msg.ncurexp();
    state().s.level = msg.level();
    // The popup appears when the level just reached displays something; UI_AllActivity_Reward
    // gives null if one is already open, and then nothing is pushed.
    if (displays(levelRow(msg.level())))
        if (engine::Node* popup = UI_AllActivity_Reward(msg.level())) PushUI(popup);
    refresh();
}

// Drops widgets, handles and data together, so that the next 2-161 message starts from an empty
// state. The screens themselves are not closed here.
void resetTotalActiveness() {
    Activeness& a = state();
    a.carousel.reset();
    a.attrs.reset();
    a.taskTemplate = nullptr;
    a.taskList = {};
    a.s = {};
    g_rowData.clear();
}

void registerTotalActivenessHandlers() {
    registerHandler("CallBack_2_159", CallBack_2_159);
    registerHandler("CallBack_2_160", CallBack_2_160);
    registerHandler("CallBack_2_161", CallBack_2_161);
}

}  // namespace client
