/*
 * Keeps the table of unlockable functions and the two-row HUD menu that they fill. The login list
 * (9-12) marks rows learned and fills the menu without any show; a list of new functions (9-39)
 * opens a popup for rows with Tip and applies the others at once. For ids handed to
 * new_function_add_list, do_fun_list marks them learned and sends icons flying to their buttons.
 * All of this shares one MenuState, whose open flag is also watched by running slides. Widgets are
 * found only after do_functionList or set_mainnode_UI_FUNCTION has supplied the HUD root.
 */
#include "client/hud/FunctionMenu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "about_quest.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/frame/ImageCache.h"
#include "client/hud/AutoFight.h"
#include "client/hud/HudTags.h"
#include "client/hud/HudValues.h"
#include "client/hud/UnlockPopups.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/Tools.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillCalls.h"
#include "client/story/StoryCalls.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/action/Action.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "unlocks";
constexpr const char* kTable = "FUNCTION_LIMIT";
constexpr const char* kFunctionMenuModule = "src/Main/UI_FUNCTION";

// The menu's slides: the open and close slides of every button, and an arrival's.
constexpr float kMenuSlideStep = 40;
constexpr float kArrivalSlideStep = 10;
constexpr float kPanelMoveSeconds = 0.2f;
constexpr float kPanelOpenX = 144;
constexpr float kPanelClosedX = 480;
// The y for a window 640 high; do_functionList adds the height beyond that.
constexpr float kPanelY = 529;
// The flying icon: its start, its step, and the fixed targets.
constexpr float kFlightStartHalfWidth = 44;
constexpr float kFlightStartY = 281;
constexpr float kFlightStep = 10;
const engine::Vec2 kMenuButtonTarget{363, 567};
const engine::Vec2 kSubFunctionTarget{20, 567};
const engine::Vec2 kActivitiesTarget{464, 120};
constexpr float kMenuSlotTargetX = 100;
constexpr float kMenuRowTargetY = 488;
// The second row's target lies this far below the first: 488 - 108 = 380.
constexpr float kMenuRowTargetStep = 108;
// The skill icon of group 4 flies above everything on the world's layer.
constexpr int kSkillIconZ = 99999;
// Icons of one batch stand 140 px apart.
constexpr float kBatchSpacing = 140;
// Half the spacing, used to centre a batch around the middle of the screen.
constexpr float kBatchHalf = 70;
// The main-menu button's shine lasts until the menu opens.
constexpr double kShineAmount = 9999999;
constexpr double kShineStep = 0.5;
// The 61-frame stop of a new function: a loop count of 60.
constexpr double kStopLoops = 60;

// Each entry gives the row, the order within it, the name, the button's tag and the picture. The
// name must equal the one in the unlock table, which is how findMenuEntry joins the two. The order
// only sorts: the slot depends on which other entries are open.
const std::array<MenuEntry, 10> kMenuEntries = {{
    {1, 1, "技能", 11387, "mu_01_20.png"},
    {1, 2, "家族", 29076, "mu_01_21.png"},
    {1, 3, "五行阵", 46950, "mu_01_19.png"},
    {1, 4, "神器", 42267, "sq_01_01.png"},
    {1, 5, "战骑", 53107, "zq.png"},
    {2, 1, "装备", 55103, "mu_01_22.png"},
    {2, 2, "宠物", 20449, "mu_01_17.png"},
    {2, 3, "阵法", 58184, "10138.png"},
    {2, 4, "翅膀", 27387, "10194.png"},
    {2, 5, "境界", 18315, "10130.png"},
}};

const char* const kMarkNames[] = {"宠物招募", "技能升星", "武魂", "洗练"};

