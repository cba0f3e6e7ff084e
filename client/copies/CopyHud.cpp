/*
 * Runs one screen in two modes, chosen by the flag given at opening and held in a single HudState.
 * In soul-banner mode the 28-98 records drive everything: each one redraws the counts, restarts
 * the countdowns and refills the drops, and a changed wave number also brings a banner or the boss
 * warning. In idle mode the screen counts g_LeftTimeMap down by itself and runs a hook at zero.
 * The end message plays a row of stamps whose completion starts the auto-exit. Timer ids live in
 * the state, so closing can stop them before the page goes.
 */
#include "client/copies/CopyHud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/copies/CopyHudParts.h"
#include "client/copies/CopyPopups.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/copies/RoomScreen.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemIcons.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

// Idle seconds left. It is the source for the held hours, minutes and seconds, and the idle
// countdown lowers it along with them.
int64_t g_LeftTimeMap = 0;

namespace {

constexpr const char* kTag = "copies";

// "多人副本01".
constexpr int kWaveText = 67001, kMonstersText = 67002, kNextWaveText = 67003, kTimeText = 67004,
              kWaveInfo = 67005, kDropPanel = 67006, kToggle = 67007, kExit = 67008, kSettings = 67009,
              kBossWarning = 67010, kMonsterWarning = 67011, kStampAnchor = 67012, kAutoExitText = 67013;
constexpr double kBossWarningSeconds = 4, kMonsterWarningSeconds = 6;
// Pixels and pixels per second: a full slide of 312 takes about an eighth of a second.
constexpr float kDropSlide = 312, kDropSlideSpeed = 2500;
// With at most four cells, their x positions are 45, 115, 185 and 255.
constexpr float kDropCellScale = 0.83f, kDropCellStep = 70, kDropCellFirstX = 45;
constexpr size_t kDropCells = 4;
// Waves 5, 10, 15 and so on show the boss warning in place of the banner.
constexpr int kBossWaveEvery = 5;
constexpr float kStampStep = 73, kStampLeft = 46.5f, kStampUp = 50;
constexpr const char* kStampDir = "res/UIEditor/zerarurezudare/duoren/";
constexpr const char* kVictoryEffect = "Effect_Action/tiaozhan_01";
constexpr const char* kBannerImage = "res/UIEditor/zerarurezudare/mainUI/10069.png";
constexpr int kBannerZ = 20, kBannerFontSize = 20;
constexpr float kBannerBelowMiddle = 120;
// The label grows from 0 to 1.5 in about 0.3 s, shrinks to 1 in about 0.1 s, then stays for 8
// steps of 0.5 s, which is 4 s.
constexpr double kBannerGrowSpeed = 5, kBannerTop = 1.5, kBannerStepSeconds = 0.5;
constexpr int kBannerSteps = 8;
constexpr double kWarningStep = 0.02;

ScreenSlot& page() {
    static ScreenSlot slot("多人副本01", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// The wave banner: a layer of its own on the game scene.
ScreenSlot& banner() {
    // No layout name is given because pushBanner builds the layer in code and hands it to the slot
    // with hold().
    static ScreenSlot slot({}, {.logTag = kTag});
    return slot;
}

// One instance serves both modes and outlives the page. Closing clears only part of it: the mode
// flag, leftSeconds and the home positions stay until they are overwritten or resetCopyHud runs.
struct HudState {
    bool flagCopy = false;
    double leftSeconds = 0;
    int lastWave = 0;
    bool collapsed = false;
    bool sliding = false;
    // The uncollapsed x of the drop panel and its toggle. They are empty until the first opening
    // in soul-banner mode, and slideDropPanel does nothing without them.
    std::optional<float> panelHomeX, toggleHomeX;
    // Timer ids, where 0 means none. idleMapCounting relies on this for idleTimer.
    int idleTimer = 0, copyTimer = 0, nextWaveTimer = 0, slideTimer = 0, autoExitTimer = 0;
    // Index 0 belongs to the boss warning and 1 to the monster warning, so starting one does not
    // stop the other.
    std::array<int, 2> warningTimers{};
    // The held idle time.
    int64_t hours = 0, minutes = 0, seconds = 0;
    // Handles rather than pointers, because the cells are children of the panel and can be gone
    // before the list is cleared.
    std::vector<engine::NodeHandle> dropCells;
};

HudState& state() {
    static HudState s;
    return s;
}

void setText(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}

void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

// Deletes the running timer before storing the new id. Without that, two countdowns would write to
// the same label and the older one could no longer be stopped through the state.
void restart(int& timer, TimerCallback fn, double interval, const std::string& comment) {
    page().deleteTimer(timer);
    timer = page().timer(std::move(fn), interval, std::nullopt, comment);
}

std::string idleText(int64_t h, int64_t m, int64_t s) {
    return std::to_string(h) + "时" + std::to_string(m) + "分" + std::to_string(s) + "秒";
}

void splitIdleTime() {
    // A negative time counts as zero. For example, 3725 s splits into 1 h, 2 min and 5 s.
    const int64_t s = std::max<int64_t>(g_LeftTimeMap, 0);
    state().hours = s / 3600;
    state().minutes = s / 60 % 60;
    state().seconds = s % 60;
}

// One second off the held idle time, with borrow, never below 0:0:0.
void idleSecondDown() {
    HudState& h = state();
    if (h.seconds > 0) {
        --h.seconds;
    } else if (h.minutes > 0) {
        --h.minutes;
        h.seconds = 59;
    } else if (h.hours > 0) {
        // One hour exactly, 1:0:0, becomes 0:59:59, so both lower fields must be refilled.
        --h.hours;
        h.minutes = 59;
        h.seconds = 59;
    }
}

void startNextWave(int64_t seconds) {
    // The count is shared with the timer's callback, which outlives this call.
    auto left = std::make_shared<int64_t>(seconds);
    setText(kNextWaveText, std::to_string(std::max<int64_t>(*left, 0)) + "秒");
    // With no time left the label already reads 0, so the old countdown is removed and no new one
    // starts.
    if (*left <= 0) {
        page().deleteTimer(state().nextWaveTimer);
        state().nextWaveTimer = 0;
        return;
    }
    restart(
        state().nextWaveTimer,
        [left](double) {
            *left -= 1;
            setText(kNextWaveText, std::to_string(std::max<int64_t>(*left, 0)) + "秒");
            // From 3 the label shows 3, 2, 1, 0, and the timer ends on the tick that draws 0.
            return *left > 0;
        },
        1.0, "下一波倒计时");
}

void fillDropCells(int wave) {
    // The last wave's cells go before the table is consulted, so a wave without a row leaves the
    // panel empty instead of showing old drops.
    for (const engine::NodeHandle& cell : state().dropCells) {
        if (engine::Node* n = cell.get()) n->removeFromParent();
    }
    state().dropCells.clear();
    engine::Node* panel = page().find(kDropPanel);
    const DataTable* waves = findDataTable("wx2_mydb_zuduifuben_tbl");
    const DataRow* row = waves ? waves->row(wave) : nullptr;
    if (!panel || !row) return;
    const engine::Size size = panel->getContentSize();
    float x = kDropCellFirstX;
    for (const auto& id : SplitForInt(row->text("DropItem"), ",")) {
        // The limit counts cells really placed. An entry that is not a number or has no icon is
        // skipped without using up a place, and x moves on only after a cell is added.
        if (state().dropCells.size() == kDropCells) break;
        if (!id) continue;
        engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(static_cast<int64_t>(*id));
        if (!cell) continue;
        cell->setScale(kDropCellScale);
        cell->setPosition(x, size.height / 2);
        panel->addChild(cell.get());
        state().dropCells.emplace_back(cell.get());
        x += kDropCellStep;
    }
}

void closeBanner() { banner().close(); }

void pushBanner(const std::string& text) {
    // Only one banner exists at a time; a new wave replaces the one still showing.
    closeBanner();
    engine::Ref<engine::Layout> box = engine::Layout::create();
    box->setTouchEnabled(false);
    engine::Ref<engine::ImageView> picture = engine::ImageView::create(kBannerImage);
    const engine::Size size = picture->getContentSize();
    picture->setAnchorPoint({0, 0});
    picture->setPosition(visibleSize.width / 2 - size.width / 2, visibleSize.height / 2 - kBannerBelowMiddle);
    box->addChild(picture.get());
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kBannerFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setColor(g_color.Orange);
    label->setPosition(size.width / 2, size.height / 2);
    label->setScale(0);
    picture->addChild(label.get());
    box->setLocalZOrder(kBannerZ);
    banner().hold(box.get());
    PushUI(box.get());
    // The callback looks the label up through a handle on each tick and ends if the banner was
    // removed in the meantime.
    const engine::NodeHandle handle(label.get());
    auto growing = std::make_shared<bool>(true);
    banner().timer(
        [handle, growing](double dt) {
            engine::Node* n = handle.get();
            if (!n) return false;
            double scale = n->getScale();
            if (*growing) {
                scale += kBannerGrowSpeed * dt;
                // Growth is clamped, so a long frame cannot push the label past 1.5 before it
                // turns to shrinking.
                if (scale >= kBannerTop) {
                    scale = kBannerTop;
                    *growing = false;
                }
                n->setScale(static_cast<float>(scale));
                return true;
            }
            scale -= kBannerGrowSpeed * dt;
            if (scale > 1) {
                n->setScale(static_cast<float>(scale));
                return true;
            }
            n->setScale(1);
            auto steps = std::make_shared<int>(0);
            // The end of the shrinking starts a second timer on the same slot, which holds the
            // banner still and then closes it.
            banner().timer(
                [steps](double) {
                    if (++*steps < kBannerSteps) return true;
                    closeBanner();
                    return false;
                },
                kBannerStepSeconds, std::nullopt, "波次横幅停留");
            return false;
        },
        "波次横幅");
}

void slideDropPanel() {
    HudState& h = state();
    // A tap during a slide is ignored, so the direction cannot flip while the two nodes are on
    // their way.
    if (h.sliding || !h.panelHomeX || !h.toggleHomeX) return;
    h.collapsed = !h.collapsed;
    h.sliding = true;
    // Targets are worked out from the home positions, not from where the nodes stand, so repeated
    // slides add up no drift.
    const float offset = h.collapsed ? kDropSlide : 0;
    const float panelTarget = *h.panelHomeX + offset, toggleTarget = *h.toggleHomeX + offset;
    restart(
        h.slideTimer,
        [panelTarget, toggleTarget](double dt) {
            engine::Node* panel = page().find(kDropPanel);
            engine::Node* toggle = page().find(kToggle);
            if (!panel || !toggle) {
                state().sliding = false;
                return false;
            }
            const float step = static_cast<float>(kDropSlideSpeed * dt);
            auto move = [step](engine::Node* n, float target) {
                const engine::Vec2 at = n->getPosition();
                const float dx = target - at.x;
                // The last step lands on the target itself, which makes the exact comparison below
                // reliable. At 0.016 s a frame the step is 40 px, so 312 px takes seven full steps
                // and a final one of 32.
                n->setPosition(std::fabs(dx) <= step ? target : at.x + (dx > 0 ? step : -step), at.y);
                return n->getPosition().x == target;
            };
            const bool panelDone = move(panel, panelTarget);
            const bool toggleDone = move(toggle, toggleTarget);
            // The sliding flag is cleared only once both nodes have arrived; until then taps stay
            // blocked.
            if (!panelDone || !toggleDone) return true;
            state().sliding = false;
            return false;
        },
        0, "掉落面板滑动");
}

}  // namespace

CopyHudHooks& copyHudHooks() {
    static CopyHudHooks hooks;
    return hooks;
}

engine::Node* UI_Multiplayer_FuBen_Fighting(bool isFlagCopy, std::optional<int> leftSeconds) {
    // An open HUD is left as it is: a second call changes neither its mode nor its time, and
    // returns null.
    if (page().isOpen()) return nullptr;
    CloseMultiplayer_HomeUI();
    engine::Layout* root = page().open("the copy HUD does not open");
    if (!root) return nullptr;
    page().onTap(kSettings, [] { copyHudHooks().openSettings(); });
    page().onTap(kToggle, slideDropPanel);
    page().onTap(kExit, [] { askCopyExit(CloseUI_Multiplayer_FuBen_Fighting); });
    // The mode must be set before the init call below, which branches on it.
    state().flagCopy = isFlagCopy;
    // Without a value, the seconds held from before stay in force; the auto-exit later uses them
    // as its upper limit.
    if (leftSeconds) state().leftSeconds = *leftSeconds;
    InitUI_Multiplayer_FuBen_Fighting();
    return root;
}

void InitUI_Multiplayer_FuBen_Fighting() {
    if (!page().isOpen()) return;
    HudState& h = state();
    h.collapsed = false;
    h.sliding = false;
    if (h.flagCopy) {
        // Read only once: later openings keep the first values, and every slide is measured from
        // them.
        if (!h.panelHomeX) {
            if (engine::Node* panel = page().find(kDropPanel)) h.panelHomeX = panel->getPosition().x;
            if (engine::Node* toggle = page().find(kToggle)) h.toggleHomeX = toggle->getPosition().x;
        }
        // Entering the soul-banner copy turns auto-fight off. The check is needed because the hook
        // toggles and would otherwise switch it on.
        if (copyHudHooks().isAutoFight()) copyHudHooks().toggleAutoFight();
        return;
    }
    // Idle mode uses only the time label, so the wave display, the drops with their toggle, and
    // the exit button are hidden.
    for (int tag : {kWaveInfo, kDropPanel, kToggle, kExit}) show(tag, false);
    splitIdleTime();
    if (const SysMsgRow* row = findSysMsgRow(kIdleTimeMsg)) {
        pushMsg(kIdleTimeMsg, fillPlaceholders(row->CONTENT, {std::to_string(h.hours), std::to_string(h.minutes),
                                                              std::to_string(h.seconds)}));
    } else {
        pushMsg(kIdleTimeMsg);
    }
    setText(kTimeText, idleText(h.hours, h.minutes, h.seconds));
    setLestTime();
}

void setLestTime() {
    if (!page().isOpen()) return;
    // Splitting again brings the three held fields back in line with the global before the ticks
    // lower both together.
    splitIdleTime();
    restart(
        state().idleTimer,
        [](double) {
            HudState& h = state();
            if (g_LeftTimeMap > 0) --g_LeftTimeMap;
            idleSecondDown();
            // The final tick runs the hook, leaves the label at zeros and clears the id, so
            // idleMapCounting turns false. It returns before g_SetGuajiTime, which is therefore
            // called only with time remaining.
            if (h.hours == 0 && h.minutes == 0 && h.seconds == 0) {
                idleTimeOverHook()();
                setText(kTimeText, idleText(0, 0, 0));
                h.idleTimer = 0;
                return false;
            }
            setText(kTimeText, idleText(h.hours, h.minutes, h.seconds));
            g_SetGuajiTime(g_LeftTimeMap);
            return true;
        },
        1.0, "挂机倒计时");
}

void UpdateUI_Multiplayer_FuBen_Fighting(const netData::stKillFlagInfo* info) {
    if (!page().isOpen()) return;
    HudState& h = state();
    if (!h.flagCopy) {
        setLestTime();
        return;
    }
    // The soul-banner copy's time is the server's waves', never the idle time's.
    if (!info) return;
    // Several records can arrive for the same wave; only a change of number is announced. Closing
    // sets lastWave to 0, so the first record after reopening announces its wave again.
    if (info->wave() != h.lastWave) {
        h.lastWave = info->wave();
        if (info->wave() % kBossWaveEvery == 0) {
            showCopyWarning(page(), state().warningTimers[0], kBossWarning, kBossWarningSeconds);
        } else {
            pushBanner("第" + std::to_string(info->wave()) + "波怪物正如潮水般涌来！");
        }
    }
    // Monsters still to kill: 40 in the wave with 12 dead shows 28. The cast makes the subtraction
    // 64-bit.
    setText(kMonstersText, std::to_string(static_cast<int64_t>(info->maxcount()) - info->deadcount()));
    // Each record restarts this countdown and the next wave's from the server's figures, which
    // corrects any drift of the local ticks.
    startCopyTime(page(), state().copyTimer, kTimeText, info->secsleft());
    setText(kWaveText, std::to_string(info->wave()) + "/" + std::to_string(info->wavemax()));
    startNextWave(info->nextwavetime());
    fillDropCells(info->wave());
}

void CloseUI_Multiplayer_FuBen_Fighting() {
    if (!page().isOpen()) return;
    closeBanner();
    HudState& h = state();
    // Timers are stopped and their ids zeroed while the page is still open, since they are deleted
    // through it.
    for (int* timer : {&h.idleTimer, &h.copyTimer, &h.nextWaveTimer, &h.slideTimer, &h.autoExitTimer,
                       &h.warningTimers[0], &h.warningTimers[1]}) {
        page().deleteTimer(*timer);
        *timer = 0;
    }
    h.lastWave = 0;
    h.collapsed = false;
    h.sliding = false;
    h.dropCells.clear();
    resetDice();
    page().close();
}

void SetVisibleUI_Multiplayer_FuBen_Fighting(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Fighting() { return page().visible(); }
engine::Node* getMultiplayerFightNode() { return page().root(); }
// The flag outlives the page, so the open check is needed to keep a closed HUD from answering
// true.
bool multiplayerFightIsFlagCopy() { return page().isOpen() && state().flagCopy; }

bool idleMapCounting() { return page().isOpen() && state().idleTimer != 0; }

void g_inMapGetExp(int mapId) {
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(mapId) : nullptr;
    // Maps without the idle mark, or without a row in the table, open nothing.
    if (!row || row->integer("nSpecialMark") != kIdleMapMark) return;
    PushUI(UI_Multiplayer_FuBen_Fighting(false, static_cast<int>(g_LeftTimeMap)));
}

std::function<void()>& idleTimeOverHook() {
    // The default does nothing, so the countdown can call the hook without testing it first.
    static std::function<void()> hook = [] {};
    return hook;
}

void Multiplayer_FuBen_EndDJSTime() {
    if (!page().isOpen()) return;
    // With 12 s left in the state the countdown starts at 12; with 100 it starts at 30.
    startCopyAutoExit(page(), state().autoExitTimer, kAutoExitText,
                      static_cast<int>(std::min(kAutoExitSeconds, state().leftSeconds)));
}

void All_ImpressAni(engine::Node* root, engine::Node* anchor, double x, double y, int first, int last, int kind,
                    std::function<void()> onDone) {
    if (!root || !anchor || first > last) return;
    const std::string prefix = kind == 1 ? "tc_" : "ts_";
    // Children are placed relative to the anchor, so its own x is taken off: a caller passing the
    // anchor's x minus 46.5 gets -46.5.
    const float localX = static_cast<float>(x - anchor->getPosition().x);
    const float localY = static_cast<float>(y);
    if (kind != 1) {
        engine::Ref<engine::ImageView> back = engine::ImageView::create(std::string(kStampDir) + "ts2.png");
        back->setAnchorPoint({0.5f, 0.5f});
        // The backing is centred on the row: for stamps 1 to 4 that is 109.5 px right of the first
        // stamp.
        back->setPosition(localX + kStampStep * static_cast<float>(last - first) / 2, localY);
        anchor->addChild(back.get());
    }
    const engine::NodeHandle rootHandle(root), anchorHandle(anchor);
    auto number = std::make_shared<int>(first);
    // Zero means the current stamp has not been made yet. A stamp takes one tick to appear at 10
    // and nine to shrink to 1, about 0.2 s, so four take about 0.8 s.
    auto scale = std::make_shared<int>(0);
    auto stamp = std::make_shared<engine::NodeHandle>();
    Timer_Create(
        [=](double) {
            // This timer does not belong to the page's slot, so closing the page does not delete
            // it; it has to notice by itself that the root was detached.
            if (!rootHandle.hasParent()) return false;
            engine::Node* holder = anchorHandle.get();
            if (!holder) return false;
            if (*scale == 0) {
                engine::Ref<engine::ImageView> image =
                    engine::ImageView::create(kStampDir + prefix + std::to_string(*number) + ".png");
                image->setAnchorPoint({0.5f, 0.5f});
                image->setPosition(localX + kStampStep * static_cast<float>(*number - first), localY);
                image->setScale(10);
                holder->addChild(image.get());
                *stamp = engine::NodeHandle(image.get());
                *scale = 10;
                return true;
            }
            *scale -= 1;
            if (engine::Node* image = stamp->get()) image->setScale(static_cast<float>(*scale));
            if (*scale > 1) return true;
            // Raising the number and zeroing the scale makes the next tick create the following
            // stamp.
            if (*number < last) {
                *number += 1;
                *scale = 0;
                return true;
            }
            if (kind == 1) {
                engine::Ref<engine::Layout> effect =
                    loadAnimation_Plus(std::string(kVictoryEffect), 0.38, 0.5, -1, {}, AnimationOwner(int64_t{-1}));
                if (effect) {
                    effect->setPosition(localX, localY);
                    holder->addChild(effect.get());
                }
            }
            // Reached only on the last stamp's final tick, which also ends the timer, so it runs
            // once. If the root or anchor goes earlier, it does not run.
            if (onDone) onDone();
            return false;
        },
        kWarningStep, std::nullopt, std::string("印章"));
}

void Test_XXX() {
    if (!page().isOpen()) return;
    showCopyWarning(page(), state().warningTimers[1], kMonsterWarning, kMonsterWarningSeconds);
}

int lastFightWave() { return state().lastWave; }
bool dropPanelCollapsed() { return state().collapsed; }

void CallBack_28_98(const netData::stKillFlagInfo& msg) { UpdateUI_Multiplayer_FuBen_Fighting(&msg); }

void CallBack_28_102(const netData::stQuitKillFlag& msg) {
    // Only the length of the name is logged; the HUD does not change.
    engine::logDebug(kTag, "a member left the copy: ", msg.name().size(), " bytes of name");
}

void CallBack_28_103(const netData::stKillFlagInsEnd& msg) {
    if (!page().isOpen()) return;
    const int type = msg.wintype();
    engine::Node* anchor = page().find(kStampAnchor);
    const double x = anchor ? anchor->getPosition().x - kStampLeft : 0;
    // Type 0 plays the victory row and types 1, 2 and 4 the defeat row, both followed by the
    // auto-exit. Type 3 shows a message alone, and other values do nothing.
    if (type == 0) {
        setText(kWaveText, "60/60");
        All_ImpressAni(page().root(), anchor, x, kStampUp, 1, 4, 1, Multiplayer_FuBen_EndDJSTime);
    } else if (type == 1 || type == 2 || type == 4) {
        All_ImpressAni(page().root(), anchor, x, kStampUp, 1, 4, 0, Multiplayer_FuBen_EndDJSTime);
    } else if (type == 3) {
        pushMsg(kCopyEndOnlyMsg);
    }
}

void CallBack_28_105(const netData::stKillFlagWarning&) { Test_XXX(); }

// Each 28-154 rebuilds the re-entry prompt for its copy: the prompt is built once a frame,
// for the last copy of a burst.
void CallBack_28_154(const netData::stNoticePlayerReEnterMulCopy& msg) {
    // The id is copied out because the prompt is built later, when the message may no longer
    // exist.
    const int copy = msg.ncopyid();
    markScreenChanged("UI_Tips_ReEnterMulCopy", [copy] { PushUI(UI_Tips(copy)); });
}

void CallBack_28_155(const netData::stQueryReEnterMulCopy& msg) {
    pushMsg(sysMsgIdOfCode(kReEnterMsgBase, msg.thecode()));
}

void registerCopyHudHandlers() {
    registerHandler("CallBack_28_98", CallBack_28_98);
    registerHandler("CallBack_28_102", CallBack_28_102);
    registerHandler("CallBack_28_103", CallBack_28_103);
    registerHandler("CallBack_28_105", CallBack_28_105);
    registerHandler("CallBack_28_154", CallBack_28_154);
    registerHandler("CallBack_28_155", CallBack_28_155);
    registerDiceHandlers();
}

void resetCopyHud() {
    // Unlike closing, this also forgets the home positions, so the next soul-banner opening reads
    // them from the layout again.
    state() = HudState();
    resetDice();
}

}  // namespace client
