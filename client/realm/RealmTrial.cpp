/*
 * Runs the timed trial's HUD from one static Trial record. A time notice stores the length of the
 * trial and opens the HUD, whose setup clears the boss and starts two timers: a fast one that
 * lowers and colours the countdown and a slower one that shows the average damage per second. The
 * time has to be stored before the HUD opens, since the setup reads it. The boss key arrives
 * separately through setBoss and is accepted while the HUD is open. The welcome word has a slot of
 * its own and so is closed separately, and the red dot shares the record but doesn't depend on a
 * running trial.
 */
#include "client/realm/RealmTrial.h"

#include <cmath>

#include "about_equip.pb.h"
#include "about_logic_2.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmPointer.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

engine::NodeHandle Welcome_Node;

namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kLayout = "境界界面06";
constexpr const char* kDoorEffect = "Effect_Action/door";
constexpr const char* kWelcomeImage = "res/UIEditor/zerarurezudare/mainUI/10069.png";
constexpr const char* kNoWelcome = "0";
constexpr double kCountdownStep = 0.1;
constexpr double kDamageStep = 1.0;
constexpr int64_t kWarnAt = 20;
constexpr int kWarnMsg = 330000;
constexpr int kWelcomeZ = 20;
constexpr int kWelcomeFontSize = 20;
constexpr float kWelcomeBelowMiddle = 150;
constexpr int kDoorTag = 64090;

// left and total both start at the notice's time, and their difference is the time fought so far.
// A boss key of 0 means no boss yet. dot stays empty until the first refresh, which differs from a
// dot that is off.
struct Trial {
    double left = 0, total = 0;
    ActorKey boss = ActorKey(int64_t{0});
    int64_t power = 0, damage = 0;
    bool warned = false;
    std::optional<bool> dot;
};

Trial& trial() {
    static Trial t;
    return t;
}

ScreenSlot& slot() {
    static ScreenSlot s(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return s;
}

// Has no layout: it holds the box that ShowWelcomeWord builds in code.
ScreenSlot& welcome() {
    static ScreenSlot s({}, {.logTag = kTag});
    return s;
}

bool hasBoss() { return trial().boss != ActorKey(int64_t{0}); }

void setLine(int tag, const std::string& text) {
    if (auto* line = slot().need<engine::Text>(tag)) line->setString(text);
}

// Answers whether the timer goes on. The tick that takes left below 0 draws nothing and still
// answers true; the next one finds left <= 0 and ends the timer.
bool countdownTick(double elapsed) {
    Trial& t = trial();
    if (!slot().isOpen() || t.left <= 0) return false;
    t.left -= elapsed;
    if (t.left < 0) return true;
    const auto whole = static_cast<int64_t>(std::floor(t.left));
    if (auto* line = slot().need<engine::Text>(kTrialCountdown)) {
        line->setString(Return_BigTime_All(static_cast<double>(whole)));
        line->setColor(whole > kWarnAt ? g_color.Green : g_color.Red);
        FUN_Shader_Font(line);
        // The floor stays at 20 while left runs from just under 21 down to 20, which is about ten
        // ticks of 0.1, so the flag keeps the message and the pointer to one showing.
        if (whole == kWarnAt && !t.warned) {
            t.warned = true;
            pushMsg(kWarnMsg);
            addRealmPointer(line, slot());
        }
    }
    return true;
}

// Shows the average since the start, not the damage of the last second. A boss with HPMax 10000
// and HP 4000 after 20 seconds has lost 6000, which reads as 300.
bool damageTick() {
    if (!slot().isOpen()) return false;
    Trial& t = trial();
    const double elapsed = t.total - t.left;
    if (!hasBoss()) {
        setLine(kTrialDps, "0");
        return true;
    }
    const Actor_Data* boss = Player_GetPlayers(t.boss);
    // When the boss can't be found, the last number stays on the HUD and the timer goes on.
    if (!boss || !boss->Attribute) return true;
    if (elapsed <= 0) {
        setLine(kTrialDps, "0");
        return true;
    }
    // An HP not yet known counts as full, so the loss is 0.
    const double lost = static_cast<double>(boss->Attribute->HPMax - boss->Attribute->HP.value_or(boss->Attribute->HPMax));
    const double perSecond = std::floor(lost / elapsed);
    // Converting an infinite or NaN double to an integer is undefined, hence the check before the
    // cast.
    setLine(kTrialDps, std::isfinite(perSecond) ? std::to_string(static_cast<int64_t>(perSecond)) : "0");
    return true;
}

void showWelcome() {
    const auto [r, s] = getData_JingJie();
    const std::optional<int64_t> id = realmTrialInstance(r, s);
    if (!id) return;
    const DataTable* instances = findDataTable(kInstanceTable);
    const DataRow* row = instances ? instances->row(*id) : nullptr;
    if (!row) {
        engine::logWarn(kTag, kInstanceTable, " has no row ", *id, "; no welcome word");
        return;
    }
    const std::string text = row->text("DstrWel", kNoWelcome);
    // "0" in the table means that the instance has no welcome word.
    if (text == kNoWelcome) return;
    PushUI(ShowWelcomeWord(text));
}

// Sends the request and leaves the HUD open; CloseUI_JingJie_FuBen takes it down.
void pressLeave() {
    playButtonSound();
    send_msg(make_cmd(7, 51), netData::InsStatus());
}

}  // namespace

