/*
 * Runs a function menu whose buttons stand in four groups, with one toggle that swaps the groups
 * on view. UI_Main_Function opens the slot, binds the taps from one table, records where the
 * layout put each grouped button and moves the groups that start out of view. Each toggle then
 * sends the buttons to the place that placeOf works out from those recorded homes. The same
 * opening binds two pictures that send requests and draws the free-cell count on the bag button.
 */
#include "client/hud/MainFunction.h"

#include <algorithm>
#include <functional>
#include <map>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/Animation.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemScreens.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
constexpr int kNotMadeMsg = 32003;
constexpr const char* kNotMadeText = "相关功能暂未制作！";
constexpr float kToggleSeconds = 0.15f;
constexpr float kGroupSeconds = 0.5f;
constexpr float kElasticPeriod = 0.6f;
constexpr float kGroupOffY = 16;
constexpr int kFewFreeCells = 6;
constexpr int kFullBagEffectTag = 28707;
// The hidden pictures inside button 8002.
constexpr int kWastelandPictureTag = 8003;
constexpr int kBossPictureTag = 8004;
constexpr float kPressedScale = 1.1f;

// A and B take turns with each other, as do C and D. A and C are at home when the menu opens, B
// and D after a swap; A and B leave by the bottom edge, C and D by the right one.
enum Group { A, B, C, D };

// This table drives the homes, the movement and the touch lock. What a button does comes from
// actions(), so a new button needs an entry in both.
const std::map<int, Group> kGroupOf = {
    {8002, A},  {3883, A},  {36514, A}, {4594, B},  {3763, B},  {6380, C}, {10721, C},
    {65294, C}, {8458, C},  {16119, C}, {56881, D}, {33400, D}, {44361, D},
};

// Holds for one opening: UI_Main_Function replaces it, so a reopened menu starts unswapped. The
// homes must be the layout's own positions, taken before any button is moved.
struct Screen {
    bool swapped = false;
    bool clockwise = true;
    std::map<int, engine::Vec2> homes;
};

Screen& screen() {
    static Screen s;
    return s;
}

ScreenSlot& slot() {
    static ScreenSlot s(kMainFunctionLayout, {.logTag = kTag, .tap = {.enableTouch = true}});
    return s;
}

void notMade() { pushMsg(kNotMadeMsg, std::string(kNotMadeText)); }

// A constructor that gives no root leaves the screen stack untouched.
void push(engine::Node* root) {
    if (root) PushUI(root);
}

// Where a group stands: home, below the bottom edge, or past the right edge.
engine::Vec2 placeOf(int tag, Group g, bool swapped) {
    // An unrecorded tag would get a default point here. Both callers ask only for buttons they
    // have found, and the opening records the homes first.
    const engine::Vec2 home = screen().homes[tag];
    const bool atHome = swapped ? (g == B || g == D) : (g == A || g == C);
    if (atHome) return home;
    if (g == A || g == B) {
        engine::Node* n = slot().find(tag);
        // A button 80 high goes to y -80 and keeps its x, so it slides straight down and up.
        return {home.x, n ? -n->getContentSize().height : 0};
    }
    // The buttons of C or D all gather at this one point; their recorded homes spread them out
    // again.
    return {visibleSize.width, kGroupOffY};
}

void setTouchable(bool on) {
    for (const auto& [tag, g] : kGroupOf) {
        if (auto* w = slot().find<engine::Widget>(tag)) w->setTouchEnabled(on);
    }
    if (auto* t = slot().find<engine::Widget>(kMainFunctionToggleTag)) t->setTouchEnabled(on);
}

void toggle() {
    Screen& s = screen();
    s.swapped = !s.swapped;
    // The lock covers the toggle too, so a second tap cannot start a swap during the turn. It ends
    // with the turn after 0.15 s, while the groups still move until 0.5 s.
    setTouchable(false);
    if (engine::Node* t = slot().find(kMainFunctionToggleTag)) {
        const float turn = s.clockwise ? 360.0f : -360.0f;
        s.clockwise = !s.clockwise;
        engine::runAction(t, engine::Sequence({engine::RotateBy(kToggleSeconds, turn),
                                               engine::CallFunc([] { setTouchable(true); })}));
    }
    for (const auto& [tag, g] : kGroupOf) {
        engine::Node* n = slot().find(tag);
        if (!n) continue;
        // A new swap can start while the last move still runs, so that move is dropped first.
        // MoveTo aims at a fixed point, so a button caught halfway still ends in the right place.
        engine::stopAllActions(n);
        engine::runAction(n, engine::EaseElasticInOut(
                                 engine::MoveTo(kGroupSeconds, placeOf(tag, g, s.swapped)),
                                 kElasticPeriod));
    }
}