// The rows hold the orders of open entries, ascending and without duplicates. A button's slot is
// its position in the row counted from 1, so with {1, 3} order 3 stands in slot 2. Everything that
// adds to a row goes through insertOrder, which keeps this.
struct MenuState {
    std::map<int, FunctionRow> table;
    // "技能" and "五行阵" stand in the menu from the start.
    std::array<std::vector<int>, 2> rows = {std::vector<int>{1, 3}, std::vector<int>{}};
    // Slides compare this on each tick with the state they were started for.
    bool open = false;
    engine::Ref<engine::Node> root;
    // Set by the first 9-12 list; later ones are ignored until resetFunctionMenu.
    bool loginListSeen = false;
    // The ids that the next do_fun_list call handles.
    std::vector<int> pending;
    // 9-39 messages that came while on the story map, in arrival order.
    std::vector<std::vector<int>> keptForStory;
    // Holds the four names of kMarkNames as false after freshMarks; markArrival turns them true.
    std::map<std::string, bool> marks;
    // Icons launched and not yet landed; each launch adds one and its landing takes one off.
    int flights = 0;
};

MenuState& state() {
    static MenuState s;
    return s;
}

// The HUD root lives for the run; the frame's reset and the exit let it go.
void releaseRoot() {
    // Being static, the hook is registered once however often a root is set.
    static ReleaseHook hook([] { state().root.reset(); });
    (void)hook;
}

void freshMarks() {
    auto& marks = state().marks;
    // Clearing first also drops names that callers added through the reference from
    // Function_Tips_Show_Group.
    marks.clear();
    for (const char* name : kMarkNames) marks[name] = false;
}

engine::Node* menuHudWidget(int tag) {
    engine::Node* root = state().root.get();
    return root ? FindWidByTag(root, tag) : nullptr;
}

void showHudWidget(int tag) {
    if (engine::Node* w = menuHudWidget(tag)) w->setVisible(true);
}

// Reads "x,y" with spaces allowed around either number: "20, 567" gives (20, 567). Text without a
// comma or with anything left over, such as "20px,567", gives nothing.
std::optional<engine::Vec2> parsePoint(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto number = [](std::string_view part, float& out) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The end test refuses trailing characters, and the finite test is needed because
        // from_chars also accepts "inf" and "nan".
        return ec == std::errc() && end == part.data() + part.size() && std::isfinite(out);
    };
    engine::Vec2 p;
    const std::string_view all(text);
    if (!number(all.substr(0, comma), p.x) || !number(all.substr(comma + 1), p.y)) {
        return std::nullopt;
    }
    return p;
}

// The slot a row gives an order: the index (from 1) of the first greater order, or the
// row's length + 1.
int slotFor(const std::vector<int>& row, int order) {
    // For the row {1, 3}, order 2 gets slot 2 and order 5 gets slot 3.
    const auto it = std::upper_bound(row.begin(), row.end(), order);
    return static_cast<int>(it - row.begin()) + 1;
}

// The insertion rule; false when the row holds the order already.
bool insertOrder(std::vector<int>& row, int order) {
    // A duplicate would take up a second slot for the same button.
    if (std::find(row.begin(), row.end(), order) != row.end()) return false;
    row.insert(std::upper_bound(row.begin(), row.end(), order), order);
    return true;
}

const MenuEntry* entryAt(int line, int order) {
    for (const MenuEntry& e : kMenuEntries) {
        if (e.line == line && e.order == order) return &e;
    }
    return nullptr;
}

engine::Node* menuButton(int line, int order) {
    const MenuEntry* e = entryAt(line, order);
    return e ? menuHudWidget(e->tag) : nullptr;
}

// A button slides along x, 'step' px a frame, while the menu stays in the state it had.
void slideButton(engine::Node* button, float from, float to, float step, bool whileOpen,
                 bool hideAtEnd) {
    if (!button) return;
    button->setPositionX(from);
    // The reference keeps the button alive until the timer lets go of the callback, even if the
    // HUD is dropped meanwhile.
    engine::Ref<engine::Node> held(button);
    Timer_Create(
        [held, to, step, whileOpen, hideAtEnd] {
            // Toggling the menu ends the slides of the former state, so they do not pull against
            // the new ones.
            if (state().open != whileOpen) return false;
            const float x = held->getPositionX();
            // Clamped to the target, so the last step lands on it exactly and the comparison below
            // can be an equality. From 0 to 100 with step 40 the button stands at 40, 80 and 100.
            const float next = x < to ? std::min(x + step, to) : std::max(x - step, to);
            held->setPositionX(next);
            if (next != to) return true;
            if (hideAtEnd) held->setVisible(false);
            return false;
        },
        "功能菜单滑动");
}

