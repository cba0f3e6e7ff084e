/*
 * Runs the skill bar's side panel and boss list, two blinking reminder icons, the NPC button, the
 * folded menu and the debug line. State is kept in one static Panel, while widgets are looked up
 * by tag when needed, so code here has to cope with a missing widget. bindSkillBarPanel connects
 * the buttons and resets the slide; after that, button releases reach the tap functions, which
 * hand outside work to skillButtonHooks. Boss messages from the server replace the stored rows
 * first and touch the screen only on the wasteland map. Of the two icons, the pet-trial one takes
 * precedence over the dreamland one.
 */
#include "client/skills/SkillBarPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "about_activities.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillButtons.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";

constexpr int kBossListSpacing = 10;

// The slide of the side panel, in pixels per second.
constexpr double kSlideSpeed = 2000;

constexpr double kBlinkSeconds = 1;
constexpr const char* kPetTrialText = "有宠物完成了历练，是否前往查看？";
constexpr const char* kDreamlandText =
    "已经累计了至少10次幻境历险的次数，快开启幻境之旅寻找宝物吧！";
// The dreamland icon comes back after the pet-trial icon when these hold.
constexpr int kDreamlandMinLeftTimes = 10;
constexpr int64_t kDreamlandMinLevel = 83;

// The NPC tapped on the map counts when the role stands closer than this (cells, straight).
constexpr double kFirstNpcReach = 3;

// The folded function menu: group A gathers on the toggle, group B on its first button.
constexpr int kMenuGroupA[] = {25083, 11, 17, 19, 39297, 18};
// The first entry matters: the whole group gathers at that widget's position, so reordering the
// list moves the gathering point.
constexpr int kMenuGroupB[] = {13033, 12, 14, 15, 13};
constexpr int kHiddenAtCreation[] = {kBagButtonTag, 20, 21, 16};

// Calls of ShowFps averaged into one redraw of the debug line; it is both the block length and the
// divisor.
constexpr int kFpsBlock = 15;

// shown is the state the panel is heading for, not where it stands now; it flips before the
// movement starts. A timer of 0 means no slide is running.
struct Slide {
    bool shown = true;
    int timer = 0;
    // Where the toggle and the panel rest while the panel shows; slid out they rest the
    // panel's width further right.
    std::optional<float> toggleRest;
    std::optional<float> panelRest;
};

// showing is the wanted state and can be true while the widget is hidden, as in cross-server mode.
// A blinkTimer of 0 means no blink is running.
struct Icon {
    bool showing = false;
    int blinkTimer = 0;
    bool blinkOn = false;
};

struct Npc {
    std::optional<int64_t> touched;
    std::optional<ActorKey> actor;
};

// Running sums of the current block, zeroed together once the block is printed.
struct Fps {
    int64_t fps = 0, megabytes = 0, timers = 0;
    int calls = 0;
};

// listBuilds stays 0 until the list view has really been built, which is how drawBossList chooses
// between building and updating.
struct Panel {
    std::vector<YZ_BossEntry> bosses;
    int listBuilds = 0;
    Slide slide;
    Icon dreamland;
    Icon petTrial;
    Fps fps;
    std::vector<engine::Vec2> menuPositions;
    bool menuOpen = false;
};

// The one instance lives for the whole run at a fixed address; the blink timers rely on this,
// since they hold a reference to an Icon inside it.
Panel& panel() {
    static Panel p;
    return p;
}

engine::Node* widget(int tag) { return skillBarWidget(tag); }

void setShown(int tag, bool shown) {
    if (engine::Node* w = widget(tag)) w->setVisible(shown);
}

void showPanelWidgets(bool shown) {
    for (int tag : {kYzExitTag, kYzPanelTag, kYzSlideTag}) setShown(tag, shown);
}

// Gives 0 when the map table or the current map's row is missing.
int64_t currentMapKind() {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = table ? table->row(GameScene_GetNowMapID()) : nullptr;
    return row ? row->integer("nSpecialMark") : 0;
}

