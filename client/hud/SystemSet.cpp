/*
 * Runs the settings screen and the exit question, each in its own ScreenSlot made on first use.
 * UI_SystemSet2 opens the layout, binds the taps and passes on to InitUI_SystemSet2, which selects
 * a tab and moves the knobs of switches that are off. A tap on a switch goes through flip, which
 * changes the shared flag in basicSetings(), applies it and stores it. Tabs 2 and 3 show pages
 * made by other screens' functions; they are placed in this layout at the first tab selection, and
 * closed before the slot is.
 */
#include "client/hud/SystemSet.h"

#include <array>

#include "client/duels/DuelScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/ImageCache.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoState.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/GiftCode.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/Settings.h"
#include "client/kit/FullScreen.h"
#include "client/login/Channel.h"
#include "client/world/Actors.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace systemset;

constexpr const char* kTag = "settings";
constexpr int kPlayerType = 1;

ScreenSlot& screen() {
    static ScreenSlot slot(kSystemSetLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kSystemSetLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& exitTips() {
    static ScreenSlot slot(kExitTipsLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kExitTipsLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// The selected tab, 1 to 3; empty before the first selection and again after closing.
std::optional<int> g_tab;
// The two pages of this opening, as the screen made them.
bool g_autoFightPage = false;
bool g_capabilityPage = false;

void applyMusic(bool on) {
    if (on) {
        engine::audio().resumeMusic();
    } else {
        engine::audio().pauseMusic();
    }
}

void applyShowPlayer(bool on) {
    const ActorKey main = Player_GetMainRole();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // Pets and other kinds of actor are left alone, and the main role stays visible whatever
        // the switch says.
        if (actor && actor->Type == kPlayerType && key != main) Player_SetVisible(key, on);
    }
}

// One display switch of tab 1: its widget and knob, its flag, its key and scope, and how the
// world takes a change.
struct Switch {
    int widget;
    int knob;
    // A pointer to member, so that flip and InitUI_SystemSet2 can treat all switches alike and
    // reach the field through the flags object.
    bool BasicSetings::*flag;
    const char* key;
    int scope;
    void (*apply)(bool on);
};
const std::array<Switch, 5>& switches() {
    // Static because the tap handlers keep references to its elements. The sound effect entry has
    // an empty apply: a flip changes only its flag and its stored key.
    static const std::array<Switch, 5> list{{
        {kMusic, kMusicKnob, &BasicSetings::music, basickey::kMusic, kAccountScope, applyMusic},
        {kSound, kSoundKnob, &BasicSetings::soundEffect, basickey::kSoundEffect, kAccountScope,
         [](bool) {}},
        {kWings, kWingsKnob, &BasicSetings::wings, basickey::kWings, kAccountScope, setWingVisible},
        {kEffects, kEffectsKnob, &BasicSetings::specialEffects, basickey::kSpecialEffects,
         kGlobalScope, setSpecialEffects},
        {kPlayers, kPlayersKnob, &BasicSetings::showPlayer, basickey::kShowPlayer, kAccountScope,
         applyShowPlayer},
    }};
    return list;
}

void shiftKnob(int tag, float dx) {
    // The move is relative to where the knob stands, so each call must match one change of state;
    // a repeated call would push the knob further.
    if (engine::Node* knob = screen().find(tag)) knob->setPositionX(knob->getPositionX() + dx);
}

void flip(const Switch& sw) {
    bool& flag = basicSetings().*sw.flag;
    // The direction comes from the old value, so this has to precede the negation: a switch that
    // is on sends its knob left by kKnobShift, one that is off sends it right.
    shiftKnob(sw.knob, flag ? -kKnobShift : kKnobShift);
    flag = !flag;
    sw.apply(flag);
    Save_Local_Data(sw.scope, sw.key, storedBool(flag));
}

bool hideGiftCode() { return engine::isIOS() || Game_IOS_DEBUG; }

void exitGame() {
    // A build with this SDK leaves the exit to the SDK and shows no question of ours; otherwise
    // WaitExitGame runs only after the player confirms.
    if (Game_SDK == kExitSdk) {
        Game_SDK_EXIT();
        return;
    }
    PushUI(UI_ExitTips(kExitQuestion, WaitExitGame));
}

// Creates a page on its first selection: into the container, at the basic panel's place.
void placePage(engine::Node* page) {
    if (!page) return;
    engine::Node* container = screen().need(kPageContainer);
    if (!container) return;
    // Without a basic panel the page keeps its own position but is still added to the container.
    if (engine::Node* basic = screen().find(kBasicPanel)) page->setPosition(basic->getPosition());
    container->addChild(page);
}

void showBasicContent(bool shown) {
    for (int tag : {kBasicPanel, kGiftCode, kExit, kNamePlates}) {
        if (engine::Node* w = screen().find(tag)) w->setVisible(shown);
    }
    // Besides hiding the panel, another tab takes touch away from these widgets, so a tap on its
    // page does not flip them.
    for (int tag : {kMusic, kSound, kWings, kEffects, kMusicKnob, kSoundKnob, kWingsKnob, kEffectsKnob}) {
        if (auto* w = screen().find<engine::Widget>(tag)) w->setTouchEnabled(shown);
    }
    // Has to come after the first loop, which has just made the gift code button visible again on
    // tab 1.
    if (hideGiftCode()) {
        if (engine::Node* gift = screen().find(kGiftCode)) gift->setVisible(false);
    }
}

}  // namespace

engine::Node* UI_SystemSet2(int tab) {
    // A second call while the screen is open returns null and ignores its tab, leaving the open
    // screen as it is.
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("no settings screen");
    if (!root) return nullptr;
    g_autoFightPage = g_capabilityPage = false;
    screen().onTap(kClose, CloseUI_SystemSet2);
    // Tabs count from 1 and kTabs from 0, so tab 3 is kTabs[2]. The number is captured by value
    // because t changes and ends with the loop.
    for (int t = 1; t <= 3; ++t) screen().onTap(kTabs[t - 1], [t] { selectSystemSetTab(t); });
    for (const Switch& sw : switches()) screen().onTap(sw.widget, [&sw] { flip(sw); });
    for (int knob : {kMusicKnob, kSoundKnob, kWingsKnob, kEffectsKnob}) {
        if (auto* w = screen().find<engine::Widget>(knob)) w->setTouchEnabled(true);
    }
    if (auto* basic = screen().find<engine::Widget>(kBasicPanel)) basic->setTouchEnabled(true);
    screen().onTap(kNamePlates, [] { PushUI(UI_PlayInfoSet()); });
    screen().onTap(kGiftCode, [] { PushUI(UI_PackageCode()); });
    screen().onTap(kExit, exitGame);
    if (engine::isIOS()) {
        if (engine::Node* gift = screen().find(kGiftCode)) gift->setVisible(false);
    }
    // With SpanService set, the auto-fight tab is hidden and the third tab moves into its place;
    // the third tab keeps its number 3.
    if (SpanService) {
        engine::Node* second = screen().find(kTabs[1]);
        engine::Node* third = screen().find(kTabs[2]);
        if (second) second->setVisible(false);
        if (second && third) third->setPositionX(second->getPositionX());
    }
    // Running auto-fight overrides the requested tab and leads to its own page, or to tab 1 when
    // SpanService has hidden tab 2.
    if (GetIsAutoFight()) tab = SpanService ? 1 : 2;
    InitUI_SystemSet2(tab);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_SystemSet2(int tab) {
    if (!screen().isOpen()) return;
    selectSystemSetTab(tab);
    const BasicSetings& flags = basicSetings();
    for (const Switch& sw : switches()) {
        // A freshly opened layout has its knobs at the on position, so only switches that are off
        // are moved. Calling this twice during one opening would move them twice.
        if (!(flags.*sw.flag)) shiftKnob(sw.knob, -kKnobShift);
    }
}

void UpdateUI_SystemSet2() {}

void selectSystemSetTab(int tab) {
    if (!screen().isOpen()) return;
    // Anything but 2 or 3 falls back to the basic tab, so the kTabs[tab - 1] lookups below stay in
    // range.
    if (tab != 2 && tab != 3) tab = 1;
    g_tab = tab;
    for (int i = 0; i < 3; ++i) {
        // All three tabs are painted first and the chosen one is then cleared, so the previously
        // selected tab needs no separate handling.
        FUN_Shader_Paint(screen().find(kTabs[i]));
        FUN_Shader_Paint(screen().find(kTabLooks[i]));
    }
    FUN_Shader_Close(screen().find(kTabs[tab - 1]));
    FUN_Shader_Close(screen().find(kTabLooks[tab - 1]));
    showBasicContent(tab == 1);
    if (!g_autoFightPage) {
        // Both pages are made on the first call, whichever tab is chosen; later calls only switch
        // their visibility. The flag is set before the page is made, so one that comes back null
        // is not tried again during this opening.
        g_autoFightPage = true;
        placePage(UI_AutoFightSet2());
    }
    SetVisibleUI_AutoFightSet2(tab == 2);
    if (!g_capabilityPage) {
        g_capabilityPage = true;
        placePage(UI_CapabilitySet());
    }
    SetVisibleUI_CapabilitySet(tab == 3);
}

std::optional<int> systemSetTab() {
    if (!screen().isOpen()) return std::nullopt;
    return g_tab;
}

void CloseUI_SystemSet2() {
    if (!screen().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // Runs while both pages are still open; they are closed next, and the slot whose container
    // holds them goes last.
    g_ConfirmSet();
    CloseUI_AutoFightSet2();
    CloseUI_CapabilitySet();
    g_autoFightPage = g_capabilityPage = false;
    g_tab.reset();
    screen().close();
}

void SetVisibleUI_SystemSet2(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_SystemSet2() { return screen().visible(); }

engine::Node* UI_ExitTips(const std::string& text, std::function<void()> onOk) {
    // Only one question exists at a time: a new one replaces the open one together with its text
    // and callback.
    exitTips().close();
    engine::Node* root = exitTips().open("no exit question");
    if (!root) return nullptr;
    if (auto* label = exitTips().need<engine::Text>(exittips::kText)) label->setString(text);
    exitTips().onTap(exittips::kOk, [onOk = std::move(onOk)] {
        // Closes before the callback runs, so a question that onOk itself opens is not closed by
        // this tap. An empty callback just closes.
        CloseUI_ExitTips();
        if (onOk) onOk();
    });
    exitTips().onTap(exittips::kCancel, CloseUI_ExitTips);
    return root;
}

void CloseUI_ExitTips() { exitTips().close(); }

void resetSystemSet() {
    // The reset goes straight to the slots: unlike CloseUI_SystemSet2 it neither calls
    // g_ConfirmSet nor changes the full-screen mode.
    screen().release();
    exitTips().release();
    g_tab.reset();
    g_autoFightPage = g_capabilityPage = false;
}

}  // namespace client