// Takes back both parts of markMainMenu, the tip and the shine.
void clearMainMenuMark() {
    Function_Tips_Show(hudtag::kFunctionMenu, false);
    if (engine::Node* b = menuHudWidget(hudtag::kFunctionMenu)) FUN_Shader_Close(b);
}

void markMainMenu() {
    Function_Tips_Show(hudtag::kFunctionMenu, true);
    if (engine::Node* b = menuHudWidget(hudtag::kFunctionMenu)) FUN_Shader_Shine(b, kShineAmount, kShineStep);
}

// A menu button takes its slot: placed and slid with the menu open, the main-menu mark with
// it closed. False when the row holds it already.
bool placeMenuButton(const MenuEntry& entry) {
    auto& row = state().rows[static_cast<size_t>(entry.line - 1)];
    // Taken before the insertion: once the order is in the row, the same search would answer one
    // slot too far.
    const int slot = slotFor(row, entry.order);
    if (!insertOrder(row, entry.order)) return false;
    // Nothing is positioned while the menu is closed, because do_functionList places every open
    // entry when it unfolds.
    if (!state().open) {
        markMainMenu();
        return true;
    }
    engine::Node* button = menuHudWidget(entry.tag);
    if (button) button->setVisible(true);
    const int count = static_cast<int>(row.size());
    if (count == 1) {
        if (button) button->setPositionX(menuSlotX(1));
    } else if (slot == count) {
        // Appended: from its predecessor's slot into its own.
        slideButton(button, menuSlotX(slot - 1), menuSlotX(slot), kArrivalSlideStep, true, false);
    } else {
        if (button) button->setPositionX(menuSlotX(slot));
        // Buttons behind the new one move one slot on. Adding order 2 to {1, 3} puts it in slot 2
        // and slides the button of order 3 from slot 2 to slot 3.
        for (int j = slot + 1; j <= count; ++j) {
            slideButton(menuButton(entry.line, row[static_cast<size_t>(j - 1)]), menuSlotX(j - 1),
                        menuSlotX(j), kArrivalSlideStep, true, false);
        }
    }
    return true;
}

// The flight layout with the icon, pushed; null without the layout. Each flight is a layout
// of its own (several may be in the air), held by the flight that removes it on landing.
engine::Ref<engine::Layout> pushFlight(const std::string& icon, engine::Node*& image) {
    engine::Ref<engine::Layout> root = LoadUI(kFlightLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kFlightLayout, "\" is missing; no flying icon");
        return nullptr;
    }
    // May leave the image null while the layout is already pushed, so callers must remove the
    // layout themselves in that case.
    image = FindWidByTag(root.get(), kFlightImageTag, kFlightLayout);
    if (auto* view = dynamic_cast<engine::ImageView*>(image)) view->loadTexture(icon);
    PushUI(root.get());
    return root;
}

enum class Arrival { Up, Down };