void drawBossList() {
    Panel& p = panel();
    SkillButtonHooks& hooks = skillButtonHooks();
    auto* list = dynamic_cast<engine::Widget*>(widget(kYzListTag));
    // The build is counted only after it succeeds, so a missing list widget or row hook just logs,
    // and the next boss message tries again.
    if (p.listBuilds == 0) {
        if (!list || !hooks.bossListItem) {
            engine::logWarn(kTag, "the side panel has no boss list to build");
            return;
        }
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, hooks.bossListItem, 1, ListData(p.bosses), 1, 1,
                          static_cast<float>(kBossListSpacing));
        ++p.listBuilds;
        return;
    }
    // The rows read the list's entries: hand them the new ones before the redraw.
    if (list) MMR_ListView_Update(list, ListData(p.bosses), true);
    // Rows count from 1, so three bosses redraw rows 1, 2 and 3.
    for (int row = 1; row <= static_cast<int>(p.bosses.size()); ++row) hooks.redrawBossRow(row);
}

// Moves the toggle and the panel towards their rest for the panel's state, from where they
// stand; a slide that runs is replaced.
void startSlide() {
    Slide& s = panel().slide;
    engine::Node* toggle = widget(kYzSlideTag);
    engine::Node* box = widget(kYzPanelTag);
    Timer_Delete(s.timer);
    s.timer = 0;
    if (!toggle || !box) return;
    // The rests are taken once, at the first slide. Reading them at each start would take a
    // half-way position for the rest when a press interrupts a running slide, and the panel would
    // drift.
    if (!s.toggleRest) s.toggleRest = toggle->getPositionX();
    if (!s.panelRest) s.panelRest = box->getPositionX();
    s.timer = Timer_Create(
        [](double dt) {
            Slide& sl = panel().slide;
            // Looked up on each tick instead of captured, so the slide ends by itself when the
            // widgets are gone.
            engine::Node* t = widget(kYzSlideTag);
            engine::Node* b = widget(kYzPanelTag);
            if (!t || !b) {
                sl.timer = 0;
                return false;
            }
            const float width = b->getContentSize().width;
            // Shown, the goal is the rest itself; hidden, it lies one panel width to the right.
            // With a rest of 500 and a width of 300 the goals are 500 and 800.
            const float away = sl.shown ? 0 : width;
            bool arrived = true;
            for (auto [node, rest] : {std::pair{t, *sl.toggleRest}, std::pair{b, *sl.panelRest}}) {
                const float goal = rest + away;
                const float at = node->getPositionX();
                const float step = static_cast<float>(kSlideSpeed * dt);
                // Snapping when the remainder fits in one step prevents overshooting and swinging
                // around the goal. From 500 to 800 with dt 0.1 the step is 200: the first tick
                // reaches 700, the second has 100 left and lands on 800.
                if (std::abs(goal - at) <= step) {
                    node->setPositionX(goal);
                } else {
                    node->setPositionX(at + (goal > at ? step : -step));
                    arrived = false;
                }
            }
            if (!arrived) return true;
            // The stored id is cleared before the timer ends itself, so a later startSlide does
            // not hold the id of a finished timer.
            sl.timer = 0;
            return false;
        },
        "滑动");
}

// The icon's 1-s blink: hidden in cross-server mode, otherwise shown at full and no opacity
// by turns, full first.
int startBlink(Icon& icon, int tag) {
    icon.blinkOn = false;
    return Timer_Create(
        [&icon, tag] {
            engine::Node* w = widget(tag);
            if (!w) return;
            // Tested on every tick, and the timer keeps running while the icon is hidden, so the
            // icon returns within a tick of leaving cross-server mode.
            if (skillButtonHooks().crossServer()) {
                w->setVisible(false);
                return;
            }
            icon.blinkOn = !icon.blinkOn;
            w->setVisible(true);
            w->setOpacity(icon.blinkOn ? 255 : 0);
        },
        kBlinkSeconds, std::nullopt, "图标闪烁");
}

void hideIcon(Icon& icon, int tag) {
    icon.showing = false;
    if (engine::Node* w = widget(tag)) {
        w->setVisible(false);
        engine::stopAllActions(w);
    }
    Timer_Delete(icon.blinkTimer);
    icon.blinkTimer = 0;
}

