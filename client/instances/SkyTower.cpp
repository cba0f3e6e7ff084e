/*
 * Runs the sky tower's floor panel and the two banners that appear over it. The panel and each
 * banner have their own screen slot, and the timers started here hang on those slots. UI_TTT_Fight
 * opens the panel and fills it; message 20-13 then switches it between a floor in progress and a
 * cleared floor, with a banner for each. The floor banner yields to the five-element banner, and
 * both close with the panel. Progress that must outlast a single callback sits in state(), so
 * closing and resetting have to put it back.
 */
#include "client/instances/SkyTower.h"

#include <algorithm>

#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "about_fight_2.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapScene.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr int kPortalTag = 100;
constexpr int kLastFloor = 20, kFloor14 = 14;
// Both ends belong to the range, so it covers twenty model ids.
constexpr int64_t kHiddenModelFirst = 52023, kHiddenModelLast = 52042;
constexpr float kOverlordWidth = 253, kOverlordHeight = 80, kOverlordBelowHome = 30;
// At 2000 pixels a second the 269 pixels take about 0.13 s.
constexpr float kSlideDistance = 269, kSlideSpeed = 2000;
constexpr double kNextFloorTick = 0.1, kNextFloorLock = 1.2, kWelcomeDelay = 1.0;
constexpr int kBannerZ = 20, kBannerFontSize = 20;
constexpr float kRisingBelow = 50, kStandingBelow = 150, kClearedRise = 100;
constexpr double kHoldSeconds = 5, kWatchSeconds = 0.3;
// Scale per second and peak scale: the label reaches 1.5 after 0.3 s and needs 0.1 s more to fall
// back to 1.
constexpr double kGrowRate = 5, kGrowTop = 1.5;

ScreenSlot& page() {
    static ScreenSlot slot(kTowerFloorLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("floor panel widget")});
    return slot;
}
// The banners are roots built in code.
ScreenSlot& floorBanner() {
    static ScreenSlot slot("", {.logTag = kTag});
    return slot;
}
ScreenSlot& wuXingBanner() {
    static ScreenSlot slot("", {.logTag = kTag});
    return slot;
}

// Values shared between callbacks. homeY is the overlord panel's height as the layout placed it,
// slide is nonzero while a slide runs, and rise is the floor banner's progress from 0 to 1.
// wuXingText keeps the last text even after its banner has closed.
struct State {
    float homeY = 0;
    double nextFloorLock = 0;
    int slide = 0;
    double rise = 0;
    std::string wuXingText;
};
State& state() {
    static State s;
    return s;
}

// Puts a style tag in front of the text. The text goes in as it is, so anything that may contain
// markup characters must be escaped by the caller.
std::string labelRun(std::string_view rgba, const std::string& text) {
    return "</F0," + std::to_string(kBannerFontSize) + "," + std::string(rgba) + ",noneF/>" + text;
}

void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

void setPortalVisible(bool shown) {
    engine::Node* map = game_Map_Return();
    if (engine::Node* portal = map ? map->getChildByTag(kPortalTag) : nullptr) portal->setVisible(shown);
}

// Works on the actors present at the moment of the call; one that appears later is not touched.
void hideFloor14Actors() {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor && actor->Sender && actor->TableModelID >= kHiddenModelFirst && actor->TableModelID <= kHiddenModelLast)
            actor->Sender->setVisible(false);
    }
}

// Sends the request first, then locks the button so that quick repeated taps don't send more. The
// request goes out even if the button can't be found.
void nextFloor() {
    auto* button = page().find<engine::Widget>(kTTTNextFloor);
    send_msg(make_cmd(20, 81), netData::stGoNextFloor());
    if (!button) return;
    button->setTouchEnabled(false);
    state().nextFloorLock = 0;
    page().timer(
        [](double seconds) {
            State& s = state();
            // The seconds the timer hands over, so the lock lasts 1.2 s at any frame rate.
            s.nextFloorLock += seconds;
            // The small tolerance absorbs rounding: if the 0.1 s steps add up to a hair under 1.2,
            // the lock still ends on that tick and not one later.
            if (s.nextFloorLock < kNextFloorLock - 1e-9) return true;
            s.nextFloorLock = 0;
            // The button is looked up again instead of being captured, so the callback never holds
            // a pointer to a widget that may be gone.
            if (auto* b = page().find<engine::Widget>(kTTTNextFloor)) b->setTouchEnabled(true);
            return false;
        },
        kNextFloorTick, std::nullopt, "通天塔下一层");
}