// Groups 1, 2, 5 and 6: the icon flies 10 px a frame in screen coordinates and fades out on
// the way; it lands once its y passes the target's.
void flyIcon(const std::string& icon, float offset, engine::Vec2 target, Arrival arrival,
             bool yieldsToGuide) {
    // While the guide runs there is no flight. The caller still places the menu button, so the
    // function is not lost.
    if (yieldsToGuide && Is_NoobsHelp()) return;
    engine::Node* image = nullptr;
    engine::Ref<engine::Layout> flight = pushFlight(icon, image);
    if (!flight) return;
    if (!image || !image->getParent()) {
        flight->removeFromParent();
        return;
    }
    // The offset spreads the icons of a batch. In a window 960 wide the start x is 480 - 44 = 436
    // plus the offset.
    const engine::Vec2 start{visibleSize.width / 2 - kFlightStartHalfWidth + offset, kFlightStartY};
    image->setPosition(image->getParent()->convertToNodeSpace(start));
    const float whole = std::hypot(target.x - start.x, target.y - start.y);
    ++state().flights;
    // The captured reference keeps this flight's layout alive until it lands. Each way out after
    // the count was raised goes through here, so the count stays paired.
    auto land = [flight] {
        --state().flights;
        flight->removeFromParent();
    };
    // Start and target coincide; the direction below would divide by zero.
    if (whole <= 0) {
        land();
        return;
    }
    const engine::Vec2 dir{(target.x - start.x) / whole, (target.y - start.y) / whole};
    // The position is kept in screen coordinates and converted anew at each step, so a parent that
    // moves does not bend the path.
    auto at = std::make_shared<engine::Vec2>(start);
    engine::Ref<engine::Node> held(image);
    Timer_Create(
        [held, at, dir, target, whole, arrival, yieldsToGuide, land] {
            // A guide that starts during the flight ends it at once.
            if (yieldsToGuide && Is_NoobsHelp()) {
                land();
                return false;
            }
            at->x += dir.x * kFlightStep;
            at->y += dir.y * kFlightStep;
            // Only y decides, so the direction must match the target: Up for one above the start
            // height of 281, Down for one below it, such as the activities at 120.
            const bool arrived = arrival == Arrival::Up ? at->y >= target.y : at->y <= target.y;
            if (arrived) {
                land();
                return false;
            }
            if (engine::Node* parent = held->getParent()) {
                held->setPosition(parent->convertToNodeSpace(*at));
            }
            const float left = std::hypot(target.x - at->x, target.y - at->y);
            // Fades with the distance left: half way gives 127. The minimum keeps the value from
            // passing 255 when the icon is farther away than at the start.
            held->setOpacity(static_cast<int>(255.0f * std::min(left, whole) / whole));
            return true;
        },
        "显示新功能UI");
}

// An id without a row gives an empty path, which the flight then tries to load.
std::string iconOf(int function) {
    const FunctionRow* row = Lock_Function(function);
    return row ? row->path : std::string();
}

// Group 4: the skill's picture goes from the screen centre to the HUD skill button.
void flySkillIcon(const FunctionRow& row) {
    engine::Node* layer = game_MainLayer_Return();
    engine::Node* target = menuHudWidget(hudtag::kSkills);
    if (!layer || !target) {
        engine::logWarn(kTag, "the skill icon of a new function has no world layer or skill button");
        return;
    }
    engine::Ref<engine::ImageView> image = engine::ImageView::create(row.path);
    layer->addChild(image.get(), kSkillIconZ);
    image->setPosition(layer->convertToNodeSpace({visibleSize.width / 2, visibleSize.height / 2}));
    // Held by the landing callback, which takes the icon off the layer.
    engine::Ref<engine::Node> held(image.get());
    Tools_MoveWidToWid_REV(image.get(), target, [held] { held->removeFromParent(); });
}

void markArrival(int id) {
    static const std::pair<int, const char*> kMarks[] = {
        {3, "宠物招募"}, {8, "技能升星"}, {9, "武魂"}, {11, "洗练"}};
    // Ids other than these four change no mark.
    for (const auto& [function, mark] : kMarks) {
        if (function == id) Function_Tips_Show_Group()[mark] = true;
    }
}

void stopForNewFunction() {
    Timer_Create([] { Player_StopMove(std::nullopt, 0); }, std::nullopt, kStopLoops,
                 "新功能开启停止移动");
    // Auto-fight is ended as well as the walking, but only when it is on.
    if (GetIsAutoFight()) AutoFight_IsClose();
}

// The ids of one message that have no row in the unlock table: skipped, and named in one
// warning for the message (a list of thousands logs one line).
class SkippedIds {
public:
    void add(int id) {
        // The count goes up for every id while the names stop at five, so seven skipped ids log
        // the number 7, five ids and the dots.
        if (count_++ < kNamed) named_.push_back(id);
    }
    void log(const char* message) const {
        if (count_ == 0) return;
        std::string ids;
        for (int id : named_) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        if (count_ > kNamed) ids += ", ...";
        engine::logWarn(kTag, message, ": ", count_, count_ == 1 ? " function" : " functions",
                        " without a row in ", kTable, " skipped (", ids, ")");
    }

private:
    static constexpr size_t kNamed = 5;
    size_t count_ = 0;
    std::vector<int> named_;
};