// May be called again while the icon shows: the blinkTimer test keeps the running blink instead of
// starting a second one on the same widget.
void showIcon(Icon& icon, int tag) {
    icon.showing = true;
    if (engine::Node* w = widget(tag)) w->setVisible(!skillButtonHooks().crossServer());
    if (icon.blinkTimer == 0) icon.blinkTimer = startBlink(icon, tag);
}

// Puts a rich-text tag with the pale gold colour in front of the text.
std::string tripsText(const char* text) {
    return "</F0,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + text;
}

// Empty when the NPC has no row in the generation table; callers then skip the walk.
std::optional<engine::Vec2> npcPlace(int64_t npcId) {
    const DataTable* table = findDataTable("mydb_npcgen_tbl");
    const DataRow* row = table ? table->row(npcId) : nullptr;
    if (!row) return std::nullopt;
    return engine::Vec2{static_cast<float>(row->integer("PointX")),
                        static_cast<float>(row->integer("PointY"))};
}

void walkTo(const engine::Vec2& place) {
    skillButtonHooks().walkToNpc(static_cast<int64_t>(place.x), static_cast<int64_t>(place.y));
}

void foldFunctionMenu() {
    Panel& p = panel();
    p.menuPositions.clear();
    p.menuOpen = false;
    setShown(kMenuToggleTag, false);
    engine::Node* toggle = widget(kMenuToggleTag);
    for (int tag : kMenuGroupA) {
        engine::Node* w = widget(tag);
        if (!w) continue;
        // The position is recorded before the widget is moved onto the toggle, otherwise the
        // original place would be lost. Widgets that are missing add no entry, so the indices here
        // need not match those of kMenuGroupA.
        p.menuPositions.push_back(w->getPosition());
        if (toggle) w->setPosition(toggle->getPosition());
        w->setVisible(false);
    }
    engine::Node* first = widget(kMenuGroupB[0]);
    // Without the first button the group is still hidden but stays where the layout put it.
    const std::optional<engine::Vec2> gather =
        first ? std::optional(first->getPosition()) : std::nullopt;
    for (int tag : kMenuGroupB) {
        engine::Node* w = widget(tag);
        if (!w) continue;
        if (gather) w->setPosition(*gather);
        w->setVisible(false);
    }
    for (int tag : kHiddenAtCreation) setShown(tag, false);
}

}  // namespace

// Rebuilds the rows as living bosses in message order, then waiting ones by refresh time; a boss
// with any other status is left out. Waiting until 300, alive, waiting until 100 becomes alive,
// 100, 300.
void CallBack_28_135(const netData::stDemonBurialWastelandRightInfo& msg) {
    Panel& p = panel();
    p.bosses.clear();
    std::vector<YZ_BossEntry> waiting;
    for (const auto& boss : msg.bossinfos()) {
        if (boss.status() == 1) {
            p.bosses.push_back({1, boss.bossid(), kYZAliveText, {}, std::nullopt});
        } else if (boss.status() == 0) {
            waiting.push_back({0, boss.bossid(), kYZWaitingText, {}, boss.refreshtime()});
        }
    }
    // The stable sort keeps message order for equal times. The comparison dereferences
    // refreshTime, so only entries that carry one may go into waiting.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const YZ_BossEntry& a, const YZ_BossEntry& b) {
                         return *a.refreshTime < *b.refreshTime;
                     });
    p.bosses.insert(p.bosses.end(), waiting.begin(), waiting.end());
    // The rows are already stored at this point, so skillBarBossRows is up to date on other maps
    // too; only the drawing is skipped.
    if (currentMapKind() != kWastelandMapKind) return;
    SkillButtonHooks& hooks = skillButtonHooks();
    hooks.closeOldBagView();
    showPanelWidgets(true);
    drawBossList();
    hooks.missionListVisible(false);
}

const std::vector<YZ_BossEntry>& skillBarBossRows() { return panel().bosses; }
int skillBarBossListBuilds() { return panel().listBuilds; }

void DisplayYzUI() { showPanelWidgets(true); }

// Also brings back the mission list, which the boss message hides when it shows the panel.
void HideYzUI() {
    showPanelWidgets(false);
    skillButtonHooks().missionListVisible(true);
}

