/*
 * Ties HUD button tags to actions in one table and attaches listeners that look the action up
 * again when a tap ends. Such a tap and a press by the novice guide both enter runHudButton, which
 * finds the row; runHandler then plays the sound, puts the glow out and runs the action. The bag
 * and the potion button stand outside the table, one because it works on the touched widget, the
 * other because it reacts to press, move and release. The second-row slide keeps the one lasting
 * flag.
 */
#include "client/activities/ActivityCalls.h"
#include "client/hud/HudButtons.h"

#include <functional>
#include <map>
#include <string>

#include "client/activities/ActivityScreens.h"
#include "client/clan/ClanScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/equip/RoleScreens.h"
#include "client/events/EventOrders.h"
#include "client/events/EventScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/gems/GemScreens.h"
#include "client/hud/AttackMode.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoState.h"
#include "client/hud/BuffRole.h"
#include "client/hud/BuffView.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/MapButton.h"
#include "client/hud/RedDots.h"
#include "client/hud/SystemSet.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/ItemScreens.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/login/LoginCalls.h"
#include "client/lottery/LotteryScreens.h"
#include "client/pets/PetScreens.h"
#include "client/ranks/RankScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/social/SocialCalls.h"
#include "client/story/StoryCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace hudtag;

constexpr const char* kTag = "hud";
// The potion-line tip: its name under the HUD root, its place and Z order.
constexpr const char* kPotionTipName = "BMTips";
const engine::Vec2 kPotionTipPos{235, 470};
constexpr int kPotionTipZ = 10;
constexpr int kAutoFightTab = 2;
// The second row slides in 0.3 s with an elastic ease of period 0.6.
constexpr float kSecondRowSeconds = 0.3f;
constexpr float kSecondRowPeriod = 0.6f;
// Equipment is the point the others gather at, and kRealm's slide, started last, carries the step
// that ends the toggle.
constexpr std::array<int, 5> kSecondRowButtons = {kEquipment, kPets, kFormations, kWings, kRealm};
// The board game ends after level 3.
constexpr int64_t kBoardGameLastLevel = 3;
constexpr int kBoardGameDoneMsg = 380185;
constexpr int kUnfinishedMsg = 32003;
constexpr int kChargeBoard = 12;
constexpr int kSpendBoard = 13;
constexpr engine::Color3B kWhite{255, 255, 255};

// A table row is written {sound, glowOff, run}: {true, false, f} plays the click sound, leaves the
// glow alone and calls f.
struct Handler {
    bool sound = false;
    bool glowOff = false;
    std::function<void()> run;
};

// The flag changes when the slide has ended, so during the slide it still tells the old state.
struct ButtonState {
    bool secondRowOut = false;
};

ButtonState& buttons() {
    static ButtonState s;
    return s;
}

engine::Node* headWidget(int tag) {
    engine::Node* root = getPlayerHeadNode();
    return root ? FindWidByTag(root, tag) : nullptr;
}

void open(engine::Node* screen) { PushUI(screen); }

void clanButton() { JiaZu_OpenClanOrList(); }

// Level 3 still sends 27-1 and opens the board; from level 4 on the player gets only the message
// that all is cleared.
void boardGameButton() {
    if (getZillionaireLevel() <= kBoardGameLastLevel) {
        SendMsg_27_1();
        open(UI_Activity_Zillionaire());
        return;
    }
    pushMsg(kBoardGameDoneMsg, std::string("您已经全部通关"));
}

void operatingEventsButton() {
    g_OrderActivity(2);
    // The operating-events dot shows once a day: the tap stores today's date.
    markOperatingActivitySeen();
}

void chatButton() {
    // White takes off the tint that tintChatButtonUnread puts on for an unread private line.
    if (engine::Node* chat = headWidget(kChat)) chat->setColor(kWhite);
    open(UI_Chat_Main());
}

void prologueExitButton() {
    if (engine::Node* exit = headWidget(kPrologueExit)) exit->setVisible(false);
    SendSevers_SingleStory_IsFinished();
}

void downloadButton() {
    UI_gameNextVersion();
    UI_gameOut();
}