// The quest tracker's bounty button, shown for id 53 (once however often a message names it).
void showBountyButton(bool& shown) {
    // The flag belongs to the caller's message and is set even when the tracker is missing, so the
    // lookup is tried once.
    if (shown) return;
    shown = true;
    if (engine::Node* tracker = getMissionListNode()) {
        if (engine::Node* b = FindWidByTag(tracker, kBountyButtonTag)) b->setVisible(true);
    }
}

void applyNewFunctionsNow(const std::vector<int>& ids) {
    // Ids still waiting from an earlier popup are dropped when a new list arrives.
    state().pending.clear();
    bool stopped = false, bounty = false;
    SkippedIds skipped;
    for (const int id : ids) {
        // Stands before the row lookup, so the button appears even if the table has no row for the
        // id.
        if (id == kFunctionBounty) showBountyButton(bounty);
        FunctionRow* row = Lock_Function(id);
        if (!row) {
            skipped.add(id);
            continue;
        }
        // A row with Tip is not marked learned here; do_fun_list does that when the id is handed
        // to it. The role is stopped once per message, however many popups it opens.
        if (row->Tip) {
            if (!stopped) {
                stopped = true;
                stopForNewFunction();
            }
            if (engine::Node* popup = UI_NewFunctionOpen(id)) PushUI(popup);
        } else {
            row->Learned = true;
            // A silent menu function takes its slot at once, without popup or flight.
            if (row->group == 1) {
                if (const MenuEntry* entry = findMenuEntry(row->name)) placeMenuButton(*entry);
            }
        }
        // Equipment slots count as learned at once, even when their row has Tip and a popup was
        // opened.
        if (id >= kFunctionEquipSlotFirst && id <= kFunctionEquipSlotLast) {
            row->Learned = true;
            g_Equip_Open({id});
        }
        if (id == kFunctionWasteland) UpdateKeyEvent_TipsPanel();
    }
    skipped.log("9-39");
}

void readRow(const DataRow& r) {
    FunctionRow row;
    row.name = r.text("name");
    row.group = static_cast<int>(r.integer("group"));
    row.Tip = r.flag("Tip");
    row.path = r.text("path");
    row.msg = static_cast<int>(r.integer("msg"));
    // The bounds match the groups that do_fun_list handles. A row left out here later reads as
    // learned, because functionLearned answers true for an unknown id.
    if (row.group < 1 || row.group > 7) {
        engine::logError(kTag, kTable, " row ", r.id, ": group ", row.group,
                         " is not 1 to 7; the row is left out");
        return;
    }
    if (r.has("tarpos")) {
        // An unreadable point does not cost the row; tarpos stays empty and the fixed target is
        // used.
        row.tarpos = parsePoint(r.text("tarpos"));
        if (!row.tarpos) {
            engine::logError(kTag, kTable, " row ", r.id,
                             ": tarpos is not \"x,y\"; the icon flies to its closed-menu point");
        }
    }
    // Checked before the cast to int below, which could otherwise turn a large id into another
    // one.
    if (r.id < 1 || r.id > INT32_MAX) {
        engine::logError(kTag, kTable, " row ", r.id, ": not a function id; the row is left out");
        return;
    }
    state().table[static_cast<int>(r.id)] = std::move(row);
}

}  // namespace

std::map<int, FunctionRow>& Lock_Function_List() { return state().table; }

// Nothing means not locked, either because the function is learned or because it has no row.
std::optional<int> lockedFunctionMsg(int id) {
    const FunctionRow* row = Lock_Function(id);
    if (!row || row->Learned) return std::nullopt;
    return row->msg;
}