// Closing the menu brings the panel back, opening it takes the panel away. The map test keeps the
// panel from appearing on other maps.
void YZHY_MENU_IS_CLOSED() {
    if (currentMapKind() == kWastelandMapKind) showPanelWidgets(true);
}

void YZHY_MENU_IS_OPEND() {
    if (currentMapKind() == kWastelandMapKind) showPanelWidgets(false);
}

void slideSkillBarPanel() {
    if (!getMainSkillNode()) return;
    Slide& s = panel().slide;
    // Flipped before startSlide, which reads it for the goal; a press during a slide therefore
    // turns the panel round from where it stands.
    s.shown = !s.shown;
    startSlide();
}

bool skillBarPanelShown() { return panel().slide.shown; }

void g_showDreamlandIcon(bool show) {
    Panel& p = panel();
    if (!show) {
        hideIcon(p.dreamland, kDreamlandIconTag);
        return;
    }
    // A request made while the pet-trial icon shows is dropped, not queued; g_showPetPraIcon
    // decides afresh when that icon goes.
    if (p.petTrial.showing) return;
    showIcon(p.dreamland, kDreamlandIconTag);
}

void g_showPetPraIcon(bool show) {
    Panel& p = panel();
    if (show) {
        p.petTrial.showing = true;
        g_showDreamlandIcon(false);
        showIcon(p.petTrial, kPetTrialIconTag);
        return;
    }
    // Must come before the dreamland request below, which is refused as long as petTrial.showing
    // is set. With 10 trips left at level 83 the dreamland icon appears; with 9 trips or at level
    // 82 it does not.
    hideIcon(p.petTrial, kPetTrialIconTag);
    if (skillButtonHooks().dreamlandLeftTimes() >= kDreamlandMinLeftTimes &&
        mainRoleLevel() >= kDreamlandMinLevel) {
        g_showDreamlandIcon(true);
    }
}

bool dreamlandIconShown() { return panel().dreamland.showing; }
bool petPraIconShown() { return panel().petTrial.showing; }

void tapPetPraIcon() {
    SkillButtonHooks& hooks = skillButtonHooks();
    hooks.askFuBenTrips(tripsText(kPetTrialText), [] { skillButtonHooks().openPetPractice(); });
}

void tapDreamlandIcon() {
    SkillButtonHooks& hooks = skillButtonHooks();
    hooks.askFuBenTrips(tripsText(kDreamlandText), [] { skillButtonHooks().openDreamland(); });
    // The icon goes with the tap itself, whatever becomes of the prompt; the pet-trial icon stays
    // after its tap.
    g_showDreamlandIcon(false);
}

void pressNpcButton(int phase) {
    skillButtonZoom(widget(kNpcButtonTag), phase);
    if (phase != kButtonReleased) return;
    // Copies are taken first because the next calls clear the stored targets. Each release uses
    // them up, even when there is no main role.
    const std::optional<int> first = firstTouchNpcID();
    const std::optional<int64_t> touched = touchNpcID();
    const std::optional<ActorKey> actor = touchNpcActor();
    setFirstTouchNpcID(std::nullopt);
    forgetTouchNpc();
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (first) {
        if (const std::optional<engine::Vec2> place = npcPlace(*first)) {
            const double dx = static_cast<double>(role->LogicPos->x) - place->x;
            const double dy = static_cast<double>(role->LogicPos->y) - place->y;
            // A near first-touched NPC wins and nothing gets selected. From (10,10) an NPC at
            // (12,12) is about 2.83 away and is walked to; one at (13,10) is exactly 3 away and
            // falls through to the touched NPC.
            if (std::hypot(dx, dy) < kFirstNpcReach) {
                walkTo(*place);
                return;
            }
        }
    }
    Player_Selected(actor);
    if (!touched) return;
    if (const std::optional<engine::Vec2> place = npcPlace(*touched)) walkTo(*place);
}

void g_click_18469_click() { pressNpcButton(kButtonReleased); }

void setVisible_Main_Skill_29972(bool visible) { setShown(kMenuToggleTag, visible); }