// Built on the first call and constant from then on, so references into it stay valid. A row with
// an empty action still counts as a button: runHudButton returns true for it. The three corner
// rows are here so that runHudButton finds them, though bindHudButtons leaves them out.
const std::map<int, Handler>& handlers() {
    static const std::map<int, Handler> table = {
        // The function menu.
        {kSkills, {true, true, [] { open(UI_new_All_Skill_1(nullptr)); }}},
        {kClan, {true, true, clanButton}},
        {kWuXing, {true, true, [] { open(UI_WuXingMain(1)); }}},
        {kGodWeapon, {false, false, [] { open(UI_GodWeapon()); }}},
        {kWarMount, {true, true, [] { open(UI_Mounts_Main()); }}},
        {kEquipment, {true, true, [] { open(UI_Equip_Develop("装备")); }}},
        {kPets, {true, true, [] { open(UI_PetMain(std::nullopt, nullptr)); }}},
        {kFormations, {true, true, [] { open(UI_DeployMain(nullptr)); }}},
        {kWings, {true, true, [] { open(UI_WingMain(std::nullopt, nullptr)); }}},
        {kRealm, {true, true, [] { open(UI_Mian_JingJie(false, nullptr)); }}},
        // The top row: only the mall and the welfare hall play the sound.
        {kMall, {true, false, [] { open(UI_Shop()); }}},
        {kRecharge, {false, false, [] { open(UI_PayUi()); }}},
        {kWelfare, {true, false, [] { open(UI_Encouragement(std::nullopt, false, nullptr)); }}},
        {kShanHai, {false, false, [] { send_msg(make_cmd(28, 183)); }}},
        {kOperating, {false, false, operatingEventsButton}},
        {kOpenServer, {false, false, [] { g_OrderActivity(1); }}},
        {kFirstPay, {false, false, [] { open(UI_firstPay()); }}},
        {kComment, {false, false, [] { open(UI_FavorableComment()); }}},
        {kKfZone, {false, false, [] { open(UI_KF_FuBen_Main()); }}},
        {kMerged, {false, false, [] { g_OrderActivity(3); }}},
        {kLuckyStar, {false, false, [] { send_msg(make_cmd(28, 212)); }}},
        {kLuckyDial, {false, false, [] { send_msg(make_cmd(28, 206)); }}},
        {kFestival, {false, false, [] { g_OrderActivity(10); }}},
        {kLotteryEvents, {false, false, [] { g_OrderActivity(6); }}},
        {kRankSpend, {false, false, [] { open(UI_Rank_Shopping()); }}},
        {kRankCharge, {false, false, [] { open(UI_Rank_Charge()); }}},
        {kLuckyStar2, {false, false, [] { g_OrderActivity(9); }}},
        {kBoardGame, {false, false, boardGameButton}},
        {kServerRankCharge, {false, false, [] { open(UI_ServerRank(kChargeBoard)); }}},
        {kServerRankSpend, {false, false, [] { open(UI_ServerRank(kSpendBoard)); }}},
        {kRowToggle, {false, false, toggleTopRow}},
        // The other buttons.
        {kFunctionMenu, {false, false, g_Btn_12397_Click}},
        {kSecondRow, {false, false, HudSecondRowToggle}},
        {kDaily, {true, true, [] { open(UI_AcitivityInfo_All()); }}},
        {kChat, {true, false, chatButton}},
        {kPkMode, {false, false, [] { open(UI_Attack_Mode()); }}},
        {kBuffs, {false, false, [] { open(UI_BuffRole()); }}},
        {kRanking, {false, false, [] { open(UI_RankMain()); }}},
        {kFriendApply, {false, false, [] { open(UI_Friends_ApplyWd()); }}},
        {kConsign, {false, false, [] { open(UI_ConsignBuy()); }}},
        {kBattleServer2, {false, false, [] {}}},
        {kBattleServer3, {false, false, [] {}}},
        {kPrologueExit, {false, false, prologueExitButton}},
        {kDownload, {false, false, downloadButton}},
        {kSpare, {true, false, [] {}}},
        // Bound with the corner buttons.
        {kMapButton, {false, false, MainHud_OpenMap}},
        {kUnfinished,
         {false, false, [] { pushMsg(kUnfinishedMsg, std::string("相关功能暂未制作！")); }}},
        {kVipBadge, {false, false, [] { open(UI_VIP_Info()); }}},
    };
    return table;
}

// For kClan, {true, true}, the order is sound, glow off, clan screen; for kRecharge, {false,
// false}, only the pay screen opens.
void runHandler(int tag, const Handler& h) {
    // The function-menu button plays its own sound.
    if (h.sound) playButtonSound();
    if (h.glowOff) {
        engine::Node* button = headWidget(tag);
        FUN_Shader_Close(button);
        FUN_Shader_Shine_WithAni(button, false);
    }
    h.run();
}

// The listener keeps just the tag, not the row or the widget, and goes through runHudButton as the
// guide does. A tag that the layout lacks costs a log line and leaves the other buttons working.
void bind(engine::Node* root, int tag) {
    auto* widget = FindWidByTag<engine::Widget>(root, tag);
    if (!widget) {
        engine::logWarn(kTag, "layout \"", kHudLayout, "\" has no button ", tag);
        return;
    }
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([tag](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) runHudButton(tag);
    });
}

// Has no table row because Handler::run takes no argument, while the glow here is closed on the
// touched widget itself. The shine is then set on the bag button found under the HUD root.
void bagButton(engine::Widget* touched) {
    playButtonSound();
    FUN_Shader_Close(touched);
    FUN_Shader_Shine_WithAni(headWidget(kBag), false);
    open(UI_BagWnd());
}

}  // namespace