void Test_Able_To_Fight_JingJie() {
    const RealmState& s = realmState();
    const DataRow* next = realmRow(s.realm, s.subLevel + 1);
    const bool on = next && next->integer("dwNeedLevel") <= realmMainRoleLevel();
    trial().dot = on;
    realmHooks().setTipsBar(kRealmDotMenuIndex, on);
    realmHooks().functionTipsShow(hudtag::kRealm, on);
}

std::optional<bool> realmRedDot() { return trial().dot; }

// Realm r takes r + 2 rows, so the offsets grow by 3, 4, 5 and so on: realm 1 starts after 6200,
// realm 2 after 6203, realm 7 after 6233. Step 2 of realm 3 gives 6200 + 2 * 7 / 2 + 2 = 6209. The
// division is exact because one of r - 1 and r + 4 is even. Realms 8 to 14 share the same rows,
// and s isn't checked.
std::optional<int64_t> realmTrialInstance(int64_t r, int64_t s) {
    if (r >= 1 && r <= 7) return 6200 + (r - 1) * (r + 4) / 2 + s;
    if (r >= 8 && r <= kRealmCount) return 6242 + s;
    return std::nullopt;
}

engine::Node* UI_JingJie_FuBen() {
    if (slot().isOpen()) return nullptr;
    engine::Node* root = slot().open("the realm trial HUD does not open");
    if (!root) return nullptr;
    slot().onTap(kTrialLeave, pressLeave);
    InitUI_JingJie_FuBen();
    return root;
}

void InitUI_JingJie_FuBen() {
    if (!slot().isOpen()) return;
    Trial& t = trial();
    const auto [power, damage] = Get_NeedFV();
    t.power = power;
    t.damage = damage;
    setLine(kTrialPower, std::to_string(power));
    setLine(kTrialDamage, std::to_string(damage));
    // Forgets the boss of the last trial; otherwise setBoss would refuse the new one.
    t.boss = ActorKey(int64_t{0});
    t.warned = false;
    if (engine::Node* leave = slot().need(kTrialLeave)) {
        engine::Ref<engine::Layout> door =
            loadAnimation_Plus(kDoorEffect, 0.5, 0.5, -1.0, {}, AnimationOwner(int64_t{1}));
        if (door) {
            const engine::Size size = leave->getContentSize();
            // The door is a child of the leave button, so half the button's size puts it in the
            // middle.
            door->setPosition(size.width / 2, size.height / 2);
            door->setTag(kDoorTag);
            leave->addChild(door.get());
        }
    }
    if (auto* line = slot().need<engine::Text>(kTrialCountdown)) {
        line->setString(Return_BigTime_All(t.left));
        FUN_Shader_Font(line);
    }
    slot().timer(countdownTick, kCountdownStep, std::nullopt, "境界副本倒计时", ScreenSlot::TimerEnd::NextTick);
    setLine(kTrialDps, "0");
    slot().timer([] { return damageTick(); }, kDamageStep, std::nullopt, "境界副本伤害", ScreenSlot::TimerEnd::NextTick);
    showWelcome();
}