// The bar's folded function menu is never opened in play: its toggle 29972 is hidden when the
// bar is built and only setVisible_Main_Skill_29972 shows it, which nothing calls. A tap on the
// toggle therefore flips the menu's state, plays the click sound and tells the boss-room panel,
// and no more: the eased moves of group A, the mask and the HUD parts hidden around an open
// menu would never be seen.
void tapFunctionMenuToggle() {
    Panel& p = panel();
    playButtonSound();
    p.menuOpen = !p.menuOpen;
    skillButtonHooks().bossInfoMoveRight(p.menuOpen);
}

bool skillBarMenuOpen() { return panel().menuOpen; }

// Adds one sample to the block and rewrites the line on every fifteenth counted call. A call
// without the text widget or with fewer than two numbers in the summary is not counted.
void ShowFps(int fps, int timerCount) {
    auto* line = dynamic_cast<engine::Text*>(widget(kDebugLineTag));
    if (!line) return;
    const std::string summary = Timer_TextureSummary();
    std::vector<double> numbers;
    size_t start = 0;
    while (start <= summary.size()) {
        // Without a further comma, find gives npos, which is cut to the length; the last piece is
        // then read and start passes the end, finishing the loop.
        const size_t comma = std::min(summary.find(',', start), summary.size());
        const std::string piece = summary.substr(start, comma - start);
        char* end = nullptr;
        const double value = std::strtod(piece.c_str(), &end);
        // Only pieces that are numbers from start to end count, so "12MB" is skipped. The empty
        // test is needed because strtod leaves end at the terminator for an empty piece, which
        // would otherwise add a 0.
        if (!piece.empty() && end && *end == '\0') numbers.push_back(value);
        start = comma + 1;
    }
    if (numbers.size() < 2) return;
    Fps& f = panel().fps;
    f.fps += fps;
    // Uses the second number that parsed, divided by 1024 and rounded down per call: 5000 adds 4.
    f.megabytes += static_cast<int64_t>(std::floor(numbers[1] / 1024));
    f.timers += timerCount;
    if (++f.calls < kFpsBlock) return;
    // The actor count is the one at this moment, while the other figures are whole-number means of
    // the block.
    const int64_t actors = static_cast<int64_t>(Player_GetAllPlayers().size());
    line->setString(std::to_string(f.fps / kFpsBlock) + "帧，显存" +
                    std::to_string(f.megabytes / kFpsBlock) + "MB,T=" +
                    std::to_string(f.timers / kFpsBlock) + ",P=" + std::to_string(actors));
    f = Fps();
    // The colour follows the fps of this call: 51 gives green, 50 yellow, 30 red, and 0 keeps the
    // colour the line had.
    if (fps > 50) {
        line->setColor({0, 255, 0});
    } else if (fps > 30) {
        line->setColor({255, 255, 0});
    } else if (fps > 0) {
        line->setColor({255, 0, 0});
    }
}

void bindSkillBarPanel(engine::Node* root,
                       void (*everyPhase)(engine::Node*, int, std::function<void(int)>)) {
    // Wraps an action so that it runs only on the release phase. The NPC button is bound without
    // it, because its zoom needs the other phases too.
    auto released = [](std::function<void()> action) {
        return [action = std::move(action)](int phase) {
            if (phase == kButtonReleased) action();
        };
    };
    everyPhase(root, kYzExitTag, released([] { skillButtonHooks().askWastelandExit(); }));
    everyPhase(root, kYzSlideTag, released(slideSkillBarPanel));
    everyPhase(root, kMenuToggleTag, released(tapFunctionMenuToggle));
    everyPhase(root, kPetTrialIconTag, released(tapPetPraIcon));
    everyPhase(root, kDreamlandIconTag, released(tapDreamlandIcon));
    everyPhase(root, kNpcButtonTag, pressNpcButton);
    everyPhase(root, kBagButtonTag, released([] {
                   playButtonSound();
                   skillButtonHooks().openBag();
               }));
    everyPhase(root, kDevelopHubTag, released([] { skillButtonHooks().openEquipDevelop(); }));
    Slide& s = panel().slide;
    // Forgets the old rests, so the first slide after binding measures them from the new layout.
    s = Slide();
    foldFunctionMenu();
}

void registerSkillBarPanel() { registerHandler("CallBack_28_135", CallBack_28_135); }

// Assigns into the existing object, so references to its members stay valid.
void resetSkillBarPanel() { panel() = Panel(); }

}  // namespace client