const std::map<int, std::function<void()>>& actions() {
    static const std::map<int, std::function<void()>> table = {
        {8002, [] { push(UI_AcitivityInfo(std::nullopt, std::nullopt, nullptr)); }},
        {3883, [] { push(UI_Main_FuBen(1, false, nullptr)); }},
        // The older settings screen's module is loaded by no step.
        {36514, [] { engine::logWarn(kTag, "UI_SystemSet is not loaded"); }},
        {4594, notMade},
        {3763, notMade},
        {6380, [] { push(UI_BagWnd()); }},
        {10721, [] { push(UI_PetMain(std::nullopt, nullptr)); }},
        {65294, [] { push(UI_Skill_LVUP(nullptr)); }},
        {8458, [] { push(UI_Mian_JingJie(false, nullptr)); }},
        {16119, [] { push(UI_WingMain(std::nullopt, nullptr)); }},
        {56881, [] { push(UI_Shop()); }},
        {33400, notMade},
        {44361, [] { push(UI_DeployMain(nullptr)); }},
        {kMainFunctionToggleTag, toggle},
        // Nothing opens the developer message test screen: the button only logs its name.
        {56721, [] { engine::logDebug(kTag, "UI_msgTest"); }},
        {64706, [] {}},
    };
    return table;
}

// A picture that sends a request on its tap and grows while pressed.
void bindPicture(int tag, std::function<void()> send) {
    auto* w = slot().find<engine::Widget>(tag);
    if (!w) return;
    w->setVisible(false);
    w->setTouchEnabled(true);
    w->addTouchEventListener([send](engine::Widget* sender, int phase) {
        // Phases 0 and 1 keep the picture enlarged and the others restore its size. Only phase 2
        // sends, so a touch that ends in another phase sends nothing.
        sender->setScale(phase == 0 || phase == 1 ? kPressedScale : 1.0f);
        if (phase == 2) send();
    });
}

}  // namespace

void SetVisibleUI_Main_Function(bool visible) { slot().setVisible(visible); }

std::optional<bool> GetVisibleUI_Main_Function() { return slot().visible(); }

engine::Node* getMainFunctionNode() { return slot().root(); }

// Puts the text in place of the first "%s" of the message row: "Got %s!" with "5" gives "Got 5!".
// A row without the mark gets the text at its end, and without a row the text stands alone. Other
// percent signs stay as they are.
void ShowMsg_UI_Main_Function(const std::string& text) {
    const SysMsgRow* row = findSysMsgRow(kMainFunctionMsg);
    std::string line = row ? row->CONTENT : std::string();
    if (const auto at = line.find("%s"); at != std::string::npos) {
        line.replace(at, 2, text);
    } else {
        line += text;
    }
    pushMsg(kMainFunctionMsg, line);
}

engine::Node* UI_Main_Function() {
    if (slot().isOpen()) return nullptr;
    engine::Layout* root = slot().open("no older function menu");
    if (!root) return nullptr;
    screen() = Screen{};
    for (const auto& [tag, action] : actions()) slot().onTap(tag, action);
    // The homes are read before the next loop moves the buttons, since placeOf depends on them and
    // a moved button no longer shows its layout position.
    for (const auto& [tag, g] : kGroupOf) {
        if (engine::Node* n = slot().find(tag)) {
            screen().homes[tag] = n->getPosition();
        }
    }
    for (const auto& [tag, g] : kGroupOf) {
        if (engine::Node* n = slot().find(tag)) n->setPosition(placeOf(tag, g, false));
    }
    bindPicture(kWastelandPictureTag, [] {
        send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req());
    });
    bindPicture(kBossPictureTag, [] { send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo()); });
    InitUI_Main_Function();
    return root;
}

void InitUI_Main_Function() {
    if (!slot().isOpen()) return;
    UpdateUI_Main_Function();
}

void UpdateUI_Main_Function() {
    if (!slot().isOpen()) return;
    auto* label = slot().find<engine::Text>(kMainFunctionBagCountTag);
    engine::Node* bag = slot().find(kMainFunctionBagTag);
    if (bag) {
        // The old effect goes before any of the returns below, so it disappears once the bag has
        // room and never piles up on repeated updates.
        if (engine::Node* old = bag->getChildByTag(kFullBagEffectTag)) old->removeFromParent();
    }
    const int cells = PackageInfo.getPackageTotalNum(g_PackageType.Bag);
    const int free = std::max(0, cells - PackageInfo.roleBagGridNum());
    if (!label) return;
    // Of 40 cells, 34 used leave 6 and hide the label, 36 used show "4", and 40 used go on to the
    // full mark. A negative cell count would also come out as 0 free, so it is tested apart and
    // hides the label.
    if (cells < 0 || free >= kFewFreeCells) {
        label->setVisible(false);
        return;
    }
    label->setVisible(true);
    if (free > 0) {
        label->setString(std::to_string(free));
        return;
    }
    label->setString("满");
    if (!bag) return;
    // If the animation does not load, the label alone shows that the bag is full.
    if (engine::Ref<engine::Node> full = loadAnimation_Plus_s("Effect_Action/44120", std::nullopt,
                                                              std::nullopt, -1, {}, ActorKey(1))) {
        const engine::Size size = bag->getContentSize();
        full->setPosition({size.width / 2, size.height / 2});
        bag->addChild(full.get(), 1, kFullBagEffectTag);
    }
}

void CloseUI_Main_Function() { slot().close(); }

// Closing does not reset this, so it keeps its last value until the menu opens again.
bool mainFunctionSwapped() { return screen().swapped; }

}  // namespace client