void UpdateUI_JingJie_FuBen() {}

// The map switch calls this too, so the early return matters: without it each switch outside a
// trial would push the realm screen. The font shader is taken off while the countdown line can
// still be found, before the slot closes.
void CloseUI_JingJie_FuBen() {
    if (!slot().isOpen()) return;
    CloseDaoJiShi_5();
    if (engine::Node* line = slot().find(kTrialCountdown)) FUN_Shader_Close(line);
    slot().close();
    CloseUI_ShowWelcomeWord();
    PushUI(UI_Mian_JingJie(true));
}

void SetVisibleUI_JingJie_FuBen(bool visible) { slot().setVisible(visible); }
std::optional<bool> GetVisibleUI_JingJie_FuBen() { return slot().visible(); }
bool Is_In_JingJieFuBen() { return slot().isOpen(); }

// The first key wins; later monsters are ignored until the HUD is set up again.
void setBoss(const ActorKey& key) {
    if (slot().isOpen() && !hasBoss()) trial().boss = key;
}

ActorKey getBoss() { return trial().boss; }

engine::Node* ShowWelcomeWord(const std::string& text) {
    if (welcome().isOpen()) return nullptr;
    engine::Ref<engine::Layout> box = engine::Layout::create();
    engine::Ref<engine::ImageView> picture = engine::ImageView::create(kWelcomeImage);
    const engine::Size size = picture->getContentSize();
    picture->setAnchorPoint({0, 0});
    // The anchor is the lower left corner, so the picture is centred across and its bottom edge
    // lies 150 below the middle of the view.
    picture->setPosition(visibleSize.width / 2 - size.width / 2, visibleSize.height / 2 - kWelcomeBelowMiddle);
    box->addChild(picture.get());
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kWelcomeFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setColor(g_color.Orange);
    label->setPosition(size.width / 2, size.height / 2);
    FUN_Shader_Font(label.get());
    picture->addChild(label.get());
    box->setLocalZOrder(kWelcomeZ);
    welcome().hold(box.get());
    Welcome_Node = engine::NodeHandle(box.get());
    return box.get();
}

void CloseUI_ShowWelcomeWord() {
    Welcome_Node = {};
    welcome().close();
}

// A notice that comes while the HUD is open restarts the time but keeps the boss and the warned
// flag.
void CallBack_2_47(const netData::stNoticeInstanceTime& notice) {
    Trial& t = trial();
    t.left = notice.dwtime();
    t.total = notice.dwtime();
    ShowDaoJiShi_5(true);
    if (!slot().isOpen()) PushUI(UI_JingJie_FuBen());
}

void CallBack_2_53() {
    if (!slot().isOpen()) return;
    addRealmPointer(slot().need(kTrialLeave), slot());
}

double realmTrialTimeLeft() { return trial().left; }

void loadRealmTrialModule() {
    registerHandler("CallBack_2_47", CallBack_2_47);
    registerHandler("CallBack_2_53", CallBack_2_53);
}

// Also empties the dot, so realmRedDot answers nothing until the next refresh. An open HUD isn't
// closed here.
void resetRealmTrial() {
    trial() = Trial();
    Welcome_Node = {};
}

}  // namespace client