// Moves the panel 269 pixels right from its home place, or back left, by turns. A tap during a
// slide is ignored; otherwise the start point would be taken in mid-travel and the two end places
// would drift.
void slideOverlord() {
    engine::Node* panel = page().find(kTTTOverlord);
    if (!panel || state().slide != 0) return;
    const float start = panel->getPositionX();
    const float direction = b_Extend ? 1.0f : -1.0f;
    b_Extend = !b_Extend;
    const engine::NodeHandle handle(panel);
    // The timer's id doubles as the busy flag, so each way out of the callback has to set it back
    // to 0.
    state().slide = page().timer(
        [handle, start, direction](double dt) {
            engine::Node* p = handle.get();
            if (!p) {
                state().slide = 0;
                return false;
            }
            const float x = p->getPositionX() + direction * kSlideSpeed * static_cast<float>(dt);
            if (std::abs(x - start) < kSlideDistance) {
                p->setPositionX(x);
                return true;
            }
            // Lands exactly on the end place whatever the frame rate. At 60 frames a second a step
            // is about 33.3 pixels: eight steps give 266.7, and the ninth would overshoot to 300
            // but is set to 269.
            p->setPositionX(start + direction * kSlideDistance);
            state().slide = 0;
            return false;
        },
        "通天塔霸主滑动");
}

// A banner layer: the backdrop across the screen and the orange outlined text in its middle.
engine::Ref<engine::Node> bannerLayer(const std::string& text, float y) {
    engine::Ref<engine::Node> layer = engine::Node::create();
    layer->setContentSize(visibleSize);
    layer->setLocalZOrder(kBannerZ);
    engine::Ref<engine::ImageView> backdrop = engine::ImageView::create(kTTTBannerImage);
    backdrop->setAnchorPoint({0.5f, 0.5f});
    backdrop->setPosition({visibleSize.width / 2, y});
    layer->addChild(backdrop.get());
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kBannerFontSize);
    label->setColor(g_color.Orange);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({backdrop->getContentSize().width / 2, backdrop->getContentSize().height / 2});
    // The nesting matters: the backdrop is the layer's first child and the label the backdrop's
    // first. bannerBackdrop and TTT_WuXingInformation find them by that position, not by tag.
    backdrop->addChild(label.get());
    FUN_Shader_MiaoBian(label.get(), -1, true);
    return layer;
}

// Null while the slot is closed or its root has no children; callers test for it.
engine::Node* bannerBackdrop(ScreenSlot& slot) {
    engine::Node* root = slot.root();
    return root && !root->getChildren().empty() ? root->getChildren().front().get() : nullptr;
}

// Sets the label's opacity as well as the backdrop's, so that the two fade together. The range is
// 0 to 255.
void setBannerOpacity(int opacity) {
    engine::Node* backdrop = bannerBackdrop(floorBanner());
    if (!backdrop) return;
    backdrop->setOpacity(opacity);
    for (const auto& child : backdrop->getChildren()) child->setOpacity(opacity);
}

// The floor banner gives way at once to the five-element banner and goes with the panel.
bool bannerMustGo() { return !page().isOpen() || wuXingBanner().isOpen(); }

// Begins once the rise has finished, so an undisturbed rising banner lives about 6 s: 1 s of
// rising and 5 s at rest.
void holdBanner() {
    floorBanner().timer(
        [](double) {
            CloseUI_Hellow_World();
            return false;
        },
        kHoldSeconds, 0, "通天塔横幅停留");
}

}  // namespace

// Flips as a slide starts, not as it ends, and returns to true when the panel closes.
bool b_Extend = true;

// Null can mean that the function is locked, that the panel is already open or that the layout
// failed to open, so a caller can't read it as a failure alone.
engine::Node* UI_TTT_Fight() {
    if (!functionOpenOrSay(kTowerFunction)) return nullptr;
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the floor panel does not open");
    if (!root) return nullptr;
    page().onTap(kTTTFloorReward, [] { PushUI(UI_TTT_Floor_Reward()); }, {.enableTouch = true});
    page().onTap(kTTTNextFloor, nextFloor, {.enableTouch = true});
    page().onTap(kTTTOverlord, slideOverlord, {.enableTouch = true, .sound = playButtonSound});
    InitUI_TTT_Fight();
    return root;
}