// Searches the root it is given, whereas the handlers later search the one from getPlayerHeadNode,
// so the two must be the same node by the time of a tap.
void bindHudButtons(engine::Node* root) {
    if (!root) return;
    for (const auto& [tag, h] : handlers()) {
        // These three wait for bindHudCornerButtons, which names the same tags; the two lists must
        // stay in step.
        if (tag == kMapButton || tag == kUnfinished || tag == kVipBadge) continue;
        bind(root, tag);
    }
    if (auto* bag = FindWidByTag<engine::Widget>(root, kBag)) {
        bag->setTouchEnabled(true);
        bag->addTouchEventListener([](engine::Widget* sender, int phase) {
            if (phase == engine::kTouchEnded) bagButton(sender);
        });
    }
    if (auto* potion = FindWidByTag<engine::Widget>(root, kPotion)) {
        potion->setTouchEnabled(true);
        potion->addTouchEventListener([](engine::Widget*, int phase) { HudPotionButton(phase); });
    }
}

void bindHudCornerButtons(engine::Node* root) {
    if (!root) return;
    for (int tag : {kMapButton, kUnfinished, kVipBadge}) bind(root, tag);
}

// True means that a handler was found, not that anything visible happened. The potion button has
// no row, so its tag gives false.
bool runHudButton(int tag) {
    if (tag == kBag) {
        bagButton(dynamic_cast<engine::Widget*>(headWidget(kBag)));
        return true;
    }
    auto it = handlers().find(tag);
    if (it == handlers().end()) return false;
    runHandler(tag, it->second);
    return true;
}

// With both potion lines off, a press opens the settings on the auto-fight tab and the later
// phases do nothing. With at least one on, the press adds the tip, moves find it in place, and the
// end or cancel closes it.
void HudPotionButton(int phase) {
    engine::Node* root = getPlayerHeadNode();
    if (!root) return;
    const AutoFightSettings& s = autoFightSettings();
    const bool hpOn = s.addBlood != 0;
    const bool mpOn = s.addMagic != 0;
    if (phase == engine::kTouchBegan && !hpOn && !mpOn) {
        open(UI_SystemSet2(kAutoFightTab));
        return;
    }
    if (phase == engine::kTouchBegan || phase == engine::kTouchMoved) {
        // Moves arrive repeatedly while the finger is down; without this check each would stack
        // one more tip.
        if (root->getChildByName(kPotionTipName)) return;
        if (!hpOn && !mpOn) return;
        engine::Node* tip = UI_AutoFight_BMTips();
        if (!tip) return;
        // Later phases find the tip by this name, so without it the release would not close it.
        tip->setName(kPotionTipName);
        tip->setPosition(kPotionTipPos);
        root->addChild(tip, kPotionTipZ);
        return;
    }
    if (root->getChildByName(kPotionTipName)) CloseUI_AutoFight_BMTips();
}

// Slides the row out to its laid-out places or back to the equipment button, whichever is the
// opposite of the stored flag. The toggle takes no touch until the end step, so a tap cannot start
// a second slide in between.
void HudSecondRowToggle() {
    auto* toggle = dynamic_cast<engine::Widget*>(headWidget(kSecondRow));
    engine::Node* first = headWidget(kEquipment);
    if (!toggle || !first) return;
    toggle->setTouchEnabled(false);
    engine::stopAllActions(toggle);
    const bool goingOut = !buttons().secondRowOut;
    // Read before any button moves, because equipment is itself one of the five; going in, it
    // slides to where it already stands.
    const engine::Vec2 gather = first->getPosition();
    std::map<int, engine::Vec2> laidOut(functionMenuLayout().begin(), functionMenuLayout().end());
    for (int tag : kSecondRowButtons) {
        engine::Node* button = headWidget(tag);
        if (!button) continue;
        auto at = laidOut.find(tag);
        // A button without an entry in the layout keeps its place on the way out. With equipment
        // at (10, 20), all five targets are (10, 20) on the way in.
        const engine::Vec2 to =
            goingOut ? (at != laidOut.end() ? at->second : button->getPosition()) : gather;
        // Shown before the slide so that the movement is seen; on the way in, the hiding waits for
        // the end step.
        if (goingOut) button->setVisible(true);
        std::vector<engine::IntervalPtr> steps{
            engine::EaseElasticInOut(engine::MoveTo(kSecondRowSeconds, to), kSecondRowPeriod)};
        // All slides last the same 0.3 s, so one end step on kRealm serves the whole row: it flips
        // the flag, hides the gathered buttons and frees the toggle.
        if (tag == kRealm) {
            engine::NodeHandle handle(toggle);
            steps.push_back(engine::CallFunc([goingOut, handle] {
                buttons().secondRowOut = goingOut;
                if (!goingOut) {
                    for (int t : kSecondRowButtons) {
                        if (engine::Node* b = headWidget(t)) b->setVisible(false);
                    }
                }
                // The toggle may be gone by now, so it is reached through the handle and a null
                // result is skipped.
                if (auto* t = dynamic_cast<engine::Widget*>(handle.get())) t->setTouchEnabled(true);
            }));
        }
        engine::runAction(button, engine::Sequence(std::move(steps)));
    }
}

bool secondRowOut() { return buttons().secondRowOut; }

// Clears the flag alone; the buttons keep their place and visibility.
void resetHudButtons() { buttons() = ButtonState{}; }

}  // namespace client