// The pointer leads into the map and stays valid until the table is cleared, as loadFunctionLimit
// and clearFunctionLimit do.
FunctionRow* Lock_Function(int id) {
    auto& t = state().table;
    auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

// An id without a row counts as learned, so an absent table locks nothing.
bool functionLearned(int id) {
    const FunctionRow* row = Lock_Function(id);
    return !row || row->Learned;
}

void loadFunctionLimit() {
    state().table.clear();
    const DataTable* t = findDataTable(kTable);
    if (!t) {
        engine::logError(kTag, kTable, " is not loaded; every function reads as open");
        return;
    }
    for (const auto& [id, r] : t->rows) readRow(r);
}

const std::array<MenuEntry, 10>& menuEntries() { return kMenuEntries; }

const MenuEntry* findMenuEntry(const std::string& name) {
    for (const MenuEntry& e : kMenuEntries) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

const std::array<std::vector<int>, 2>& menuRows() { return state().rows; }

std::map<std::string, bool>& Function_Tips_Show_Group() { return state().marks; }

void set_mainnode_UI_FUNCTION(engine::Node* root) {
    releaseRoot();
    state().root = engine::Ref<engine::Node>(root);
}

bool get_Menu_State() { return state().open; }

// Toggles the menu: each call turns the open state round, and the root passed in replaces the one
// held.
void do_functionList(engine::Node* root) {
    set_mainnode_UI_FUNCTION(root);
    MenuState& s = state();
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    if (engine::Node* arrow = menuHudWidget(hudtag::kFunctionMenuArrow)) SetAnchor(arrow, 0.5f, 0.5f);
    const bool opening = !s.open;
    if (opening) {
        clearMainMenuMark();
        // All ten buttons are hidden first and the rows then show their own, so entries that are
        // not open yet stay out of sight.
        for (const MenuEntry& e : kMenuEntries) {
            if (engine::Node* b = menuHudWidget(e.tag)) b->setVisible(false);
        }
    }
    for (int line = 1; line <= 2; ++line) {
        const auto& row = s.rows[static_cast<size_t>(line - 1)];
        for (size_t i = 0; i < row.size(); ++i) {
            engine::Node* b = menuButton(line, row[i]);
            if (!b) continue;
            const float slotX = menuSlotX(static_cast<int>(i) + 1);
            if (opening) {
                b->setVisible(true);
                // Opening slides each button from x 0 out to its slot. Closing runs the same way
                // back and hides the button when it arrives.
                slideButton(b, 0, slotX, kMenuSlideStep, true, false);
            } else {
                slideButton(b, slotX, 0, kMenuSlideStep, false, true);
            }
        }
    }
    // Must be set before the new slides tick, as each stops when the flag differs from the state
    // it was made for.
    s.open = opening;
    // The instance HUD gives way to the expanded menu and comes back when it folds.
    SetVisibleUI_FuBen_Fighting(!opening);
    SetVisibleUI_TTT_Fight(!opening);
    // The boss-room panel slides out of the expanded menu's way and hides its toggle.
    UIBossInfo_MoveRight(opening);
    if (engine::Node* arrow = menuHudWidget(hudtag::kFunctionMenuArrow)) arrow->setRotation(opening ? 180.0f : 0.0f);
    if (engine::Node* panel = menuHudWidget(hudtag::kFunctionMenuPanel)) {
        // With W at 960 the panel goes to 144 - 480 = -336 when opening and to 0 when closing.
        const float x = (opening ? kPanelOpenX : kPanelClosedX) - W / 2;
        // Ends a move still under way, so a quick second toggle does not leave two moves acting on
        // the panel.
        engine::stopAllActions(panel);
        engine::runAction(panel, engine::MoveTo(kPanelMoveSeconds, {x, kPanelY + H - 640}));
    }
}

void applyLoginFunctions(const std::vector<int>& ids) {
    MenuState& s = state();
    if (s.loginListSeen) {
        engine::logInfo(kTag, "9-12: a second login list in this run changes nothing");
        return;
    }
    s.loginListSeen = true;
    bool bounty = false;
    SkippedIds skipped;
    for (const int id : ids) {
        FunctionRow* row = Lock_Function(id);
        if (!row) {
            skipped.add(id);
            continue;
        }
        row->Learned = true;
        if (row->group == 1) {
            const MenuEntry* entry = findMenuEntry(row->name);
            if (!entry) {
                cclog("error:ID为" + std::to_string(id) + "的功能配置错误！");
            } else {
                // Only the row is filled: no button is shown, slid or marked, and the entry
                // appears when the menu is next unfolded. insertOrder ignores orders that are
                // there already, such as the two that start in row 1.
                insertOrder(s.rows[static_cast<size_t>(entry->line - 1)], entry->order);
            }
        } else if (row->group == 6) {
            showHudWidget(hudtag::kDaily);
        } else if (row->group == 7) {
            showHudWidget(hudtag::kWelfare);
        }
        if (id == kFunctionBounty) showBountyButton(bounty);
    }
    skipped.log("9-12");
}

void applyNewFunctions(const std::vector<int>& ids) {
    if (IsInJuQingFuBen()) {
        engine::logInfo(kTag, "9-39 on the story map: kept until the next map");
        // Each message is kept as a list of its own, so its stop, bounty button and warning are
        // still handled once per message later.
        state().keptForStory.push_back(ids);
        return;
    }
    applyNewFunctionsNow(ids);
}

// Called when the map set-up has made mapId the current map.
void FunctionUnlock_MapSetUp(int) {
    MenuState& s = state();
    if (s.keptForStory.empty() || IsInJuQingFuBen()) return;
    // The lists are moved out before they are applied, so a message kept in the meantime cannot
    // disturb the loop.
    const std::vector<std::vector<int>> kept = std::move(s.keptForStory);
    s.keptForStory.clear();
    for (const auto& ids : kept) applyNewFunctionsNow(ids);
}

void CallBack_9_12(const netData::stFuncOpened& msg) {
    applyLoginFunctions({msg.funcid().begin(), msg.funcid().end()});
}

void CallBack_9_39(const netData::stNewFuncOpen& msg) {
    applyNewFunctions({msg.funcid().begin(), msg.funcid().end()});
}

// Replaces whatever was pending with this single id.
void new_function_add_list(int id) { state().pending = {id}; }

void do_fun_list() {
    // Works on a copy, so a change of the pending list during the loop does not affect it.
    const std::vector<int> ids = state().pending;
    int n = 0;
    for (const int id : ids) {
        const FunctionRow* row = Lock_Function(id);
        // Counts the rows with Tip alone; this number sets how wide the batch is taken to be.
        n += row && row->Tip;
    }
    int k = 1;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const int id = *it;
        FunctionRow* row = Lock_Function(id);
        if (!row) continue;
        // With two Tip rows the offsets are 140 - 70 - 140 = -70 and 280 - 70 - 140 = 70; with one
        // the offset is 0. The walk runs from the last id to the first, so the last one stands
        // leftmost.
        const float offset = kBatchSpacing * static_cast<float>(k) - kBatchHalf -
                             kBatchHalf * static_cast<float>(n);
        markArrival(id);
        row->Learned = true;
        switch (row->group) {
            case 1: add_new_function(row->name, offset); break;
            case 2:
                if (row->Tip) add_new_sub_function(row->name, offset);
                break;
            case 3: add_new_skill(id); break;
            case 4:
                if (row->Tip) flySkillIcon(*row);
                break;
            case 5:
                if (row->Tip) add_new_sub_huodong_function(row->name, offset);
                break;
            case 6: add_new_huodon_function(offset); break;
            case 7: add_new_jiangli_function(offset); break;
            default: break;
        }
        // Groups 3 and 4 take no offset and therefore use up no place in the batch.
        if (row->group == 1 || row->group == 2 || row->group >= 5) ++k;
    }
}

void add_new_function(const std::string& name, float offset) {
    // This name has no menu entry and is passed over without the warning below.
    if (name == "切换") return;
    const MenuEntry* entry = findMenuEntry(name);
    if (!entry) {
        engine::logWarn(kTag, "no menu entry is named ", name);
        return;
    }
    const auto& row = state().rows[static_cast<size_t>(entry->line - 1)];
    // Tested before the launch, so an entry already in its row does not fly a second time.
    if (std::find(row.begin(), row.end(), entry->order) != row.end()) {
        cclog("error:[警告]已经开启了此功能");
        return;
    }
    engine::Vec2 target = kMenuButtonTarget;
    if (state().open) {
        const int slot = slotFor(row, entry->order);
        // With the menu open the icon aims at the slot that the entry is about to get: slot 3 of
        // row 2 is at 100 + 160 = 260 and 488 - 108 = 380. Closed, it aims at the main-menu
        // button.
        target = {kMenuSlotTargetX + 80.0f * static_cast<float>(slot - 1),
                  kMenuRowTargetY - kMenuRowTargetStep * static_cast<float>(entry->line - 1)};
    }
    flyIcon(std::string(kMainUiImages) + entry->path, offset, target, Arrival::Up, true);
    // Comes after the target was worked out from the row without this entry, and does not wait for
    // the icon to land.
    placeMenuButton(*entry);
}

void add_new_sub_function(const std::string& name, float offset) {
    const FunctionRow* row = nullptr;
    for (const auto& [id, r] : state().table) {
        // The loop does not stop at a match, so of several rows with the same name the one with
        // the highest id is used.
        if (r.group == 2 && r.name == name) row = &r;
    }
    if (!row) {
        engine::logWarn(kTag, "no sub-function is named ", name);
        return;
    }
    engine::Vec2 target = kSubFunctionTarget;
    // The row's own point applies only to the open menu; closed, or without a point, the fixed
    // target is used.
    if (state().open && row->tarpos) target = *row->tarpos;
    flyIcon(row->path, offset, target, Arrival::Up, false);
}

void add_new_sub_huodong_function(const std::string& name, float offset) {
    const FunctionRow* row = nullptr;
    for (const auto& [id, r] : state().table) {
        if (r.group == 5 && r.name == name) row = &r;
    }
    if (!row) {
        engine::logWarn(kTag, "no sub-activity is named ", name);
        return;
    }
    // The daily button is shown before the icon starts, so it is there when the icon arrives.
    showHudWidget(hudtag::kDaily);
    flyIcon(row->path, offset, kActivitiesTarget, Arrival::Down, false);
}

void add_new_huodon_function(float offset) {
    flyIcon(iconOf(kFunctionDailyActivities), offset, kActivitiesTarget, Arrival::Down, false);
}

// Takes no account of the offset. The icon moves from widget to widget, and the welfare button is
// shown when it lands, not at the start.
void add_new_jiangli_function(float) {
    engine::Node* welfare = menuHudWidget(hudtag::kWelfare);
    if (!welfare) {
        engine::logWarn(kTag, "the welfare button is not there; its icon does not fly");
        return;
    }
    engine::Node* image = nullptr;
    engine::Ref<engine::Layout> flight = pushFlight(iconOf(kFunctionWelfare), image);
    if (!flight) return;
    showHudWidget(hudtag::kDaily);
    // The layout is already on screen at this point and has to be taken off again.
    if (!image) {
        flight->removeFromParent();
        return;
    }
    ++state().flights;
    engine::Ref<engine::Node> button(welfare);
    Tools_MoveWidToWid(image, welfare, [flight, button] {
        --state().flights;
        button->setVisible(true);
        flight->removeFromParent();
    });
}

// Does nothing, so for group 3 do_fun_list only sets the mark and the learned flag.
void add_new_skill(int) {}

void add_new_function_weapon() { g_press_btn_KJFS_50330(); }

int functionFlightsInAir() { return state().flights; }

void loadFunctionMenuModule() {
    // The modules this one asks for are loaded first. One that fails throws, and then neither the
    // table is read nor a handler registered.
    for (const std::string& inner : nestedRequests(kFunctionMenuModule)) {
        if (!require(inner)) {
            throw engine::ScriptError(std::string(kFunctionMenuModule) + ": module " + inner +
                                      " did not load");
        }
    }
    loadFunctionLimit();
    freshMarks();
    registerHandler("CallBack_9_12", CallBack_9_12);
    registerHandler("CallBack_9_39", CallBack_9_39);
    loadUnlockPopupsModule();
}

void resetFunctionMenu() {
    MenuState& s = state();
    s.rows = {std::vector<int>{1, 3}, std::vector<int>{}};
    s.open = false;
    s.root.reset();
    s.loginListSeen = false;
    s.pending.clear();
    s.keptForStory.clear();
    s.flights = 0;
    // The rows stay loaded and only their learned flags are cleared, so a new run needs no second
    // reading of the table.
    for (auto& [id, row] : s.table) row.Learned = false;
    freshMarks();
}

// From then on each lookup finds no row, and functionLearned answers true for any id.
void clearFunctionLimit() { state().table.clear(); }

}  // namespace client