// Run this once for each opened panel. It adds a new backdrop and records the current height as
// home; a second run would take the lowered place for home, so a panel at 100 would go to 70 and
// then to 40.
void InitUI_TTT_Fight() {
    engine::Node* panel = page().find(kTTTOverlord);
    if (!panel) return;
    engine::Ref<engine::ImageView> backdrop = engine::ImageView::create(kTTTOverlordImage);
    backdrop->setScale9Enabled(true);
    backdrop->setCapInsets({20, 20, 87, 92});
    backdrop->setContentSize({kOverlordWidth, kOverlordHeight});
    backdrop->setAnchorPoint({0, 0});
    backdrop->setTag(kTTTOverlordBackdrop);
    // Below zero, so the backdrop is drawn behind the panel's own texts.
    backdrop->setLocalZOrder(-1);
    panel->addChild(backdrop.get());
    state().homeY = panel->getPositionY();
    UpdateUI_TTT_Fight();
}

void UpdateUI_TTT_Fight() {
    engine::Node* panel = page().find(kTTTOverlord);
    if (!panel) return;
    const TTT_FightData& d = getTTTFightData();
    // The overlord flag is the first degree's row of the floor number, whatever the degree.
    if (instanceInteger(towerFloorRow(0, d.Floor), "MasterMap") == 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    // Counted from the stored home height and not from the current one, so repeated updates leave
    // the panel in the same place.
    panel->setPositionY(state().homeY - kOverlordBelowHome);
    // The name becomes part of rich text, so it is escaped; an empty one shows the placeholder.
    const std::string holder = d.BaZhu.empty() ? std::string("暂无") : RichText_Escape(d.BaZhu);
    MMR_EditRichText_Plus(page().find(kTTTOverlordMaster),
                          labelRun(g_rich_color.PaleGold, "霸主: ") + labelRun(g_rich_color.BightOrange, holder), "",
                          std::nullopt, std::nullopt, kOverlordWidth);
    MMR_EditRichText_Plus(page().find(kTTTOverlordTime),
                          labelRun(g_rich_color.PaleGold, "本层通关时间: ") +
                              labelRun(g_rich_color.BightOrange, std::to_string(d.dwFastTime) + "秒"),
                          "", std::nullopt, std::nullopt, kOverlordWidth);
}

void CloseUI_TTT_Fight() {
    b_Extend = true;
    // A slide cut short by closing may not reach the step that clears the flag, and the next panel
    // would then ignore its taps.
    state().slide = 0;
    page().close();
    CloseUI_Hellow_World();
    CloseUI_Wu_Xing();
}

void SetVisibleUI_TTT_Fight(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_TTT_Fight() { return page().visible(); }
engine::Node* getTTTFight_Node() { return page().root(); }

// Does nothing while the panel is closed. With the portal on, the floor counts as cleared: win
// banner, portal and next-floor button appear. With it off, a floor is starting: button and portal
// are hidden and the welcome banner follows a second later.
void CallBack_20_13(const netData::stCopyPortal& msg) {
    if (!page().isOpen()) return;
    const TTT_FightData& d = getTTTFightData();
    if (msg.bisshowportal()) {
        // The old banner has to go first, because Hellow_World refuses to show a text while one is
        // up.
        CloseUI_Hellow_World();
        CloseUI_Wu_Xing();
        if (d.Floor == kFloor14) {
            setTTT_DisplayNpc(true);
            Map_HideAllObjects();
            hideFloor14Actors();
        }
        // Degree 2 on floor 14 gives 7100 + 200 + 14 = 7314.
        const int64_t row = towerFloorRow(getTTT_degree(), d.Floor);
        Hellow_World(instanceText(row, "WinStr"), kClearedRise, false);
        setPortalVisible(true);
        // Floor 20 is the last, so the button stays hidden there.
        show(kTTTNextFloor, d.Floor < kLastFloor);
        return;
    }
    show(kTTTNextFloor, false);
    page().timer(
        [](double) {
            // Degree and floor are read when the timer fires, so the text matches the floor
            // current at that moment.
            const int64_t row = towerFloorRow(getTTT_degree(), getTTTFightData().Floor);
            Hellow_World(instanceText(row, "DstrWel"), 0, true);
            return false;
        },
        kWelcomeDelay, 0, "通天塔欢迎横幅");
    setPortalVisible(false);
}

// Returns null and drops the text if a floor banner is already up. A standing banner stays 150
// pixels below the middle; a rising one starts 50 below it and fades in while climbing. On a
// screen 720 high with a rise of 100 it goes from 310 to 410.
engine::Node* Hellow_World(const std::string& text, float rise, bool standing) {
    if (floorBanner().isOpen()) return nullptr;
    const float middle = visibleSize.height / 2;
    engine::Ref<engine::Node> layer = bannerLayer(text, middle - (standing ? kStandingBelow : kRisingBelow));
    // Must come before the timers and the opacity call, which reach the banner through the slot.
    floorBanner().hold(layer.get());
    PushUI(layer.get());
    if (standing) {
        floorBanner().timer(
            [](double) {
                if (!wuXingBanner().isOpen()) return true;
                CloseUI_Hellow_World();
                return false;
            },
            kWatchSeconds, std::nullopt, "通天塔横幅监视");
        return layer.get();
    }
    setBannerOpacity(0);
    state().rise = 0;
    const float start = middle - kRisingBelow;
    floorBanner().timer(
        [start, rise](double dt) {
            if (bannerMustGo()) {
                CloseUI_Hellow_World();
                return false;
            }
            State& s = state();
            // Capped at 1, so the last step gives exactly the full rise and opacity 255. Halfway,
            // at 0.5, the opacity is 127.
            s.rise = std::min(1.0, s.rise + dt);
            if (engine::Node* backdrop = bannerBackdrop(floorBanner()))
                backdrop->setPositionY(start + static_cast<float>(s.rise) * rise);
            setBannerOpacity(static_cast<int>(255 * s.rise));
            if (s.rise < 1) return true;
            holdBanner();
            return false;
        },
        "通天塔横幅上升");
    // Keeps watching after the rise timer has ended. Without it, a banner at rest would stay
    // beside a new five-element banner until its 5 s were over.
    floorBanner().timer(
        [](double) {
            if (!bannerMustGo()) return true;
            CloseUI_Hellow_World();
            return false;
        },
        "通天塔横幅守候");
    return layer.get();
}

void CloseUI_Hellow_World() { floorBanner().close(); }
engine::Node* getHelloWorld() { return floorBanner().root(); }

// Unlike the floor banner, a new text replaces the one showing. The label grows from nothing to
// 1.5 and settles at 1. No timer here removes the settled banner; it goes with the next text, a
// cleared floor or the closing panel.
engine::Node* TTT_WuXingInformation(const std::string& text) {
    state().wuXingText = text;
    CloseUI_Wu_Xing();
    engine::Ref<engine::Node> layer = bannerLayer(text, visibleSize.height / 2 - kStandingBelow);
    // A plain node: the banner takes no touches.
    wuXingBanner().hold(layer.get());
    PushUI(layer.get());
    engine::Node* backdrop = bannerBackdrop(wuXingBanner());
    engine::Node* label = backdrop && !backdrop->getChildren().empty() ? backdrop->getChildren().front().get() : nullptr;
    if (!label) return layer.get();
    label->setScale(0);
    const engine::NodeHandle handle(label);
    wuXingBanner().timer(
        [handle, elapsed = 0.0](double dt) mutable {
            engine::Node* l = handle.get();
            // Without an open floor panel the banner closes on its first tick.
            if (!page().isOpen() || !l) {
                CloseUI_Wu_Xing();
                return false;
            }
            elapsed += dt;
            if (kGrowRate * elapsed < kGrowTop) {
                l->setScale(static_cast<float>(kGrowRate * elapsed));
                return true;
            }
            l->setScale(static_cast<float>(kGrowTop));
            wuXingBanner().timer(
                [handle, back = 0.0](double step) mutable {
                    engine::Node* n = handle.get();
                    if (!page().isOpen() || !n) {
                        CloseUI_Wu_Xing();
                        return false;
                    }
                    back += step;
                    // Falls from 1.5 by 5 a second and stops at 1, which also ends the timer.
                    const double scale = std::max(1.0, kGrowTop - kGrowRate * back);
                    n->setScale(static_cast<float>(scale));
                    return scale > 1;
                },
                "五行横幅回落");
            return false;
        },
        "五行横幅放大");
    return layer.get();
}

void CloseUI_Wu_Xing() { wuXingBanner().close(); }
engine::Node* getWuXingBanner() { return wuXingBanner().root(); }
const std::string& lastWuXingInformation() { return state().wuXingText; }

// Resets the values only; the panel and banners are not closed here.
void resetSkyTower() {
    state() = State();
    b_Extend = true;
}

// The 7-90, 7-91 and 20-6 handlers are defined in TowerRewards.cpp but are registered here, as the
// tower loads as one module.
void loadSkyTowerModule() {
    registerHandler("CallBack_20_13", CallBack_20_13);
    registerHandler("CallBack_7_90", CallBack_7_90);
    registerHandler("CallBack_7_91", CallBack_7_91);
    registerHandler("CallBack_20_6", CallBack_20_6);
}

}  // namespace client
